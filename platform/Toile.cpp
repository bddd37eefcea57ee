// Canvas, image lists, pictures from the resources and named fonts.
#include "Toile.h"
#include "Langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include <png.h>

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

namespace {

// The picture of a PNG file's bytes, premultiplied as the canvas draws it; empty when they are
// not one. libpng's own reader and Qt's premultiplication, which touch nothing of Qt's shared
// state: Qt's reader goes through its image plug-ins' loader, and its conversions through its
// thread pool, neither of which a thread may use before the application object exists.
QImage DecodePng(const QByteArray &octets) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, octets.constData(), std::size_t(octets.size())))
        return {};
    // QImage's 32-bit pixels, in the machine's byte order
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()),
                               nullptr))
        return {};
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ligne[x] = qPremultiply(ligne[x]);
    }
    return image;
}

QImage DecodeRessource(const QString &chemin) {
    const QResource ressource(chemin);
    return ressource.isValid() ? DecodePng(ressource.uncompressedData()) : QImage();
}

// The pictures read ahead, by path, until taken; never destroyed, so that no thread outlives it.
struct TImagesDAvance {
    std::mutex verrou;
    std::condition_variable arrivee;
    std::map<QString, QImage> images;
    bool enCours = false;
    std::thread fil;
};
TImagesDAvance &Avance() {
    static auto *avance = new TImagesDAvance;
    return *avance;
}

} // namespace

void PrepareLesImages() {
    TImagesDAvance &a = Avance();
    const std::lock_guard<std::mutex> garde(a.verrou);
    if (a.enCours || a.fil.joinable())
        return;
    try {
        a.fil = std::thread([&a] {
            const QString dossier = QStringLiteral(":/images");
            for (const QString &nom : QDir(dossier).entryList(QDir::Files, QDir::NoSort)) {
                const QString chemin = dossier + QLatin1Char('/') + nom;
                QImage image = DecodeRessource(chemin);
                const std::lock_guard<std::mutex> g(a.verrou);
                a.images.emplace(chemin, std::move(image));
                a.arrivee.notify_all();
            }
            const std::lock_guard<std::mutex> g(a.verrou);
            a.enCours = false;
            a.arrivee.notify_all();
        });
        a.enCours = true;
    } catch (const std::system_error &) {
        // no thread: each picture is read when asked for, as without
    }
}

void OublieLesImagesDAvance() {
    TImagesDAvance &a = Avance();
    if (a.fil.joinable())
        a.fil.join();
    const std::lock_guard<std::mutex> garde(a.verrou);
    a.images.clear();
}

QImage ImageRessource(const QString &nom) {
    // A picture that carries words has one painted for each language; the others serve all.
    QString chemin = QStringLiteral(":/images/%1_%2.png").arg(nom, LangueDuJeu());
    if (LangueDuJeu() == QLatin1String("fr") || !QFile::exists(chemin))
        chemin = QStringLiteral(":/images/%1.png").arg(nom);
    QImage image;
    {
        TImagesDAvance &a = Avance();
        std::unique_lock<std::mutex> garde(a.verrou);
        a.arrivee.wait(garde, [&] { return !a.enCours || a.images.count(chemin) != 0; });
        if (const auto i = a.images.find(chemin); i != a.images.end()) {
            image = std::move(i->second);
            a.images.erase(i);
        }
    }
    if (image.isNull())
        image = DecodeRessource(chemin);
    if (image.isNull())
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                QCoreApplication::translate("Toile", "Ivolane : image manquante %1").arg(chemin)));
    return image;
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
