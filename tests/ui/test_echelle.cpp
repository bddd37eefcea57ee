// The main window on a scaled screen (QT_SCALE_FACTOR, one factor a run): surface, pictures, text,
// clicks.
#include "Banc.h"
#include "Etat.h"
#include "General.h"
#include "Hasard.h"
#include "Pixigne.h"
#include "Pompe.h"
#include "Regles.h"
#include "Souris.h"
#include "Systeme.h"
#include "Toile.h"
#include "Tour.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const QColor Blanc(255, 255, 255), Vert(0, 171, 0);

// The pixel before player 1's white cells, in client units.
constexpr int XColonne1 = 52 + 29;

// The factor this run's screen is scaled by, as ctest sets it.
double FacteurDemande() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// A picture as it shows over a ground of one colour, enlarged n times pixel for pixel.
QImage Agrandie(const QImage &dessin, QColor fond, int n) {
    QImage r(dessin.size(), QImage::Format_ARGB32_Premultiplied);
    r.fill(fond);
    QPainter p(&r);
    p.drawImage(0, 0, dessin);
    p.end();
    return r.scaled(dessin.size() * n, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The units `r` of a picture of n pixels a unit.
QImage Unites(const QImage &image, QRect r, int n) {
    return image.copy(r.x() * n, r.y() * n, r.width() * n, r.height() * n)
        .convertToFormat(QImage::Format_RGB32);
}

// The main window shown on an empty sheet of two people, its heartbeat stopped: each press is
// handled by one tick the case runs itself.
class Echelle : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHasard(&hasard);
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        Jeu().ListeEngages = "Ann,Bob";
        f->Tableau(true);
        NouvellePartie(Jeu());
        f->InitTableau(true);
        f->PlaceVisage();
        n = f->Canvas().Facteur();
    }

    // A press and release of the left button on the screen's pixel `pixel` (counted from the
    // window's client corner), as the desktop reports it: at pixel / ratio in the window's units,
    // a fraction on a fractional scale. The next tick handles it.
    void CliquePixel(QPoint pixel) {
        const QPointF ici = QPointF(pixel) / f->devicePixelRatio();
        const QPointF ecran = f->mapToGlobal(ici);
        QMouseEvent appui(QEvent::MouseButtonPress, ici, ecran, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent lache(QEvent::MouseButtonRelease, ici, ecran, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(f->Surface, &appui);
        QApplication::sendEvent(f->Surface, &lache);
        f->SurveilleMouse();
        f->Timer1->Enabled(false);
    }

    HasardFixe hasard{{2, 3, 1}};
    int n = 1; // pixels a unit of the surface's picture
};

} // namespace

TEST(FacteurEntier, LeFacteurEntierOuLeSuivant) {
    struct Cas {
        double ratio;
        int facteur;
    } cas[] = {{0.5, 1}, {1.0, 1}, {1.0005, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}};
    for (const auto &c : cas)
        EXPECT_EQ(FacteurEntier(c.ratio), c.facteur) << c.ratio;
}

// The surface holds the screen's pixels, a whole number a unit; the game keeps its 528 x 339.
TEST_F(Echelle, LaSurfaceSuitLeFacteurDeLEcran) {
    const double facteur = FacteurDemande();
    EXPECT_DOUBLE_EQ(f->devicePixelRatio(), facteur);
    EXPECT_EQ(n, FacteurEntier(facteur));
    const TToile &toile = f->Canvas();
    EXPECT_EQ(toile.Taille(), QSize(528, 339));
    EXPECT_EQ(toile.Image().size(), QSize(528, 339) * n);
    EXPECT_EQ(toile.Image().devicePixelRatio(), n);
    EXPECT_EQ(f->size(), QSize(528, 339));
    EXPECT_EQ(f->grab().size(), QSize(528, 339) * facteur);
    // A cell's colour reads the same in units at every factor.
    EXPECT_EQ(toile.Pixel(400, 100), Vert);
    EXPECT_EQ(toile.Pixel(XColonne1 + 5, LignesY[1] - 20), Blanc);
}

// The pictures are enlarged pixel for pixel, never smoothed: the sheet and a written value.
TEST_F(Echelle, LesImagesSontAgrandiesPixelPourPixel) {
    const QImage surface = f->Canvas().Image();
    EXPECT_EQ(Unites(surface, QRect(QPoint(8, 8), f->VueFeuille().score_g.size()), n),
              Agrandie(f->VueFeuille().score_g, Vert, n));
    for (int k = 0; k <= 9; ++k) {
        SCOPED_TRACE(k);
        f->Canvas().Pinceau = Blanc;
        f->Canvas().RempliRect(300, 40, 320, 60);
        f->Canvas().Dessine(304, 42, f->VueFeuille().chiffre, k);
        EXPECT_EQ(Unites(f->Canvas().Image(), QRect(304, 42, 8, 13), n),
                  Agrandie(f->VueFeuille().chiffre.Image(k), Blanc, n));
    }
    // At a whole factor the screen shows the surface's own pixels; at a fraction, a reduction
    // of them, never a picture of fewer pixels enlarged.
    const QImage vue = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect feuille(0, 0, 300, 300);
    if (f->devicePixelRatio() == n) {
        EXPECT_EQ(vue.copy(0, 0, 300 * n, 300 * n), Unites(f->Canvas().Image(), feuille, n));
    }
}

// The picture buttons show their pictures enlarged pixel for pixel at a whole factor (at a
// fraction, reduced smoothly from the next whole one: only their size is checked).
TEST_F(Echelle, LesBoutonsMontrentLeursImagesAgrandiesPixelPourPixel) {
    const double r = f->devicePixelRatio();
    for (TPixigne *b : {f->PixigneQuitter, f->PixigneOutils, f->PixigneLogo}) {
        const QImage image = b->BitmapUp();
        const QImage vue = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(vue.size(), image.size() * r);
        if (r != n)
            continue;
        int opaques = 0, ecarts = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 255)
                    continue;
                ++opaques;
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        ecarts += (vue.pixel(n * x + dx, n * y + dy) & 0xffffff) !=
                                  (image.pixel(x, y) & 0xffffff);
            }
        EXPECT_GT(opaques, 0);
        EXPECT_EQ(ecarts, 0);
    }
}

