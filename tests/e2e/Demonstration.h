// What a picture of the game's client area tells of the demonstration: dice thrown, scores made.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Pixels of the mat that are not its green: the dice (and a pointer passing over it).
inline int PixelsSurLeTapis(const QImage &client) {
    const QRect tapis(150, 10, 360, 200);
    const QColor vert(0, 171, 0);
    int n = 0;
    for (int y = tapis.top(); y <= tapis.bottom(); ++y)
        for (int x = tapis.left(); x <= tapis.right(); ++x)
            n += client.pixelColor(x, y) != vert;
    return n;
}

// Dark pixels of the first column's cells: the figures written there.
inline int ChiffresDeLaPremiereColonne(const QImage &client) {
    const QRect colonne(84, 13, 24, 204);
    int n = 0;
    for (int y = colonne.top(); y <= colonne.bottom(); ++y)
        for (int x = colonne.left(); x <= colonne.right(); ++x)
            n += qGray(client.pixel(x, y)) < 100;
    return n;
}
