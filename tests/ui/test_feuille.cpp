// The score sheet drawn on the main window: pictures, digits, totals, names, faces, a new sheet.
#include "Banc.h"
#include "Engages.h"
#include "Etat.h"
#include "General.h"
#include "Hasard.h"
#include "Horloge.h"
#include "Pompe.h"
#include "Regles.h"
#include "Souris.h"
#include "Systeme.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QColor Blanc(255, 255, 255), Jaune(255, 255, 0), Vert(0, 171, 0);

// The top of a row's cells.
int HautLigne(int yFenetre) { return yFenetre - BordY; }

// The window on an empty sheet, its heartbeat stopped: each case draws what it checks.
class Feuille : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHasard(&hasard);
        // Not shown: the cases read what is drawn on the surface's picture.
        ASSERT_TRUE(CreeFenetres());
        f = CadreGeneral;
        f->Timer1->Enabled(false);
        for (std::size_t r = 1; r <= 14; ++r)
            Jeu().Scores[r].remplir(CaseVide);
    }

    QImage Surface() const { return f->Canvas().Image().convertToFormat(QImage::Format_RGB32); }
    QImage Zone(QRect r) const { return Surface().copy(r); }

    // A picture as it shows over a ground of one colour, drawn as the surface draws it.
    static QImage Sur(const QImage &dessin, QColor fond) {
        QImage r(dessin.size(), QImage::Format_ARGB32_Premultiplied);
        r.fill(fond);
        QPainter p(&r);
        p.drawImage(0, 0, dessin);
        p.end();
        return r.convertToFormat(QImage::Format_RGB32);
    }
    // How many pixels of the surface at `coin` differ from `attendu`.
    int Ecarts(QPoint coin, const QImage &attendu) const {
        const QImage vu = Zone(QRect(coin, attendu.size()));
        const QImage a = attendu.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (vu.pixel(x, y) != a.pixel(x, y))
                    ++n;
        return n;
    }

    // The number written in a cell, read back from its three glyph slots: each slot
    // must show exactly one digit on white or nothing at all ("?" otherwise).
    std::string Nombre(int X, int yFenetre) const {
        const QImage s = Surface();
        QImage blanc(8, 13, QImage::Format_RGB32);
        blanc.fill(Blanc);
        std::string lu;
        for (int slot : {3, 11, 19}) {
            const QImage vu = s.copy(X + slot, HautLigne(yFenetre), 8, 13);
            if (vu == blanc) {
                if (!lu.empty())
                    lu += '?'; // a gap after a digit
                continue;
            }
            char c = '?';
            for (int k = 0; k <= 9; ++k)
                if (vu == Sur(f->VueFeuille().chiffre.Image(k), Blanc))
                    c = static_cast<char>('0' + k);
            lu += c;
        }
        return lu;
    }

    // The whole 28 x 13 cell is white but for the glyphs.
    bool CelluleBlanche(int X, int yFenetre) const {
        const QImage s = Surface();
        for (int x = X + 1; x <= X + 28; ++x)
            for (int y = HautLigne(yFenetre); y < HautLigne(yFenetre) + 13; ++y)
                if (s.pixelColor(x, y) != Blanc)
                    return false;
        return true;
    }

    void Roster(const char *ligne) {
        Jeu().ListeEngages = ligne;
        f->Tableau(true);
    }

    HasardFixe hasard{{2, 3, 1}};
};

} // namespace

TEST_F(Feuille, RemplirAvecLesCodesDeCouleur) {
    struct Cas {
        int haut;
        std::uint8_t code;
        QColor attendu;
    } cas[] = {
        // Codes beyond 2 keep the colour last set: yellow after 1, green after 2.
        {20, 0, Blanc}, {40, 1, Jaune}, {60, 7, Jaune},  {80, 255, Jaune},
        {100, 2, Vert}, {120, 3, Vert}, {140, 0, Blanc},
    };
    f->VueFeuille().Fill_Rect(0, 390, 300, 420, 1);
    for (const auto &c : cas)
        f->VueFeuille().Fill_Rect(c.haut, 400, c.haut + 10, 410, c.code);
    const QImage s = Surface();
    for (const auto &c : cas) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(s.pixelColor(400, c.haut), c.attendu);
        EXPECT_EQ(s.pixelColor(409, c.haut + 9), c.attendu);
        // Left and top edges inside, right and bottom ones outside.
        EXPECT_EQ(s.pixelColor(399, c.haut), Jaune);
        EXPECT_EQ(s.pixelColor(410, c.haut + 9), Jaune);
        EXPECT_EQ(s.pixelColor(409, c.haut + 10), Jaune);
    }
}

