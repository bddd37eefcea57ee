// The ranking of a finished game, the places that show a name, the praise of the winner.
#include "Palmares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a finished game from plain lists: item b - 1 of each list goes to column b, as the
// state's tables count from 1. Both lists must have the same length, at most eight. A TOP column
// counts in NbJoueurs like a player's.
TEtatJeu Fin(const std::vector<std::string> &noms, const std::vector<std::int32_t> &totaux) {
    TEtatJeu e;
    e.NbJoueurs = static_cast<std::uint8_t>(noms.size());
    for (std::size_t b = 1; b <= noms.size(); ++b) {
        e.Joueurs[b] = noms[b - 1];
        e.Totaux[b] = totaux[b - 1];
    }
    return e;
}

// Copies the whole ranking, zeros included, into plain ints, so one comparison checks all eight
// places and a failure prints numbers.
std::vector<int> Places(const TEtatJeu &e) {
    std::vector<int> p;
    for (const auto j : e.Classement)
        p.push_back(j);
    return p;
}

} // namespace

// Each entry of the expected ranking is a column number, not a total. For the eight players, the
// 9s of columns 2, 4 and 6 come first in column order, then the 5s of 1, 3 and 8, then column 7
// with 1. Column 5 scored 0, so it still takes place 8 but shows no name there.
TEST(Palmares, ClassementParTotalDecroissant) {
    struct Cas {
        const char *quoi;
        std::vector<std::string> noms;
        std::vector<std::int32_t> totaux;
        std::vector<int> classement; // all eight places, 0 beyond the players
        std::vector<bool> avecNom;   // places 1..8 that show a name and a total
    } cas[] = {
        {"ties keep the column order",
         {"A", "B", "C"},
         {150, 210, 150},
         {2, 1, 3, 0, 0, 0, 0, 0},
         {true, true, true, false, false, false, false, false}},
        {"solo under its record",
         {"Paul", "TOP"},
         {230, 250},
         {2, 1, 0, 0, 0, 0, 0, 0},
         {true, true, false, false, false, false, false, false}},
        {"solo without a record",
         {"Paul", "TOP"},
         {230, 0},
         {1, 2, 0, 0, 0, 0, 0, 0},
         {true, false, false, false, false, false, false, false}},
        {"all equal",
         {"A", "B", "C", "D"},
         {100, 100, 100, 100},
         {1, 2, 3, 4, 0, 0, 0, 0},
         {true, true, true, true, false, false, false, false}},
        {"nobody scored",
         {"YAM", "TOP"},
         {0, 0},
         {1, 2, 0, 0, 0, 0, 0, 0},
         {false, false, false, false, false, false, false, false}},
        {"eight players",
         {"a", "b", "c", "d", "e", "f", "g", "h"},
         {5, 9, 5, 9, 0, 9, 1, 5},
         {2, 4, 6, 1, 3, 8, 7, 5},
         {true, true, true, true, true, true, true, false}},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Fin(c.noms, c.totaux);
        // Without this filler, a ranking that wrote just the players' places would pass unnoticed;
        // with two players, places 3 to 8 would then read 7 instead of 0.
        e.Classement.remplir(7); // a longer game's ranking before this one
        ClasseJoueurs(e);
        EXPECT_EQ(Places(e), c.classement) << c.quoi;
        for (int place = 1; place <= 8; ++place)
            EXPECT_EQ(PlaceAvecNom(e, place), c.avecNom[static_cast<std::size_t>(place - 1)])
                << c.quoi << " place " << place;
    }
}

// The winner's total decides, whichever column it is in: 299 is not enough and 300 is, and 412 in
// column 2 counts as well.
TEST(Palmares, FelicitationsDuVainqueur) {
    struct Cas {
        std::vector<std::string> noms;
        std::vector<std::int32_t> totaux;
        bool felicite;
    } cas[] = {
        {{"Ann", "Bob"}, {300, 120}, true},
        {{"Ann", "Bob"}, {299, 120}, false},
        {{"Ann", "Bob"}, {120, 412}, true},
        {{"YAM", "Bob"}, {305, 120}, true},
        {{"Paul", "TOP"}, {250, 320}, false}, // an old record at the head is never praised
        {{"Paul", "TOP"}, {330, 320}, true},
        {{"TOP", "TOP"}, {310, 0}, false}, // never a column named TOP
    };
    for (const auto &c : cas) {
        TEtatJeu e = Fin(c.noms, c.totaux);
        // Fin leaves the ranking unset, so it has to be computed before asking who is at its head.
        ClasseJoueurs(e);
        EXPECT_EQ(MeriteFelicitations(e), c.felicite) << c.noms[0] << " " << c.totaux[0];
    }
}

// Both fields start away from their expected values, so the test fails if either is left
// untouched.
TEST(Palmares, ApresLePalmaresLOrdinateurRepartDuLancer) {
    TEtatJeu e;
    e.EtapeOrdi = 5;
    e.JeuAuto = true;
    ApresPalmares(e);
    EXPECT_EQ(e.EtapeOrdi, 1);
    EXPECT_FALSE(e.JeuAuto);
}
