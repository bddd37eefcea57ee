// Scoring a cell with the pointer, the turn passed on, the end of a game and the hall of fame.
#include "Banc.h"
#include "Etat.h"
#include "FichierEtat.h"
#include "General.h"
#include "Glisse.h"
#include "Hasard.h"
#include "Info.h"
#include "Palmares.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Regles.h"
#include "Resultat.h"
#include "Souris.h"
#include "Systeme.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const QColor Blanc(255, 255, 255), AquaPur(0, 255, 255);

// A glyph as it shows over a ground of one colour.
QImage Sur(const QImage &dessin, QColor fond) {
    QImage r(dessin.size(), QImage::Format_ARGB32_Premultiplied);
    r.fill(fond);
    QPainter p(&r);
    p.drawImage(0, 0, dessin);
    p.end();
    return r.convertToFormat(QImage::Format_RGB32);
}

// The digits of three 8-pixel slots from x on row y of a picture, over `fond`: a slot that
// shows the ground alone is left out; one that shows no digit reads "?".
std::string LitChiffres(const QImage &image, const TListeImages &chiffre, int x, int y,
                        QColor fond) {
    const QImage s = image.convertToFormat(QImage::Format_RGB32);
    QImage vide(8, 13, QImage::Format_RGB32);
    vide.fill(fond);
    std::string lu;
    for (int slot = 0; slot < 3; ++slot) {
        const QImage vu = s.copy(x + 8 * slot, y, 8, 13);
        if (vu == vide)
            continue;
        char c = '?';
        for (int k = 0; k <= 9; ++k)
            if (vu == Sur(chiffre.Image(k), fond))
                c = static_cast<char>('0' + k);
        lu += c;
    }
    return lu;
}

// What a modal window showed while the game waited on it.
struct TVue {
    QString titre;
    QString texte;   // the message window's text
    int joueur = 0;  // JoueurCourant then
    int lancer = 0;  // NumLancer then
    QImage palmares; // the hall of fame's surface as it opened
    std::array<int, 9> classement{};
};

// The main window on an empty sheet, its heartbeat stopped: each press is handled by one tick
// the case runs itself. Every modal window that opens is noted and closed by its own button,
// the hall of fame by its OK button.
class Marque : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHasard(&hasard);
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        qApp->installEventFilter(&guetteur);
        guetteur.banc = this;
    }
    void TearDown() override {
        qApp->removeEventFilter(&guetteur);
        Banc::TearDown();
    }

    struct Guetteur : QObject {
        Marque *banc = nullptr;
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Show &&
                (qobject_cast<TInfobox *>(o) || qobject_cast<TPalmares *>(o)))
                QTimer::singleShot(0, [this, o] { banc->Ferme(o); });
            return false;
        }
    } guetteur;

    void Ferme(QObject *o) {
        TVue v;
        v.joueur = Jeu().JoueurCourant;
        v.lancer = Jeu().NumLancer;
        if (auto *message = qobject_cast<TInfobox *>(o)) {
            v.titre = message->windowTitle();
            v.texte = message->infotexte->text();
            vues.push_back(v);
            message->Sortie();
            return;
        }
        v.titre = CadreGeneral->Palmares()->windowTitle();
        v.palmares = CadreGeneral->Palmares()->Surface->Canvas().Image().copy();
        for (std::size_t i = 1; i <= 8; ++i)
            v.classement[i] = Jeu().Classement[i];
        vues.push_back(v);
        const double avant = horloge.TempsAttendu();
        CadreGeneral->Palmares()->Pixigne1->OnClick();
        attenteFelicitations = horloge.TempsAttendu() - avant;
    }

    // A new game of these players, as the parameters dialog starts it.
    void Partie(const char *roster) {
        Jeu().ListeEngages = roster;
        f->Tableau(true);
        NouvellePartie(Jeu());
        f->InitTableau(true);
        f->PlaceVisage();
    }
    void Des(std::initializer_list<int> faces, int lancer = 2) {
        std::size_t i = 1;
        for (int v : faces)
            Jeu().Des[i++].Valeur = v;
        Jeu().NumLancer = static_cast<std::uint8_t>(lancer);
    }
    // A quick click at this point of the window (frame included), handled by the next tick.
    void Clic(int x, int y) {
        souris.NoteAppui(f->mapToGlobal(QPoint(x - BordX, y - BordY)));
        f->SurveilleMouse();
        f->Timer1->Enabled(false);
    }
    // The cell of player j in the row of window y, as drawn.
    std::string Cellule(int j, int yFenetre) const {
        return LitChiffres(f->Canvas().Image(), f->VueFeuille().chiffre, XColonne(j) + XChiffre[0],
                           yFenetre - BordY, Blanc);
    }
    // Where a click on row `ligne` of column j lands.
    static QPoint Case(int ligne, int j) {
        const TPointFenetre p = CibleFeuille(ligne, j);
        return {p.X, p.Y};
    }
    void ClicCase(int ligne, int j) {
        const QPoint p = Case(ligne, j);
        Clic(p.x(), p.y());
    }

    HasardFixe hasard{{2, 3, 1}};
    std::vector<TVue> vues;
    double attenteFelicitations = -1;
};

} // namespace

