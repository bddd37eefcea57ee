// Canvas, image lists, pictures from the resources and named fonts.
#include "Toile.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <cstdio>

TListeImages::TListeImages(const QImage &planche, int largeur, int hauteur)
    : planche_(planche.convertToFormat(QImage::Format_ARGB32_Premultiplied)), largeur_(largeur),
      hauteur_(hauteur) {
    if (largeur_ > 0 && hauteur_ > 0 && !planche_.isNull())
        nombre_ = planche_.width() / largeur_;
}

QImage TListeImages::Image(int k) const {
    if (k < 0 || k >= nombre_)
        return {};
    return planche_.copy(k * largeur_, 0, largeur_, hauteur_);
}

TToile::TToile(QSize taille) : image_(taille, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::white);
    Police = PolicePoints(QStringLiteral("MS Sans Serif"), 8);
}

void TToile::Signale(const QRect &r) {
    if (Modifie && r.isValid())
        Modifie(r.intersected(image_.rect()));
}

void TToile::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    QPainter p(&image_);
    p.fillRect(r, Pinceau);
    p.fillRect(QRect(x1, y1, x2 - x1, 1), Crayon);
    p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), Crayon);
    p.fillRect(QRect(x1, y1, 1, y2 - y1), Crayon);
    p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), Crayon);
    p.end();
    Signale(r);
}

void TToile::RempliRect(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    QPainter p(&image_);
    p.fillRect(r, Pinceau);
    p.end();
    Signale(r);
}

void TToile::Dessine(int x, int y, const QImage &image) {
    if (image.isNull())
        return;
    QPainter p(&image_);
    p.drawImage(x, y, image);
    p.end();
    Signale(QRect(QPoint(x, y), image.size()));
}

void TToile::Dessine(int x, int y, const TListeImages &liste, int k) {
    Dessine(x, y, liste.Image(k));
}

void TToile::Texte(int x, int y, const QString &texte) {
    QPainter p(&image_);
    p.setFont(Police);
    p.setPen(CouleurTexte);
    const QFontMetrics m(Police, &image_);
    const QRect r(x, y, m.horizontalAdvance(texte) + 1, m.height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    p.end();
    Signale(r);
}

QImage ImageRessource(const QString &nom) {
    const QString chemin = QStringLiteral(":/images/%1.png").arg(nom);
    QImage image(chemin);
    if (image.isNull()) {
        std::fprintf(stderr, "Ivolane : image manquante %s\n", qPrintable(chemin));
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont PoliceNommee(const QString &nom) {
    QFont f(nom);
    const QString n = nom.toLower();
    // Nimbus Sans has Helvetica's widths, the nearest of the free fonts to the old one's:
    // the legends and names drawn at the old sizes fit their places.
    if (n == QLatin1String("ms sans serif"))
        f.setFamilies({nom, QStringLiteral("Nimbus Sans")});
    if (n == QLatin1String("fixedsys") || n == QLatin1String("courier"))
        f.setStyleHint(QFont::Monospace);
    else
        f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont PolicePoints(const QString &nom, int points) {
    QFont f = PoliceNommee(nom);
    f.setPointSize(points);
    return f;
}

QFont PolicePixels(const QString &nom, int pixels) {
    QFont f = PoliceNommee(nom);
    f.setPixelSize(pixels);
    return f;
}