TEST_F(Feuille, UnNombreSAligneADroiteSansZerosEnTete) {
    Roster("A,B,C,D,E,F,G,H");
    struct Cas {
        int nombre;
        const char *lu;
    } cas[] = {{0, "0"},     {7, "7"},     {10, "10"}, {100, "100"},
               {105, "105"}, {999, "999"}, {60, "60"}};
    for (int j : {1, 8})
        for (const auto &c : cas) {
            SCOPED_TRACE(std::to_string(j) + " " + std::to_string(c.nombre));
            // Something wider first: the cell is cleared before the number is written.
            f->VueFeuille().Inscrit_Valeur(XColonne(j), LignesY[5], 888);
            f->VueFeuille().Inscrit_Valeur(XColonne(j), LignesY[5], c.nombre);
            EXPECT_EQ(Nombre(XColonne(j), LignesY[5]), c.lu);
            // Nothing spills out of the cell: the frame lines around it are untouched.
            const QImage s = Surface();
            const QImage cadre = Sur(f->VueFeuille().score_m, Blanc);
            const int xImage = XImageColonne(j);
            for (int y = HautLigne(LignesY[5]) - 1; y <= HautLigne(LignesY[5]) + 13; y += 14)
                for (int x = xImage; x < xImage + 29; ++x)
                    ASSERT_EQ(s.pixel(x, y), cadre.pixel(x - xImage, y - 8)) << x << "," << y;
            for (int y = HautLigne(LignesY[5]); y < HautLigne(LignesY[5]) + 13; ++y)
                ASSERT_EQ(s.pixel(xImage + 28, y), cadre.pixel(28, y - 8)) << y;
        }
}

TEST_F(Feuille, LaFeuilleEtSesColonnesASaPlace) {
    struct Cas {
        const char *ligne;
        int colonnes, xDroite, xTapis;
    } cas[] = {{"Paul", 2, 140, 149}, {"A,B,C,D,E,F,G,H,I", 8, 314, 323}, {"A,B,C", 3, 169, 178}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        // Something on the mat that the redraw must clear, one pixel beyond it too.
        f->VueFeuille().Fill_Rect(0, 0, 301, 527, 1);
        Roster(c.ligne);
        ASSERT_EQ(Jeu().NbJoueurs, c.colonnes);
        const QImage s = Surface();
        EXPECT_EQ(Ecarts({8, 8}, Sur(f->VueFeuille().score_g, Vert)), 0);
        // The names row has text in it: every row above it is the column's picture.
        for (int b = 1; b <= c.colonnes; ++b)
            EXPECT_EQ(Ecarts({XImageColonne(b), 8},
                             Sur(f->VueFeuille().score_m, Vert).copy(0, 0, 29, 267)),
                      0)
                << b;
        EXPECT_EQ(Ecarts({c.xDroite, 8}, Sur(f->VueFeuille().score_d, Vert)), 0);
        for (int y : {0, 7, 150, 294, 299}) {
            EXPECT_EQ(s.pixelColor(c.xTapis, y), Vert) << y;
            EXPECT_EQ(s.pixelColor(525, y), Vert) << y;
        }
        EXPECT_NE(s.pixelColor(c.xDroite + 7, 150), Vert);
        EXPECT_EQ(s.pixelColor(c.xDroite + 8, 150), Vert);
        // Outside the cleared area.
        EXPECT_EQ(s.pixelColor(526, 150), Jaune);
        EXPECT_EQ(s.pixelColor(400, 300), Jaune);
    }
}