// The two blocks run across the labels and every column: a click anywhere along a row scores
// that row in the current player's column; outside them nothing happens and nothing is said.
TEST_F(Marque, LesBandesDesLignesEtLaColonneDuJoueurCourant) {
    struct Cas {
        int x, y;
        int joueur; // current player
        int ligne;  // row scored, 0 for none
    } cas[] = {
        {97, 36, 1, 1},  {97, 49, 1, 1},  {97, 50, 1, 2},   {97, 119, 1, 6},  {97, 120, 1, 0},
        {97, 141, 1, 0}, {97, 142, 1, 7}, {126, 150, 1, 7}, {97, 239, 1, 13}, {97, 240, 1, 0},
        {97, 262, 1, 0}, {97, 280, 1, 0}, {97, 290, 1, 0},  {19, 64, 1, 3},   {18, 64, 1, 0},
        {142, 64, 1, 3}, {143, 64, 1, 0}, {40, 150, 2, 7},  {97, 150, 2, 7},  {400, 150, 1, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " joueur " +
                     std::to_string(c.joueur));
        Partie("Ann,Bob");
        Jeu().JoueurCourant = static_cast<std::uint8_t>(c.joueur);
        Des({3, 3, 3, 4, 5});
        Clic(c.x, c.y);
        EXPECT_TRUE(vues.empty());
        const int autre = 3 - c.joueur;
        for (std::size_t r = 1; r <= 14; ++r) {
            EXPECT_EQ(Jeu().Scores[r][static_cast<std::size_t>(autre)], CaseVide) << r;
            if (static_cast<int>(r) != c.ligne) {
                EXPECT_EQ(Jeu().Scores[r][static_cast<std::size_t>(c.joueur)], CaseVide) << r;
            }
        }
        if (c.ligne == 0) {
            EXPECT_EQ(Jeu().NumLancer, 2);
            EXPECT_EQ(Jeu().JoueurCourant, c.joueur);
            continue;
        }
        TEtatJeu des = Jeu();
        const int valeur = ValeurLigne(des, c.ligne);
        EXPECT_EQ(
            Jeu().Scores[static_cast<std::size_t>(c.ligne)][static_cast<std::size_t>(c.joueur)],
            valeur);
        // The value and the three totals are drawn in the scorer's column.
        EXPECT_EQ(Cellule(c.joueur, LignesY[static_cast<std::size_t>(c.ligne)]),
                  std::to_string(valeur));
        const bool haut = c.ligne <= 6;
        EXPECT_EQ(Cellule(c.joueur, YTotal1), haut ? std::to_string(valeur) : "0");
        EXPECT_EQ(Cellule(c.joueur, YTotal2), haut ? "0" : std::to_string(valeur));
        EXPECT_EQ(Cellule(c.joueur, YScore), std::to_string(valeur));
        EXPECT_EQ(Cellule(autre, YScore), "");
        // The turn is over and passed on; the second player's score ends the round.
        EXPECT_EQ(Jeu().NumLancer, 5);
        EXPECT_EQ(Jeu().JoueurCourant, autre);
        EXPECT_EQ(Jeu().NumTour, c.joueur == 2 ? 2 : 1);
        // The faces area shows the next player's three faces: the new turn's state.
        EXPECT_EQ(Jeu().VisageAffiche, 1);
    }
}