// The names are drawn at the screen's resolution: at a factor of 2 or more their letters have
// edges inside a unit, which a picture drawn at 1 and enlarged never has.
TEST_F(Echelle, LesNomsSontEcritsALaResolutionDeLEcran) {
    const QImage s = f->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    const QRect nom(83, 275, 28, 13); // player 1's name cell
    int encre = 0, blocsDetailles = 0;
    for (int uy = nom.top(); uy <= nom.bottom(); ++uy)
        for (int ux = nom.left(); ux <= nom.right(); ++ux) {
            const QRgb premier = s.pixel(ux * n, uy * n);
            bool uni = true;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) {
                    const QRgb p = s.pixel(ux * n + dx, uy * n + dy);
                    uni = uni && p == premier;
                    encre += qGray(p) < 128;
                }
            blocsDetailles += !uni;
        }
    EXPECT_GT(encre, 0) << "pas de nom dans sa case";
    if (n >= 2) {
        EXPECT_GT(blocsDetailles, 10);
    }
}

// Every screen pixel down player 1's column, from above the sheet to below its upper block,
// scores the row that the unit under the pixel's centre belongs to, or none where there is none.
// Pixels whose centre lies on a boundary between two units belong to neither and are skipped.
TEST_F(Echelle, UnClicSurUnPixelDeLEcranMarqueLaCaseQuIlMontre) {
    const double r = f->devicePixelRatio();
    const int xUnite = XColonne1 + 14; // the middle of player 1's cell, in client units
    const int xPixel = static_cast<int>(std::floor((xUnite + 0.5) * r));
    int marques = 0;
    for (int yPixel = static_cast<int>(10 * r); yPixel < static_cast<int>(130 * r); ++yPixel) {
        const double centre = (yPixel + 0.5) / r;
        if (std::abs(centre - std::round(centre)) < 1e-9)
            continue;
        const int yUnite = static_cast<int>(std::floor(centre));
        const int attendue = LigneSousPointeur(2, xUnite + BordX, yUnite + BordY);
        SCOPED_TRACE("pixel " + std::to_string(yPixel) + ", unité " + std::to_string(yUnite));
        NouvellePartie(Jeu());
        f->InitTableau(true);
        Jeu().JoueurCourant = 1;
        for (std::size_t i = 1; i <= 5; ++i)
            Jeu().Des[i].Valeur = static_cast<int>(i);
        Jeu().NumLancer = 2;
        CliquePixel(QPoint(xPixel, yPixel));
        int ecrite = 0;
        for (int ligne = 1; ligne <= 13; ++ligne)
            if (Jeu().Scores[static_cast<std::size_t>(ligne)][1] != CaseVide)
                ecrite = ecrite ? -1 : ligne;
        EXPECT_EQ(ecrite, attendue);
        marques += ecrite > 0;
    }
    // the six rows of the upper block, 14 units each, less the pixels skipped
    EXPECT_GE(marques, 6 * 14);
}

// A window moved to a screen of another density: what was drawn stays, at the new detail, and
// what is drawn next lands in the same units.
TEST(Toile, UnAutreFacteurGardeLeDessinEtSesUnites) {
    TToile t(QSize(20, 10));
    t.Pinceau = Vert;
    t.Crayon = Qt::black;
    t.Rectangle(2, 3, 9, 8);
    const QImage simple = t.Image().convertToFormat(QImage::Format_RGB32);
    t.ChoisirFacteur(2);
    EXPECT_EQ(t.Taille(), QSize(20, 10));
    EXPECT_EQ(t.Image().size(), QSize(40, 20));
    EXPECT_EQ(t.Image().devicePixelRatio(), 2);
    EXPECT_EQ(t.Image().convertToFormat(QImage::Format_RGB32),
              simple.scaled(40, 20, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QColor jaune(255, 255, 0);
    t.Pinceau = jaune;
    t.RempliRect(12, 1, 14, 3);
    EXPECT_EQ(t.Pixel(12, 1), jaune);
    EXPECT_EQ(t.Image().pixelColor(27, 5), jaune);
    EXPECT_EQ(t.Image().pixelColor(28, 5), Blanc); // unit 14 is outside
    t.ChoisirFacteur(1);
    EXPECT_EQ(t.Image().size(), QSize(20, 10));
    EXPECT_EQ(t.Pixel(5, 5), Vert);
    EXPECT_EQ(t.Pixel(2, 3), QColor(Qt::black));
    EXPECT_EQ(t.Pixel(13, 2), jaune);
}
