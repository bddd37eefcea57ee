// Canvas, image lists, pictures from the resources and named fonts.
#include "Toile.h"
#include "Langue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

TToile::TToile(QSize taille, int facteur)
    : taille_(taille), facteur_(std::max(1, facteur)),
      image_(taille * facteur_, QImage::Format_ARGB32_Premultiplied) {
    image_.setDevicePixelRatio(facteur_);
    image_.fill(Qt::white);
    Police = PolicePoints(QStringLiteral("MS Sans Serif"), 8);
}

void TToile::ChoisirFacteur(int facteur) {
    facteur = std::max(1, facteur);
    if (facteur == facteur_)
        return;
    const Qt::TransformationMode mode =
        facteur > facteur_ ? Qt::FastTransformation : Qt::SmoothTransformation;
    image_ = image_.scaled(taille_ * facteur, Qt::IgnoreAspectRatio, mode)
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(facteur);
    facteur_ = facteur;
}

void TToile::Signale(const QRect &r) {
    if (Modifie && r.isValid())
        Modifie(r.intersected(QRect(QPoint(0, 0), taille_)));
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

int FacteurEntier(qreal ratio) {
    // A ratio a hair above a whole one is that whole one, not the next.
    return std::max(1, static_cast<int>(std::ceil(ratio - 1e-3)));
}

void PoseImage(QPainter &p, const QRect &cible, const QImage &image) {
    const qreal facteur = image.devicePixelRatio();
    const qreal ecran = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const QRect unites(QPoint(0, 0), (QSizeF(image.size()) / facteur).toSize());
    const auto Pixels = [facteur](const QRect &r) {
        return QRectF(r.x() * facteur, r.y() * facteur, r.width() * facteur, r.height() * facteur);
    };
    const qreal multiple = ecran / facteur;
    if (std::abs(multiple - std::round(multiple)) < 1e-3 && multiple > 0.5) {
        const bool lisse = p.testRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(cible), image, Pixels(cible));
        p.setRenderHint(QPainter::SmoothPixmapTransform, lisse);
        return;
    }
    // A reduction or a fraction: the smoothing reads beyond the part repainted, one unit all
    // round, so that its edges match what was painted before them.
    const QRect large = cible.adjusted(-1, -1, 1, 1).intersected(unites);
    QImage part = image.copy(Pixels(large).toRect());
    const int entier = FacteurEntier(ecran);
    if (entier > facteur)
        part = part.scaled(large.size() * entier, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.save();
    p.setClipRect(cible);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(large), part, QRectF(part.rect()));
    p.restore();
}

QImage ImageRessource(const QString &nom) {
    // A picture that carries words has one painted for each language; the others serve all.
    QString chemin = QStringLiteral(":/images/%1_%2.png").arg(nom, LangueDuJeu());
    if (LangueDuJeu() == QLatin1String("fr") || !QFile::exists(chemin))
        chemin = QStringLiteral(":/images/%1.png").arg(nom);
    // Qt's own PNG reader alone: guessing, or even checking a named format, would load and ask
    // every image plug-in of the system (GIF, ICO, JPEG...), a few milliseconds at start-up.
    QImageReader lecteur(chemin, "png");
    lecteur.setAutoDetectImageFormat(false);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                QCoreApplication::translate("Toile", "Ivolane : image manquante %1").arg(chemin)));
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
