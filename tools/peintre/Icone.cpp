// The program's icon: two dice on the green mat, painted for each size.
#include "Peintre.h"

namespace peintre {

QImage Icone(int taille) {
    QImage image = ToileVide(taille, taille);
    QPainter p(&image);
    Lisser(p);
    p.scale(taille / 64.0, taille / 64.0);
    QLinearGradient tapis(QPointF(0, 0), QPointF(0, 64));
    tapis.setColorAt(0, QColor(20, 196, 20));
    tapis.setColorAt(1, QColor(0, 130, 0));
    p.setPen(QPen(QColor(0, 90, 0), 2));
    p.setBrush(tapis);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    if (taille <= 16) {
        // One die only: two would blur into each other.
        PetitDe(p, QPointF(32, 32), 42, 5, 0);
        return image;
    }
    DeEnPose(p, QPointF(24, 25), 19, 6, 5);
    DeEnPose(p, QPointF(41.5, 41.5), 20, 2, 3);
    return image;
}

} // namespace peintre
