// The game state's start values, default state, new game, and name storage.
#include "Etat.h"

#include <gtest/gtest.h>

// Zero here is not an empty sheet: an empty cell holds CaseVide, so a state fresh from its
// constructor reads as scored zeros.
TEST(Etat, ToutEstNulAvantLeDemarrage) {
    const TEtatJeu e;
    EXPECT_EQ(e.NbJoueurs, 0);
    EXPECT_EQ(e.Scores[14][8], 0);
    EXPECT_EQ(e.Des[5].Valeur, 0);
    EXPECT_FALSE(e.ModeQuitter);
    EXPECT_TRUE(e.Joueurs[1].empty());
}

// The fields are dirtied after EtatParDefaut so that one NouvellePartie leaves alone would show.
TEST(Etat, NouvellePartieVideLaFeuilleEtLePlateau) {
    TEtatJeu e;
    EtatParDefaut(e);
    e.Scores[3][2] = 9;
    e.Totaux[2] = 40;
    e.JeuAuto = true;
    e.VisageAffiche = 3;
    NouvellePartie(e);
    // Indexes start at 1, and all eight columns are checked, whatever the number of players.
    for (std::size_t r = 1; r <= 14; ++r)
        for (std::size_t j = 1; j <= 8; ++j)
            EXPECT_EQ(e.Scores[r][j], CaseVide) << r << "," << j;
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(e.DeDeCote[i], 0);
    EXPECT_EQ(e.Totaux[2], 0);
    EXPECT_EQ(e.NumTour, 1);
    EXPECT_EQ(e.JoueurCourant, 1);
    EXPECT_EQ(e.NumLancer, 1);
    EXPECT_EQ(e.EtapeOrdi, 1);
    EXPECT_EQ(e.DesEnJeu, 5);
    EXPECT_FALSE(e.JeuAuto);
    EXPECT_EQ(e.VisageAffiche, 0);
}

// Assigning too long a text keeps its start without an error: 25 characters become 20, and 120
// become 90.
TEST(Etat, LesNomsSontCoupesALeurPlace) {
    TEtatJeu e;
    e.Joueurs[1] = std::string(25, 'a');
    e.ListeEngages = std::string(120, ',');
    EXPECT_EQ(e.Joueurs[1].size(), 20u);
    EXPECT_EQ(e.ListeEngages.size(), 90u);
}

// Cells lie column by column, eleven rows each, so column 2, row 3 is index 25.
TEST(Etat, LaCaseDuTapisSuitLOrdreDuFichier) {
    TEtatJeu e;
    e.Case(2, 3) = 17;
    EXPECT_EQ(e.Tapis[2 * 11 + 3], 17);
}

// A valid character that does not fit gives one '?' however many bytes it takes, four for the
// emoji, while two stray bytes give two. Literals are split before "e" and "b" because a hex
// escape would swallow those letters as digits.
TEST(Latin1, CeQueLatin1NePeutTenirDevientPointDInterrogation) {
    struct Cas {
        const char *utf8;
        const char *latin1;
    } cas[] = {
        {"Paul", "Paul"},
        {"Ren\xC3\xA9"
         "e",
         "Ren\xE9"
         "e"},                                 // é fits
        {"\xC3\xBF", "\xFF"},                  // ÿ is code 255
        {"Zo\xC3\xAB\xE2\x82\xAC", "Zo\xEB?"}, // the euro sign does not fit
        {"a\xF0\x9F\x8E\xB2"
         "b",
         "a?b"},            // a die emoji
        {"\xC3", "?"},      // cut in the middle
        {"\xFF\xFE", "??"}, // not UTF-8 at all
    };
    for (const auto &c : cas)
        EXPECT_EQ(VersLatin1(c.utf8), c.latin1) << c.utf8;
    EXPECT_EQ(DepuisLatin1("Ren\xE9"), "Ren\xC3\xA9");
}

TEST(Etat, UnNomSeCompareAuTexteEntier) {
    NomJoueur n = "YAM";
    EXPECT_TRUE(n == "YAM");
    EXPECT_FALSE(n == "YA");
    EXPECT_TRUE(n == std::string_view("YAM"));
}