TEST_F(Marque, UneCasePleineDemandeUneCaseVideEtNeChangeRien) {
    Partie("Ann,Bob");
    Jeu().Scores[LigneBrelan][1] = 17;
    Des({6, 6, 6, 1, 2}, 3);
    const TEtatJeu avant = Jeu();
    ClicCase(LigneBrelan, 2);
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].texte, QStringLiteral("Cliquez sur une case vide !"));
    EXPECT_EQ(Jeu().Scores, avant.Scores);
    EXPECT_EQ(Jeu().NumLancer, 3);
    EXPECT_EQ(Jeu().JoueurCourant, 1);
    // The same dice may still go elsewhere.
    ClicCase(LigneChance, 1);
    EXPECT_EQ(Jeu().Scores[LigneChance][1], 21);
    // A scored turn takes no more clicks.
    Jeu().JoueurCourant = 1;
    ClicCase(LigneAs, 1);
    EXPECT_EQ(Jeu().Scores[LigneAs][1], CaseVide);
    EXPECT_EQ(vues.size(), 1u);
}

// A second YAM on a Yam row that holds 50: the bonus, and the same player throws again. A person
// is told so while the turn is still theirs; the computer is told nothing.
TEST_F(Marque, UnSecondYamDonneUnTourDePlusEtLeDitAUnePersonne) {
    struct Cas {
        const char *roster;
        std::int32_t bonusAvant, bonusApres;
        bool message;
    } cas[] = {
        {"Ann,Bob", CaseVide, 50, true},
        {"Ann,Bob", 30, 80, true},
        {"YAM,Bob", CaseVide, 50, false},
        {"YAM,Bob", 30, 80, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.roster) + " " + std::to_string(c.bonusAvant));
        vues.clear();
        Partie(c.roster);
        Jeu().Scores[LigneYam][1] = 50;
        Jeu().Scores[LigneBonus][1] = c.bonusAvant;
        Jeu().NumTour = 5;
        Des({4, 4, 4, 4, 4}, 4);
        // The computer's clicks come from its own turn, not from the heartbeat's.
        souris.position = f->mapToGlobal(Case(LigneYam, 2) - QPoint(3, 23));
        f->Affiche_Score();
        EXPECT_EQ(Jeu().Scores[LigneBonus][1], c.bonusApres);
        EXPECT_EQ(Cellule(1, LignesY[LigneBonus]), std::to_string(c.bonusApres));
        EXPECT_EQ(Cellule(1, YScore), std::to_string(50 + c.bonusApres));
        if (c.message) {
            ASSERT_EQ(vues.size(), 1u);
            EXPECT_EQ(vues[0].texte, QStringLiteral("Vous gagnez un tour supplémentaire !"));
            EXPECT_EQ(vues[0].joueur, 1);
            EXPECT_EQ(vues[0].lancer, 4);
        } else {
            EXPECT_TRUE(vues.empty());
        }
        EXPECT_EQ(Jeu().JoueurCourant, 1);
        EXPECT_EQ(Jeu().NumTour, 5);
        EXPECT_EQ(Jeu().NumLancer, 5);
        // A third YAM earns nothing: the Yam row is full, and so is the bonus.
        vues.clear();
        Des({4, 4, 4, 4, 4}, 2);
        f->Affiche_Score();
        ASSERT_EQ(vues.size(), 1u);
        EXPECT_EQ(vues[0].texte, QStringLiteral("Cliquez sur une case vide !"));
        EXPECT_EQ(Jeu().Scores[LigneBonus][1], c.bonusApres);
        EXPECT_EQ(Jeu().NumLancer, 2);
    }
}

