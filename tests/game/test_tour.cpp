// A click on the sheet: the row under the pointer, the turn order, rounds and the end of a game.
#include "Engages.h"
#include "Feuille.h"
#include "Glisse.h"
#include "Palmares.h"
#include "Tour.h"

#include "PartieEnMemoire.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Noms = std::vector<std::string>;

TEtatJeu Partie(const Noms &noms) { return PartieEnMemoire(noms); }

// Puts five chosen faces in the dice and reopens the sheet. The dice are numbered from 1 while the
// array counts from 0, so faces[0] goes to Des[1] and faces[4] to Des[5]; Des[0] is left alone.
void Jette(TEtatJeu &e, std::array<int, 5> faces) {
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = faces[i - 1];
    // A passed turn leaves NumLancer at 5, and at 5 a click is ignored, so a test that plays
    // several turns must call this before each click. A test that needs another throw number has
    // to set it afterwards.
    e.NumLancer = 2;
}

// Where the pointer stands, in window coordinates, for the next click on the sheet.
TPointFenetre Pointe;

// The pointer where the computer aims at row k of player p's cell.
void Vise(TEtatJeu &, int p, int ligne) { Pointe = CibleFeuille(ligne, p); }

// A click on the sheet where the pointer stands: the move under it, played.
TClicFeuille Clic(TEtatJeu &e) {
    // The pointer only chooses the row. The column it stands in is dropped here, and the score
    // goes to JoueurCourant.
    return ClicSurFeuille(e, LigneSousPointeur(e.NbJoueurs, Pointe.X, Pointe.Y));
}

} // namespace

