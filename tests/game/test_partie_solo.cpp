// The solo game of the lab: its turns follow the computer's, throw by throw, on scripted dice.
#include "PartieSolo.h"

#include "PartieEnMemoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace {

// Random(n) from a script of faces 1..6; a script that runs out is a test fault.
struct TScript {
    std::vector<int> faces;
    std::size_t lus = 0;
    int constante = 0; // when set, every draw gives this (capped to n)
    int operator()(int n) {
        if (constante)
            return std::min(constante, n) - 1;
        if (n != 6 || lus >= faces.size())
            throw std::out_of_range("tirage hors du script");
        return faces[lus++] - 1;
    }
};

TEtatJeu ColonneOrdi(std::initializer_list<int> libres, int tour) {
    return PartieEnMemoire({"YAM", "TOP"}).Libres(1, libres).Tour(tour).Seuils(20, 4, 9);
}

} // namespace

TEST(PartieSolo, SeulsLesDesSurLeTapisSontRelances) {
    TEtatJeu e = ColonneOrdi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1);
    TScript s{{6, 2, 6, 6, 6, /* die 2 alone */ 6}};
    const TClicFeuille c = JoueTour(e, s);
    EXPECT_EQ(s.lus, 6u);
    EXPECT_TRUE(c.Marque.CaseRemplie);
    EXPECT_EQ(c.Ligne, LigneYam);
    EXPECT_EQ(e.Scores[LigneYam][1], 50);
    EXPECT_EQ(e.NumLancer, 5);
}

// Four twos late with the Brelan free: the strategy wants die 1 thrown, but die 1 is
// already aside and its twin, die 2, lies on the mat. They trade wishes, as the
// computer does to save a move: die 2 is the one thrown.
TEST(PartieSolo, LesJumeauxEchangentLeursVoeux) {
    TEtatJeu e = ColonneOrdi({7, 9, 13}, 11);
    TScript s{{2, 1, 3, 2, 2, /* dice 2, 3 */ 2, 6, /* dice 2, 3 */ 5, 2}};
    JoueTour(e, s);
    EXPECT_EQ(s.lus, 9u);
    EXPECT_EQ(e.Des[1].Valeur, 2);
    EXPECT_EQ(e.Des[2].Valeur, 5);
    EXPECT_EQ(e.Scores[LigneBrelan][1], 13);
}

// Fives on every throw: a Yam, then a second one and its extra turn, then the rows
// as the rules give them; fourteen turns in thirteen rounds.
TEST(PartieSolo, UnePartieEntiereAvecUnSecondYam) {
    TEtatJeu e;
    TScript s;
    s.constante = 5;
    const TBilanPartie b = JouePartieSolo(e, s);
    EXPECT_EQ(e.SeuilSomme, 22);
    EXPECT_EQ(e.TourSeuilBas, 6);
    EXPECT_EQ(e.TourSeuilHaut, 11);
    // The game ends as the window's does: round 14, player 1 to throw, the record skipped.
    EXPECT_EQ(e.NumTour, 14);
    EXPECT_EQ(e.JoueurCourant, 1);
    EXPECT_EQ(e.NumLancer, 5);
    for (std::size_t k = 1; k <= 13; ++k)
        EXPECT_NE(e.Scores[k][1], CaseVide) << k;
    EXPECT_EQ(e.Scores[LigneBonus][1], 50);
    EXPECT_EQ(e.Scores[LigneTotal1][1], 25);
    EXPECT_EQ(e.Scores[LigneTotal2][1], 150);
    EXPECT_EQ(b.Total, 225);
    EXPECT_TRUE(b.Yam);
    EXPECT_TRUE(b.SecondYam);
    EXPECT_FALSE(b.BonusHaut);
}

TEST(PartieSolo, LaPartieSuivanteRepartDUneFeuilleVide) {
    TEtatJeu e;
    TScript s;
    s.constante = 5;
    JouePartieSolo(e, s);
    s.constante = 2; // twos only now
    const TBilanPartie b = JouePartieSolo(e, s);
    EXPECT_EQ(e.Scores[5][1], 0);
    EXPECT_EQ(b.Total, e.Totaux[1]);
    EXPECT_TRUE(b.SecondYam);
}

// The solo game runs the computer's steps as the window's heartbeat does: a column that is not
// the computer's is not played.
TEST(PartieSolo, SeuleLaColonneDeLOrdinateurJoue) {
    TEtatJeu e = ColonneOrdi({1, 2, 3}, 11);
    e.Joueurs[1] = "XXX";
    TScript s;
    s.constante = 4;
    EXPECT_THROW(JoueTour(e, s), std::logic_error);
}