// The record column never plays: a lone player's every score starts a new round.
TEST_F(Marque, LeTourSauteLaColonneRecord) {
    Partie("Paul");
    ASSERT_EQ(Jeu().Joueurs[2], "TOP");
    for (int tour = 1; tour <= 3; ++tour) {
        Des({2, 2, 3, 3, 3});
        ClicCase(tour, 1);
        EXPECT_EQ(Jeu().JoueurCourant, 1);
        EXPECT_EQ(Jeu().NumTour, tour + 1);
    }
    EXPECT_TRUE(vues.empty());
}

// The last score of the thirteenth round: the hall of fame, then the computer's play stops and
// the next game waits for player 1's throw. The demonstration ends without it.
TEST_F(Marque, LaFinDePartieMontreLePalmaresSaufEnDemonstration) {
    struct Cas {
        const char *roster;
        bool palmares;
    } cas[] = {{"Ann,Bob", true}, {"Paul", true}, {"YAM", false}, {"YAM,YAM", true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.roster);
        vues.clear();
        Partie(c.roster);
        const int dernier = Jeu().Joueurs[2] == "TOP" ? 1 : 2;
        for (std::size_t r = 1; r <= 13; ++r)
            for (std::size_t j = 1; j <= 2; ++j)
                Jeu().Scores[r][j] = 0;
        Jeu().Scores[LigneChance][static_cast<std::size_t>(dernier)] = CaseVide;
        Jeu().NumTour = 13;
        Jeu().JoueurCourant = static_cast<std::uint8_t>(dernier);
        Jeu().JeuAuto = true;
        Jeu().EtapeOrdi = 4;
        Des({6, 6, 5, 5, 1});
        souris.position = f->mapToGlobal(Case(LigneChance, 1) - QPoint(3, 23));
        f->Affiche_Score();
        EXPECT_EQ(Jeu().NumTour, 14);
        EXPECT_EQ(Jeu().JoueurCourant, 1);
        EXPECT_EQ(Jeu().NumLancer, 5);
        if (c.palmares) {
            ASSERT_EQ(vues.size(), 1u);
            EXPECT_EQ(vues[0].titre, QStringLiteral("                           Palmarès"));
            EXPECT_EQ(vues[0].classement[1], dernier);
            EXPECT_FALSE(Jeu().JeuAuto);
            EXPECT_EQ(Jeu().EtapeOrdi, 1);
            EXPECT_FALSE(CadreGeneral->Palmares()->isVisible());
        } else {
            EXPECT_TRUE(vues.empty());
        }
        // The faces area was drawn for the next game's first turn.
        EXPECT_EQ(Jeu().VisageAffiche, 1);
    }
}