// Rows are 14 pixels high: the upper block starts at y 36 and the lower one at y 142. Six
// therefore runs from 36 + 5 * 14 = 106 to 119, and Chance from 142 + 6 * 14 = 226 to 239. The
// sheet starts at x 19 and its right edge moves 29 pixels per column: 142 for two, 316 for eight.
TEST(Tour, LigneSousLePointeur) {
    struct Cas {
        int nb, x, y;
        int ligne;
        const char *ou;
    } cas[] = {
        {2, 100, 36, 1, "top of As"},
        {2, 100, 49, 1, "bottom of As"},
        {2, 100, 50, 2, "top of Deux"},
        {2, 100, 106, 6, "Six"},
        {2, 100, 119, 6, "last pixel of the upper block"},
        {2, 100, 120, 0, "between Six and Total 1"},
        {2, 100, 124, 0, "Total 1"},
        {2, 100, 141, 0, "just above Brelan"},
        {2, 100, 142, 7, "top of Brelan"},
        {2, 100, 150, 7, "Brelan"},
        {2, 100, 156, 8, "Carré"},
        {2, 100, 170, 9, "Full"},
        {2, 100, 184, 10, "Petite"},
        {2, 100, 198, 11, "Grande"},
        {2, 100, 216, 12, "Yam"},
        {2, 100, 226, 13, "Chance"},
        {2, 100, 239, 13, "last pixel of the lower block"},
        {2, 100, 240, 0, "below Chance"},
        {2, 100, 244, 0, "Total 2"},
        {2, 100, 262, 0, "Bonus"},
        {2, 100, 275, 0, "names row"},
        {2, 100, 35, 0, "above As"},
        {2, 19, 150, 7, "left edge, on the labels"},
        {2, 18, 150, 0, "left of the sheet"},
        {2, 142, 150, 7, "right edge of two columns"},
        {2, 143, 150, 0, "right of two columns"},
        {8, 316, 50, 2, "right edge of eight columns"},
        {8, 317, 50, 0, "right of eight columns"},
        {3, 400, 50, 0, "on the mat"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(LigneSousPointeur(c.nb, c.x, c.y), c.ligne) << c.ou << " y " << c.y;
}

TEST(Tour, LaZoneDuClicSuitLaBandeDeLaLigne) {
    // Each row owns a 14-pixel band from its top, across the labels and every column.
    EXPECT_EQ(LigneSousPointeur(2, 126, 150), LigneBrelan);
    // 142 and 155 are the first and last pixel rows of the Brelan band, tried here at opposite
    // edges of the sheet; one pixel lower, at 156, Carré begins.
    EXPECT_EQ(LigneSousPointeur(2, 19, 142), LigneBrelan);
    EXPECT_EQ(LigneSousPointeur(2, 142, 155), LigneBrelan);
    EXPECT_EQ(LigneSousPointeur(2, 126, 156), LigneCarre);
    EXPECT_EQ(LigneSousPointeur(2, 143, 150), 0); // right of the last column
    EXPECT_EQ(LigneSousPointeur(2, 126, 262), 0); // the bonus line is no click
}

// One call to PasseLeTour per case. The round goes up when play comes back to column 1, and stops
// at 14. A "TOP" column is passed over once, and the column after it plays even if it is called
// "TOP" too. With an extra turn both player and round stay put. Leaving round 13 or 14 ends the
// game, but the YAM and TOP demonstration ends without the hall of fame and still asks for
// PlaceVisage.
TEST(Tour, LeTourPasse) {
    struct Cas {
        const char *quoi;
        Noms noms;
        int joueur, tour;
        bool enPlus;
        int joueurApres, tourApres;
        TSuiteTour suite;
    } cas[] = {
        // {TourEnPlus, TourPasse, NouveauTour, FinDePartie, Palmares, PlaceVisage}
        {"to the next player",
         {"Ann", "Bob"},
         1,
         3,
         false,
         2,
         3,
         {false, true, false, false, false, true}},
        {"wrap to player 1",
         {"Ann", "Bob"},
         2,
         3,
         false,
         1,
         4,
         {false, true, true, false, false, true}},
        {"eight players wrap",
         {"a", "b", "c", "d", "e", "f", "g", "h"},
         8,
         1,
         false,
         1,
         2,
         {false, true, true, false, false, true}},
        {"solo: back to player 1",
         {"Paul", "TOP"},
         1,
         5,
         false,
         1,
         6,
         {false, true, true, false, false, true}},
        {"TOP skipped in the middle",
         {"Ann", "TOP", "Bob"},
         1,
         2,
         false,
         3,
         2,
         {false, true, false, false, false, true}},
        {"TOP skipped at the end",
         {"Ann", "Bob", "TOP"},
         2,
         2,
         false,
         1,
         3,
         {false, true, true, false, false, true}},
        {"TOP twice in a row: the second plays",
         {"Ann", "TOP", "TOP", "Bob"},
         1,
         2,
         false,
         3,
         2,
         {false, true, false, false, false, true}},
        {"top is a player",
         {"Ann", "top"},
         1,
         2,
         false,
         2,
         2,
         {false, true, false, false, false, true}},
        {"TOP alone plays",
         {"TOP", "TOP"},
         1,
         7,
         false,
         1,
         8,
         {false, true, true, false, false, true}},
        {"all TOP",
         {"TOP", "TOP", "TOP", "TOP", "TOP", "TOP", "TOP", "TOP"},
         1,
         7,
         false,
         3,
         7,
         {false, true, false, false, false, true}},
        {"round 13, not the last",
         {"Ann", "Bob"},
         1,
         13,
         false,
         2,
         13,
         {false, true, false, false, false, true}},
        {"the end of the game",
         {"Ann", "Bob"},
         2,
         13,
         false,
         1,
         14,
         {false, true, true, true, true, false}},
        {"the end of a solo game",
         {"Paul", "TOP"},
         1,
         13,
         false,
         1,
         14,
         {false, true, true, true, true, false}},
        {"the end against the computer",
         {"Ann", "YAM"},
         2,
         13,
         false,
         1,
         14,
         {false, true, true, true, true, false}},
        {"the end of the demonstration",
         {"YAM", "TOP"},
         1,
         13,
         false,
         1,
         14,
         {false, true, true, true, false, true}},
        {"second YAM", {"Ann", "Bob"}, 1, 4, true, 1, 4, {true, false, false, false, false, true}},
        {"second YAM of the last player",
         {"Ann", "Bob"},
         2,
         13,
         true,
         2,
         13,
         {true, false, false, false, false, true}},
        {"a hand-edited round 14 stays 14",
         {"Ann", "Bob"},
         2,
         14,
         false,
         1,
         14,
         {false, true, true, true, true, false}},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Partie(c.noms);
        e.JoueurCourant = static_cast<std::uint8_t>(c.joueur);
        e.NumTour = static_cast<std::uint8_t>(c.tour);
        // Neither 3 is a value the call should leave after a normal turn: NumLancer must become 5
        // and VisageAffiche 0, so both writes show. An extra turn also sets NumLancer to 5 but
        // keeps the face.
        e.NumLancer = 3;
        e.VisageAffiche = 3;
        const TSuiteTour s = PasseLeTour(e, c.enPlus);
        EXPECT_EQ(s, c.suite) << c.quoi;
        EXPECT_EQ(e.JoueurCourant, c.joueurApres) << c.quoi;
        EXPECT_EQ(e.NumTour, c.tourApres) << c.quoi;
        EXPECT_EQ(e.NumLancer, 5) << c.quoi;
        EXPECT_EQ(e.VisageAffiche, c.enPlus ? 3 : 0) << c.quoi;
    }
}

TEST(Tour, LOrdreDuTourFinitQuelsQueSoientLesNoms) {
    // Every roster of 2..8 columns, each column "TOP" or a player: from every column the
    // next player lies in the roster and is never column 2's record, and one round from
    // column 1 visits columns in increasing order before column 1 comes back.
    for (int nb = 2; nb <= MaxJoueurs; ++nb)
        for (unsigned masque = 0; masque < (1u << nb); ++masque) {
            TEtatJeu e;
            e.NbJoueurs = static_cast<std::uint8_t>(nb);
            for (int b = 1; b <= nb; ++b) {
                const bool top = (masque >> (b - 1)) & 1u;
                // Bit b - 1 of the mask decides column b. With nb = 3 and masque = 5, binary 101,
                // the roster is TOP, J2, TOP.
                e.Joueurs[static_cast<std::size_t>(b)] = top ? "TOP" : "J" + std::to_string(b);
            }
            // Each column is tried as the starting point, even one that the turn order would
            // itself pass over.
            for (int j = 1; j <= nb; ++j) {
                const int s = JoueurSuivant(e, j);
                EXPECT_TRUE(s >= 1 && s <= nb && !(s == 2 && EstColonneRecord(e, 2)))
                    << nb << "/" << masque;
            }
            // The step count guards the loop below: if the order never came back to column 1, the
            // loop would not end, and the fatal ASSERT_LE leaves the test once nb steps are
            // exceeded. When column 1 follows itself, as in a solo game, the body does not run at
            // all.
            int pas = 0;
            for (int j = 1, s = JoueurSuivant(e, 1); s != 1; j = s, s = JoueurSuivant(e, s)) {
                EXPECT_GT(s, j) << nb << "/" << masque;
                ASSERT_LE(++pas, nb) << nb << "/" << masque;
            }
        }
}

// The first case points at Brelan, a valid row, so only NumLancer 5 can stop it. The other three
// have an open throw and fail on the position alone, which gives row 0.
TEST(Tour, UnClicHorsDuTourOuHorsDeLaFeuilleNeFaitRien) {
    struct Cas {
        const char *quoi;
        int numLancer, x, y;
    } cas[] = {
        {"the turn is already scored", 5, 126, 150},
        {"the Bonus line", 2, 126, 262},
        {"Total 1", 2, 126, 124},
        {"the mat", 2, 400, 150},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Partie({"Ann", "Bob"});
        Jette(e, {2, 2, 2, 5, 5});
        // This must come after Jette, which sets NumLancer to 2 and would otherwise reopen the
        // turn that the first case wants closed.
        e.NumLancer = static_cast<std::uint8_t>(c.numLancer);
        Pointe.X = c.x;
        Pointe.Y = c.y;
        const TEtatJeu avant = e;
        const TClicFeuille clic = Clic(e);
        EXPECT_TRUE(clic.Ignore) << c.quoi;
        // An ignored click is silent, unlike a click on a filled cell, which is not ignored and
        // carries a message.
        EXPECT_EQ(clic.Marque.Message, TMessage::Aucun) << c.quoi;
        EXPECT_EQ(e.Scores, avant.Scores) << c.quoi;
        EXPECT_EQ(e.JoueurCourant, avant.JoueurCourant) << c.quoi;
        EXPECT_EQ(e.NumLancer, avant.NumLancer) << c.quoi;
    }
}

TEST(Tour, LeClicEcritDansLaColonneDuJoueurCourant) {
    // Player 1 clicks Brelan on player 2's column: player 1's cell is written.
    TEtatJeu e = Partie({"Ann", "Bob"});
    Jette(e, {2, 2, 2, 5, 5});
    // With two players the second column covers x 114 to 142, so 126 lies in Bob's column although
    // Ann is to play.
    Pointe.X = 126;
    Pointe.Y = 150;
    const TClicFeuille clic = Clic(e);
    EXPECT_FALSE(clic.Ignore);
    EXPECT_EQ(clic.Ligne, LigneBrelan);
    EXPECT_EQ(clic.Joueur, 1);
    // Brelan scores the sum of all five dice, not just the three equal ones: 2 + 2 + 2 + 5 + 5 =
    // 16.
    EXPECT_EQ(e.Scores[LigneBrelan][1], 16);
    EXPECT_EQ(e.Scores[LigneBrelan][2], CaseVide);
    EXPECT_EQ(e.Totaux[1], 16);
    EXPECT_EQ(e.JoueurCourant, 2);
    EXPECT_EQ(e.NumLancer, 5);
    EXPECT_TRUE(clic.Suite.PlaceVisage);

    // Player 2 clicks the same row, already filled for player 1 but not for player 2.
    Jette(e, {1, 3, 4, 6, 6});
    // Pointe has not moved since Ann's click, so this is Brelan again. The dice hold no three
    // equal faces, and the cell is filled with 0, which still uses it up and passes the turn; play
    // wraps to Ann and round 2 begins.
    EXPECT_EQ(Clic(e).Joueur, 2);
    EXPECT_EQ(e.Scores[LigneBrelan][2], 0);
    EXPECT_EQ(e.JoueurCourant, 1);
    EXPECT_EQ(e.NumTour, 2);
}

// A refused click differs from an ignored one: Ignore stays false and the message explains the
// refusal, while Suite keeps its default value because the turn does not pass.
TEST(Tour, UneCaseRemplieEstRefuseeSansRienChanger) {
    TEtatJeu e = Partie({"Ann", "Bob"});
    // The dice thrown next do make a full, so the filled cell is the only reason left for refusing
    // the click.
    e.Scores[LigneFull][1] = 25;
    Jette(e, {2, 2, 2, 5, 5});
    e.NumLancer = 4;
    Vise(e, 1, LigneFull);
    const TEtatJeu avant = e;
    const TClicFeuille clic = Clic(e);
    EXPECT_FALSE(clic.Ignore);
    EXPECT_FALSE(clic.Marque.CaseRemplie);
    EXPECT_EQ(clic.Marque.Message, TMessage::CaseVide);
    EXPECT_EQ(clic.Suite, TSuiteTour{});
    EXPECT_EQ(e.Scores, avant.Scores);
    EXPECT_EQ(e.NumLancer, 4); // the player may click again with the same dice
    EXPECT_EQ(e.JoueurCourant, 1);
}

// The Yam cell already holds 50, so a further YAM is paid in the bonus cell, which may already
// hold the 30 of the upper block. An empty cell becomes 50 and 30 becomes 80. A bonus of 50 or 80
// shows that the extra YAM has been paid, and the click is then refused like one on any filled
// cell.
TEST(Tour, UnSecondYamDonneUnTourDePlus) {
    struct Cas {
        const char *nom;
        std::int32_t bonusAvant, bonusApres;
        bool tourEnPlus;
        TMessage message;
    } cas[] = {
        {"Ann", CaseVide, 50, true, TMessage::TourEnPlus},
        {"Ann", 30, 80, true, TMessage::TourEnPlus},
        {"YAM", CaseVide, 50, true, TMessage::Aucun}, // the computer is told nothing
        {"Ann", 50, 50, false, TMessage::CaseVide},   // a third YAM earns nothing
        {"Ann", 80, 80, false, TMessage::CaseVide},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Partie({c.nom, "Bob"});
        e.Scores[LigneYam][1] = 50;
        e.Scores[LigneBonus][1] = c.bonusAvant;
        e.NumTour = 6;
        e.VisageAffiche = 2;
        Jette(e, {3, 3, 3, 3, 3});
        Vise(e, 1, LigneYam);
        const TClicFeuille clic = Clic(e);
        EXPECT_EQ(e.Scores[LigneBonus][1], c.bonusApres) << c.nom << " " << c.bonusAvant;
        EXPECT_EQ(clic.Marque.TourEnPlus, c.tourEnPlus) << c.nom << " " << c.bonusAvant;
        EXPECT_EQ(clic.Suite.TourEnPlus, c.tourEnPlus) << c.nom << " " << c.bonusAvant;
        EXPECT_EQ(clic.Marque.Message, c.message) << c.nom << " " << c.bonusAvant;
        // The same player throws again, in the same round.
        EXPECT_EQ(e.JoueurCourant, 1);
        EXPECT_EQ(e.NumTour, 6);
        // After an extra turn the sheet is closed until the next throw, just as after a normal
        // turn. A refused third YAM leaves the throw at 2, so the player can still choose another
        // row with the same dice.
        EXPECT_EQ(e.NumLancer, c.tourEnPlus ? 5 : 2);
    }
}

TEST(Tour, UnePartieEntiereJusquAuPalmares) {
    // Two players score the thirteen rows in order with the same dice; in the last
    // round Bob throws a second YAM and plays again. The hall of fame comes with the very
    // last cell, and not one click earlier.
    TEtatJeu e = Partie({"Ann", "Bob"});
    int clics = 0;
    // Both players fill the row that has the round's number, so ligne doubles as the expected
    // NumTour. The two ASSERTs stop the game at the first wrong turn, before later clicks would
    // fill the wrong cells.
    for (int ligne = 1; ligne <= 13; ++ligne)
        for (int joueur = 1; joueur <= 2; ++joueur) {
            ASSERT_EQ(e.JoueurCourant, joueur);
            ASSERT_EQ(e.NumTour, ligne);
            Jette(e, joueur == 1 ? std::array{1, 2, 3, 4, 5} : std::array{6, 6, 6, 6, 6});
            Vise(e, 3 - joueur, ligne); // on the other player's column
            // Bob filled Yam in round 12 and his bonus is still free of a second YAM, so this
            // click earns an extra turn without filling his last cell. It is left out of clics,
            // which is why the final click is number 26, for 2 players and 13 rows.
            if (joueur == 2 && ligne == 13) {
                // The Yam row holds 50: a second YAM first, then the last cell.
                Vise(e, 1, LigneYam);
                const TClicFeuille bonus = Clic(e);
                ASSERT_TRUE(bonus.Suite.TourEnPlus);
                EXPECT_FALSE(bonus.Suite.Palmares);
                // The extra turn has set NumLancer to 5; without a new throw the click on Chance
                // would be ignored.
                Jette(e, {6, 6, 6, 6, 6});
                Vise(e, 2, LigneChance);
            }
            const TClicFeuille clic = Clic(e);
            ++clics;
            ASSERT_TRUE(clic.Marque.CaseRemplie) << ligne << "/" << joueur;
            EXPECT_EQ(clic.Suite.Palmares, clics == 26) << ligne << "/" << joueur;
            EXPECT_EQ(clic.Suite.PlaceVisage, clics != 26);
        }
    EXPECT_EQ(e.NumTour, 14);
    EXPECT_EQ(e.JoueurCourant, 1);
    EXPECT_EQ(e.NumLancer, 5);
    // Ann: 1+2+3+4+5+0 upper, 0 brelan, carré, full, 30, 40, 0, 15.
    EXPECT_EQ(e.Totaux[1], 15 + 30 + 40 + 15);
    // Bob: 30 sixes, 30+30+25 brelan carré full, 0 0 straights, 50 + bonus 50, 30 chance.
    EXPECT_EQ(e.Totaux[2], 30 + 30 + 30 + 25 + 50 + 50 + 30);
    // Classement is indexed by rank and holds player numbers: Bob with 245 comes before Ann with
    // 100.
    ClasseJoueurs(e);
    EXPECT_EQ(e.Classement[1], 2);
    EXPECT_EQ(e.Classement[2], 1);
    EXPECT_FALSE(MeriteFelicitations(e)); // 245
}

// PointsPrevus must announce what a click on the same row would add, and nullopt where the click
// would write nothing. A 0 is a real answer: the cell can be filled but earns no points, as with
// no 1 among the dice for As.
TEST(Tour, LesPointsPrevusSontCeQueLeClicEcrirait) {
    struct Cas {
        const char *quoi;
        std::array<int, 5> des;
        int ligne;
        std::uint8_t lancer;
        std::int32_t yam, bonus, full; // the cells before: Yam, bonus, Full of player 1
        std::optional<std::int32_t> points;
    } cas[] = {
        {"un full", {2, 2, 2, 5, 5}, LigneFull, 2, CaseVide, CaseVide, CaseVide, 25},
        {"un brelan", {2, 2, 2, 5, 5}, LigneBrelan, 3, CaseVide, CaseVide, CaseVide, 16},
        {"rien ne convient", {2, 2, 2, 5, 5}, LigneAs, 4, CaseVide, CaseVide, CaseVide, 0},
        {"la case remplie", {2, 2, 2, 5, 5}, LigneFull, 2, CaseVide, CaseVide, 25, std::nullopt},
        {"le tour marqué",
         {2, 2, 2, 5, 5},
         LigneFull,
         5,
         CaseVide,
         CaseVide,
         CaseVide,
         std::nullopt},
        {"hors de la feuille",
         {2, 2, 2, 5, 5},
         LigneBonus,
         2,
         CaseVide,
         CaseVide,
         CaseVide,
         std::nullopt},
        {"un second yam", {4, 4, 4, 4, 4}, LigneYam, 2, 50, CaseVide, CaseVide, 50},
        {"un second yam sur le bonus du haut", {4, 4, 4, 4, 4}, LigneYam, 2, 50, 30, CaseVide, 50},
        {"un troisième yam", {4, 4, 4, 4, 4}, LigneYam, 2, 50, 50, CaseVide, std::nullopt},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Partie({"Ann", "Bob"});
        Jette(e, c.des);
        e.NumLancer = c.lancer;
        e.Scores[LigneYam][1] = c.yam;
        e.Scores[LigneBonus][1] = c.bonus;
        e.Scores[LigneFull][1] = c.full;
        // The copy has two uses: it proves that asking for the points changes nothing in the game,
        // and it keeps the old cell values for the difference taken after the click.
        const TEtatJeu avant = e;
        EXPECT_EQ(PointsPrevus(e, c.ligne), c.points) << c.quoi;
        EXPECT_EQ(e, avant) << c.quoi;
        // The click then writes just that on the row it writes.
        const TClicFeuille clic = ClicSurFeuille(e, c.ligne);
        EXPECT_EQ(clic.Marque.CaseRemplie, c.points.has_value()) << c.quoi;
        // Both conditions are tested again because a failed EXPECT_EQ does not stop the test, and
        // an empty points must not be read below.
        if (c.points && clic.Marque.CaseRemplie) {
            // The row written can differ from the row clicked: a second YAM is clicked on Yam but
            // its points go to the bonus.
            const auto l = static_cast<std::size_t>(clic.Marque.LigneEcrite);
            // The marker of an empty cell counts as 0 here so that the difference is the points
            // alone. For a second YAM over a bonus of 30, the cell ends at 80 and 80 - 30 gives
            // the 50 announced.
            const std::int32_t ancien = avant.Scores[l][1] == CaseVide ? 0 : avant.Scores[l][1];
            EXPECT_EQ(e.Scores[l][1] - ancien, *c.points) << c.quoi;
        }
    }
}