TEST_F(Feuille, UneColonneRestaureeMontreSesCasesEtSesTotaux) {
    Roster("Vide,Sept,Cent,Mot");
    // Column 1 empty; 2: 1 + 6 = 7 above, 10 below; 3: 105 above, 100 below, bonus 30.
    const std::vector<std::pair<int, int>> sept = {{1, 1}, {2, 6}, {7, 10}};
    for (auto [r, v] : sept)
        Jeu().Scores[static_cast<std::size_t>(r)][2] = v;
    const int cent[] = {5, 10, 15, 20, 25, 30, 30, 999, 25, 999, 40, 0, 5, 30};
    for (std::size_t r = 1; r <= 14; ++r)
        Jeu().Scores[r][3] = cent[r - 1];
    for (int j = 1; j <= 3; ++j)
        f->Rempli_Tableau(j);

    struct Cas {
        int j, yFenetre;
        const char *lu;
    } cas[] = {
        {1, YTotal1, "0"},    {1, YTotal2, "0"},     {1, YScore, "0"},      {2, LignesY[1], "1"},
        {2, LignesY[2], "6"}, {2, YTotal1, "7"},     {2, LignesY[7], "10"}, {2, YTotal2, "10"},
        {2, YScore, "17"},    {3, YTotal1, "105"},   {3, YTotal2, "100"},   {3, LignesY[14], "30"},
        {3, YScore, "235"},   {3, LignesY[12], "0"}, {3, LignesY[6], "30"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.j) + " @" + std::to_string(c.yFenetre));
        EXPECT_EQ(Nombre(XColonne(c.j), c.yFenetre), c.lu);
    }
    EXPECT_EQ(Jeu().Totaux[1], 0);
    EXPECT_EQ(Jeu().Totaux[2], 17);
    EXPECT_EQ(Jeu().Totaux[3], 235);
    // Empty cells stay white, whatever column.
    for (int r : {1, 6, 13, 14})
        EXPECT_TRUE(CelluleBlanche(XColonne(1), LignesY[static_cast<std::size_t>(r)])) << r;
    EXPECT_TRUE(CelluleBlanche(XColonne(2), LignesY[3]));
    EXPECT_TRUE(CelluleBlanche(XColonne(3), LignesY[8]));
    EXPECT_TRUE(CelluleBlanche(XColonne(2), LignesY[14]));
    // A column without a player is not drawn at all.
    EXPECT_TRUE(CelluleBlanche(XColonne(4), YScore));
}

TEST_F(Feuille, LesNomsEtLeJoueurCourantSurJaune) {
    Roster("Ann,yam,Bob\xFF"
           "Lee,Bo,Eve,Ian,Zoe,Max");
    // Typed in small letters, yam is the computer.
    EXPECT_EQ(Jeu().Joueurs[2], "YAM");
    Jeu().JoueurCourant = 3;
    f->VueFeuille().Signale_joueur();
    const QImage s = Surface();
    for (int b = 1; b <= 8; ++b) {
        SCOPED_TRACE(b);
        const QColor fond = b == 3 ? Jaune : Blanc;
        // The cell's corners and its right end, where three letters never reach.
        EXPECT_EQ(s.pixelColor(XNom(b) - 1, 275), fond);
        EXPECT_EQ(s.pixelColor(XNom(b) + 26, 287), fond);
        EXPECT_EQ(s.pixelColor(XNom(b) + 24, 281), fond);
        // The frame around it is the sheet's.
        EXPECT_NE(s.pixelColor(XNom(b) - 1, 288), fond);
        int encre = 0;
        for (int y = 275; y < 288; ++y)
            for (int x = XNom(b); x < XNom(b) + 26; ++x)
                if (qGray(s.pixel(x, y)) < 100)
                    ++encre;
        EXPECT_GT(encre, 10);
    }
    // The space kept inside a name (code 255) shows as a space: "Bo Lee" looks like "Bo".
    Roster("Bo\xFF"
           "Lee,Bo");
    Jeu().JoueurCourant = 0;
    f->VueFeuille().Signale_joueur();
    EXPECT_EQ(Zone({XNom(1) - 1, 275, 29, 13}), Zone({XNom(2) - 1, 275, 29, 13}));
}

TEST_F(Feuille, LeTableauTireLesSeuilsEtRameneLeJoueurCourantDansLaListe) {
    Jeu().JoueurCourant = 6;
    Jeu().VisageAffiche = 3;
    Roster("Ann,Bob");
    // Draws 2, 3, 1 in that order.
    EXPECT_EQ(Jeu().SeuilSomme, 20);
    EXPECT_EQ(Jeu().TourSeuilBas, 6);
    EXPECT_EQ(Jeu().TourSeuilHaut, 9);
    EXPECT_EQ(Jeu().VisageAffiche, 0);
    EXPECT_EQ(Jeu().JoueurCourant, 1);
    Jeu().JoueurCourant = 2;
    Roster("Ann,Bob,Cid");
    EXPECT_EQ(Jeu().JoueurCourant, 2);
}