// Two people play thirteen rounds with the pointer: a Yam, then a second one and its extra
// turn, every row once, to the hall of fame and its ranking.
TEST_F(Marque, UnePartieEntiereADeuxJusquAuPalmares) {
    Partie("Ann,Bob");
    // Ann's rows in the order she plays them, with her dice; the first 12 is her Yam, the
    // second one her second YAM.
    struct Coup {
        int ligne;
        std::array<int, 5> des;
    };
    const std::vector<Coup> ann = {
        {12, {5, 5, 5, 5, 5}}, {12, {2, 2, 2, 2, 2}}, {1, {1, 1, 1, 1, 1}}, {2, {2, 2, 2, 2, 2}},
        {3, {3, 3, 3, 3, 3}},  {4, {4, 4, 4, 4, 4}},  {5, {5, 5, 5, 5, 5}}, {6, {6, 6, 6, 6, 6}},
        {7, {6, 6, 6, 6, 6}},  {8, {6, 6, 6, 6, 6}},  {9, {3, 3, 3, 3, 3}}, {10, {1, 2, 3, 4, 6}},
        {11, {1, 2, 3, 4, 5}}, {13, {6, 6, 6, 6, 6}},
    };
    std::size_t coupAnn = 0;
    int messages = 0;
    for (int tour = 1; tour <= 13; ++tour) {
        SCOPED_TRACE(tour);
        ASSERT_EQ(Jeu().NumTour, tour);
        // Ann, once or twice (the extra turn of her second YAM).
        do {
            ASSERT_EQ(Jeu().JoueurCourant, 1);
            const Coup &c = ann[coupAnn++];
            Des({c.des[0], c.des[1], c.des[2], c.des[3], c.des[4]});
            // Her clicks land in Bob's column half the time: the score is hers all the same.
            ClicCase(c.ligne, 1 + static_cast<int>(coupAnn % 2));
        } while (Jeu().JoueurCourant == 1 && Jeu().NumTour == tour);
        // Bob: every row in order, with the same dice.
        ASSERT_EQ(Jeu().JoueurCourant, 2);
        Des({1, 2, 3, 4, 6}, 2 + tour % 3);
        ClicCase(tour, 2);
        if (tour == 2) {
            ASSERT_EQ(vues.size(), 1u);
            EXPECT_EQ(vues[0].texte, QStringLiteral("Vous gagnez un tour supplémentaire !"));
            // Told while the turn was still hers, before it was closed.
            EXPECT_EQ(vues[0].joueur, 1);
            EXPECT_EQ(vues[0].lancer, 2);
            messages = 1;
        }
    }
    EXPECT_EQ(coupAnn, ann.size());
    // Ann: 105 above, bonus 30 + 50, 235 below; Bob: 16 above and 46 below.
    EXPECT_EQ(Jeu().Totaux[1], 420);
    EXPECT_EQ(Jeu().Totaux[2], 62);
    EXPECT_EQ(Cellule(1, YTotal1), "105");
    EXPECT_EQ(Cellule(1, LignesY[LigneBonus]), "80");
    EXPECT_EQ(Cellule(1, YTotal2), "235");
    EXPECT_EQ(Cellule(1, YScore), "420");
    EXPECT_EQ(Cellule(2, LignesY[5]), "0");
    EXPECT_EQ(Cellule(2, YScore), "62");
    EXPECT_EQ(Cellule(2, LignesY[LigneBonus]), "");

    ASSERT_EQ(vues.size(), static_cast<std::size_t>(messages + 1));
    const TVue &palmares = vues.back();
    EXPECT_EQ(palmares.titre, QStringLiteral("                           Palmarès"));
    EXPECT_EQ(palmares.classement[1], 1);
    EXPECT_EQ(palmares.classement[2], 2);
    EXPECT_EQ(LitChiffres(palmares.palmares, CadreGeneral->Palmares()->chiffre, 233, 60, AquaPur),
              "420");
    EXPECT_EQ(LitChiffres(palmares.palmares, CadreGeneral->Palmares()->chiffre, 233, 80, AquaPur),
              "62");
    EXPECT_EQ(LitChiffres(palmares.palmares, CadreGeneral->Palmares()->chiffre, 233, 100, AquaPur),
              "");
    // 420: praised for two seconds before the window closed.
    EXPECT_EQ(attenteFelicitations, 2000);
    EXPECT_EQ(Jeu().NumTour, 14);
    EXPECT_EQ(Jeu().JoueurCourant, 1);
    EXPECT_EQ(Jeu().NumLancer, 5);
    EXPECT_EQ(Jeu().EtapeOrdi, 1);
    EXPECT_FALSE(Jeu().JeuAuto);
    // The game is over: a click on the sheet does nothing until the next throw.
    ClicCase(LigneAs, 1);
    EXPECT_EQ(vues.size(), static_cast<std::size_t>(messages + 1));
}

// The quit button pressed in the second before the hall of fame waits for it: the hall of fame
// shows first, then the game is saved as it stands after it and the question is asked.
TEST_F(Marque, QuitterPendantLaSecondeAvantLePalmaresLAttend) {
    Partie("Ann");
    for (int ligne = 1; ligne <= 12; ++ligne)
        Jeu().Scores[ligne][1] = 0;
    Jeu().NumTour = 13;
    std::vector<std::string> ordre;
    QTimer guet;
    guet.setInterval(0);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (m == f->QuitterBox()) {
            ordre.push_back(vues.empty() ? "question avant le palmarès" : "question");
            CliqueAuMilieu(f->QuitterBox()->PixigneAnnule);
        } else if (!m && Jeu().NumTour == 14 && vues.empty() && ordre.empty()) {
            // the last row scored, the hall of fame not shown yet
            ordre.push_back("quitter");
            // out of this handler, so that a box it opens finds it free to answer
            QTimer::singleShot(0, [this] { CliqueAuMilieu(f->PixigneQuitter); });
        }
    });
    guet.start();
    Des({6, 6, 6, 6, 6});
    ClicCase(13, 1);
    guet.stop();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].classement[1], 1);
    EXPECT_EQ(ordre, (std::vector<std::string>{"quitter", "question"}));
    EXPECT_FALSE(Jeu().PalmaresEnCours);
    // saved as the game stands after the hall of fame
    TEtatJeu relu;
    ASSERT_TRUE(LireEtat(relu));
    EXPECT_EQ(relu.NumTour, Jeu().NumTour);
    EXPECT_EQ(relu.NumLancer, Jeu().NumLancer);
    EXPECT_EQ(relu.EtapeOrdi, Jeu().EtapeOrdi);
}

namespace {

// The hall of fame drawn for a finished game, without the main window's turn.
class Palmares_ : public Marque {
  protected:
    // How many dark pixels the band of place i shows from x0 to x1.
    static int Encre(const QImage &image, int i, int x0, int x1) {
        int n = 0;
        const int y = 40 + 20 * i;
        for (int yy = y; yy < y + 16; ++yy)
            for (int x = x0; x < x1; ++x)
                if (qGray(image.pixel(x, yy)) < 100)
                    ++n;
        return n;
    }
};

} // namespace

TEST_F(Palmares_, LesPlacesLesNomsEnEntierEtLesTotaux) {
    Partie("Alexandrine Dupont,Bob,Cid");
    Jeu().Totaux[1] = 150;
    Jeu().Totaux[2] = 210;
    Jeu().Totaux[3] = 0;
    ClasseJoueurs(Jeu());
    CadreGeneral->Palmares()->Affiche_Palmares();
    const QImage s =
        CadreGeneral->Palmares()->Surface->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(CadreGeneral->Palmares()->windowTitle(),
              QStringLiteral("                           Palmarès"));
    EXPECT_EQ(CadreGeneral->Palmares()->size(), QSize(277, 276));
    EXPECT_EQ(CadreGeneral->Palmares()->Surface->geometry(), QRect(0, 0, 277, 276));
    EXPECT_EQ(CadreGeneral->Palmares()->Pixigne1->geometry(), QRect(120, 235, 36, 36));
    EXPECT_EQ(CadreGeneral->Palmares()->Pixigne1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(CadreGeneral->Palmares()->Surface->Canvas().Police.family(),
              QStringLiteral("System"));
    // The trophy, then every place's digit; names and totals only where a player scored.
    EXPECT_EQ(s.copy(120, 16, 33, 32), Sur(CadreGeneral->Palmares()->Coupe, AquaPur));
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.copy(20, 40 + 20 * i, 8, 13),
                  Sur(CadreGeneral->Palmares()->chiffre.Image(i), AquaPur));
        const bool nom = i <= 2;
        EXPECT_EQ(Encre(s, i, 40, 230) > 20, nom);
        EXPECT_EQ(LitChiffres(s, CadreGeneral->Palmares()->chiffre, 233, 40 + 20 * i, AquaPur),
                  i == 1   ? "210"
                  : i == 2 ? "150"
                           : "");
    }
    // Written in full: the long name runs far beyond the sheet's three letters.
    EXPECT_GT(Encre(s, 2, 150, 230), 20);
    EXPECT_EQ(Encre(s, 1, 80, 230), 0);
    // A shorter game afterwards lists only its own players.
    Partie("Zoe");
    Jeu().Totaux[1] = 7;
    Jeu().Totaux[2] = 0;
    ClasseJoueurs(Jeu());
    CadreGeneral->Palmares()->Affiche_Palmares();
    const QImage t =
        CadreGeneral->Palmares()->Surface->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(LitChiffres(t, CadreGeneral->Palmares()->chiffre, 233, 60, AquaPur), "7");
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(Encre(t, i, 40, 275), 0) << i;
        EXPECT_EQ(t.copy(20, 40 + 20 * i, 8, 13),
                  Sur(CadreGeneral->Palmares()->chiffre.Image(i), AquaPur))
            << i;
    }
}