TEST_F(Feuille, LesVisagesUnParLancerRestantEtLOvaleSansLancer) {
    Roster("Bob,Marie,YAM");
    struct Cas {
        int joueur, lancer;
        int tetes; // faces drawn; -1 for the oval
        int visage;
        bool ordi; // the computer's turn starts
    } cas[] = {
        {1, 1, 3, 4, false},  {1, 2, 2, 4, false},  {1, 3, 1, 4, false}, {1, 4, -1, 0, false},
        {1, 5, 3, 4, false},  {2, 2, 2, 7, false},  {3, 1, 3, 10, true}, {3, 5, 3, 10, true},
        {3, 2, 2, 10, false}, {3, 4, -1, 0, false},
    };
    const QImage vide = [] {
        QImage v(28, 26, QImage::Format_RGB32);
        v.fill(Vert);
        return v;
    }();
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.joueur) + "/" + std::to_string(c.lancer));
        // Something in the area that the redraw must clear.
        f->VueFeuille().Fill_Rect(306, 346, 334, 457, 0);
        Jeu().JoueurCourant = static_cast<std::uint8_t>(c.joueur);
        Jeu().NumLancer = static_cast<std::uint8_t>(c.lancer);
        Jeu().EtapeOrdi = 4;
        Jeu().VisageAffiche = 0;
        f->PlaceVisage();
        const QImage s = Surface();
        if (c.tetes < 0) {
            EXPECT_EQ(Ecarts({346, 306}, Sur(f->VueFeuille().ovale, Vert)), 0);
        } else {
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(
                    Ecarts({XTete(k), 306},
                           k <= c.tetes ? Sur(f->VueFeuille().tetes.Image(c.visage), Vert) : vide),
                    0)
                    << k;
        }
        EXPECT_EQ(s.pixelColor(456, 333), Vert);
        EXPECT_EQ(s.pixelColor(346, 333), Vert);
        EXPECT_EQ(Jeu().VisageAffiche, c.lancer == 5 ? 1 : c.lancer);
        EXPECT_EQ(Jeu().EtapeOrdi, c.ordi ? 1 : 4);
        // The current player's name is on yellow, the others on white.
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(s.pixelColor(XNom(b) + 26, 287), b == c.joueur ? Jaune : Blanc) << b;
    }
}

TEST_F(Feuille, LesVisagesNeSontRedessinesQueQuandLeLancerChange) {
    Roster("Bob,Ann");
    Jeu().JoueurCourant = 1;
    Jeu().NumLancer = 2;
    f->PlaceVisage();
    f->VueFeuille().Fill_Rect(306, 346, 334, 457, 0);
    f->PlaceVisage();
    EXPECT_EQ(Surface().pixelColor(350, 310), Blanc);
    Jeu().NumLancer = 3;
    f->PlaceVisage();
    EXPECT_NE(Surface().pixelColor(350, 310), Blanc);
    EXPECT_EQ(Surface().pixelColor(390, 310), Vert);
}

TEST_F(Feuille, UneNouvelleFeuilleEnSoloGardeLeMeilleurRecord) {
    struct Cas {
        const char *trace;
        int joueurAs, recordAs; // the one filled cell of each column
        const char *recordLu;
    } cas[] = {
        {"moins", 3, 4, "4"},
        {"égalité", 4, 4, "4"},
        {"plus", 5, 4, "5"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.trace);
        for (std::size_t r = 1; r <= 14; ++r) {
            Jeu().Scores[r][1] = CaseVide;
            Jeu().Scores[r][2] = CaseVide;
        }
        Jeu().ListeEngages = "Paul";
        f->Tableau(false);
        Jeu().Scores[1][1] = c.joueurAs;
        Jeu().Scores[2][2] = c.recordAs; // on the Deux row: the whole column is taken
        f->Rempli_Tableau(1);
        f->Rempli_Tableau(2);
        Jeu().NumTour = 14;
        f->InitTableau(false);
        EXPECT_EQ(Jeu().NumTour, 1);
        const bool remplace = c.joueurAs > c.recordAs;
        EXPECT_EQ(Nombre(XColonne(2), YScore), c.recordLu);
        EXPECT_EQ(Nombre(XColonne(2), LignesY[1]), remplace ? c.recordLu : "");
        EXPECT_EQ(Nombre(XColonne(2), LignesY[2]), remplace ? "" : c.recordLu);
        // Column 1 starts the game blank, its totals included.
        for (int y : {LignesY[1], YTotal1, YScore})
            EXPECT_TRUE(CelluleBlanche(XColonne(1), y)) << y;
        EXPECT_EQ(Jeu().Scores[1][1], CaseVide);
    }
    // Without a record column every column starts empty and is drawn blank.
    Jeu().ListeEngages = "Ann,Bob";
    f->Tableau(false);
    Jeu().Scores[1][1] = 5;
    Jeu().Scores[1][2] = 6;
    f->Rempli_Tableau(1);
    f->Rempli_Tableau(2);
    f->InitTableau(false);
    for (int j : {1, 2}) {
        EXPECT_TRUE(CelluleBlanche(XColonne(j), LignesY[1])) << j;
        EXPECT_TRUE(CelluleBlanche(XColonne(j), YScore)) << j;
        EXPECT_EQ(Jeu().Totaux[static_cast<std::size_t>(j)], 0);
    }
}