// 300 or more earns the praise, held two seconds by the window's own wait; never for the record.
TEST_F(Palmares_, LesFelicitationsDeuxSecondesPourTroisCentsEtPlus) {
    struct Cas {
        const char *roster;
        std::int32_t t1, t2;
        bool felicite;
    } cas[] = {
        {"Ann,Bob", 300, 120, true}, {"Ann,Bob", 299, 120, false}, {"Ann,Bob", 12, 345, true},
        {"Paul", 230, 350, false}, // the record at the head of the ranking
        {"Paul", 330, 250, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.roster) + " " + std::to_string(c.t1));
        Partie(c.roster);
        Jeu().Totaux[1] = c.t1;
        Jeu().Totaux[2] = c.t2;
        ClasseJoueurs(Jeu());
        CadreGeneral->Palmares()->Affiche_Palmares();
        bool ouverte = false;
        QTimer::singleShot(0, [&] { ouverte = CadreGeneral->Palmares()->isVisible(); });
        qApp->removeEventFilter(&guetteur);
        QTimer::singleShot(0, [&] {
            const double avant = horloge.TempsAttendu();
            CadreGeneral->Palmares()->Pixigne1Click();
            attenteFelicitations = horloge.TempsAttendu() - avant;
        });
        CadreGeneral->Palmares()->exec();
        qApp->installEventFilter(&guetteur);
        EXPECT_TRUE(ouverte);
        EXPECT_FALSE(CadreGeneral->Palmares()->isVisible());
        EXPECT_EQ(attenteFelicitations, c.felicite ? 2000 : 0);
        const QImage s = CadreGeneral->Palmares()->Surface->Canvas().Image().convertToFormat(
            QImage::Format_RGB32);
        // The praise replaces the ranking; without it the ranking stays as it was.
        int encre = 0;
        for (int y = 90; y < 106; ++y)
            for (int x = 45; x < 250; ++x)
                if (qGray(s.pixel(x, y)) < 100)
                    ++encre;
        EXPECT_EQ(encre > 50, c.felicite);
        EXPECT_EQ(s.copy(20, 60, 8, 13) == Sur(CadreGeneral->Palmares()->chiffre.Image(1), AquaPur),
                  !c.felicite);
    }
}

// Escape and the desktop's close request do what the OK button does.
TEST_F(Palmares_, EchapFermeCommeLeBoutonOK) {
    Partie("Ann,Bob");
    Jeu().Totaux[1] = 310;
    ClasseJoueurs(Jeu());
    qApp->removeEventFilter(&guetteur);
    for (const bool parEchap : {true, false}) {
        QTimer::singleShot(0, [&] {
            if (parEchap)
                CadreGeneral->Palmares()->reject();
            else
                CadreGeneral->Palmares()->close();
        });
        const double avant = horloge.TempsAttendu();
        CadreGeneral->Palmares()->exec();
        EXPECT_FALSE(CadreGeneral->Palmares()->isVisible()) << parEchap;
        EXPECT_EQ(horloge.TempsAttendu() - avant, 2000) << parEchap;
    }
    qApp->installEventFilter(&guetteur);
}
