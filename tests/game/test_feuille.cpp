// A new sheet: the record column kept against the game just played, every other column emptied.
#include "Feuille.h"
#include "Tour.h"
#include "Hasard.h"
#include "Regles.h"
#include "Tapis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Colonne = std::array<std::int32_t, 14>;

// Every cell of every column written, so that a cell left alone shows.
TEtatJeu Partie(const std::vector<std::string> &noms) {
    TEtatJeu e;
    e.NbJoueurs = static_cast<std::uint8_t>(noms.size());
    for (std::size_t j = 1; j <= noms.size(); ++j)
        e.Joueurs[j] = noms[j - 1];
    for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
        for (std::size_t r = 1; r <= 14; ++r)
            e.Scores[r][j] = static_cast<std::int32_t>(j);
        e.Totaux[j] = static_cast<std::int32_t>(14 * j);
    }
    e.NumTour = 14;
    return e;
}

void Ecrit(TEtatJeu &e, std::size_t j, const Colonne &c) {
    for (std::size_t r = 1; r <= 14; ++r)
        e.Scores[r][j] = c[r - 1];
    CalculeTotaux(e, static_cast<int>(j));
}

Colonne Lit(const TEtatJeu &e, std::size_t j) {
    Colonne c{};
    for (std::size_t r = 1; r <= 14; ++r)
        c[r - 1] = e.Scores[r][j];
    return c;
}

constexpr Colonne Vide = {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999};
// 63 above, 187 below, bonus 30: 280.
constexpr Colonne Record = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 50, 22, 30};
// Empty cells and no bonus: 5 + 10 + 25 = 40.
constexpr Colonne Modeste = {999, 5, 999, 999, 10, 999, 999, 999, 25, 999, 999, 999, 999, 999};
// 280 as well, by another road.
constexpr Colonne Egal = {5, 10, 15, 20, 25, 30, 30, 0, 25, 30, 40, 0, 20, 30};
// More than the record, with an empty cell and an empty bonus row.
constexpr Colonne Meilleur = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 999, 999};

} // namespace

TEST(NouvelleFeuille, LeRecordGardeLeMeilleurDesDeuxJeux) {
    struct Cas {
        const char *trace;
        Colonne joueur, record;
        Colonne recordApres;
    } cas[] = {
        {"moins que le record", Modeste, Record, Record},
        {"égalité: le record reste", Egal, Record, Record},
        {"plus: la colonne entière, cases vides et bonus compris", Meilleur, Record, Meilleur},
        {"un record vide contre un jeu à zéro: égalité",
         {0, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
         Vide,
         Vide},
        {"un record vide battu", Modeste, Vide, Modeste},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.trace);
        TEtatJeu e = Partie({"Paul", "TOP"});
        Ecrit(e, 1, c.joueur);
        Ecrit(e, 2, c.record);
        const std::int32_t totalJoueur = e.Totaux[1];
        EXPECT_TRUE(NouvelleFeuille(e, false));
        EXPECT_EQ(Lit(e, 2), c.recordApres);
        EXPECT_EQ(Lit(e, 1), Vide);
        // The old total stays until player 1 scores again; the record's is its column's.
        EXPECT_EQ(e.Totaux[1], totalJoueur);
        TEtatJeu attendu = e;
        CalculeTotaux(attendu, 2);
        EXPECT_EQ(e.Totaux[2], attendu.Totaux[2]);
        EXPECT_EQ(e.NumTour, 1);
    }
}

TEST(NouvelleFeuille, SansColonneDeRecordToutRepartAZero) {
    struct Cas {
        const char *trace;
        std::vector<std::string> noms;
        bool redessine;
    } cas[] = {
        {"nouvelle partie du dialogue", {"Paul", "TOP"}, true},
        {"trois joueurs", {"Ann", "Bob", "YAM"}, false},
        {"TOP ailleurs qu'en deuxième", {"Ann", "Bob", "TOP"}, false},
        {"top en minuscules n'est pas le record", {"Paul", "top"}, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.trace);
        TEtatJeu e = Partie(c.noms);
        EXPECT_FALSE(NouvelleFeuille(e, c.redessine));
        for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
            EXPECT_EQ(Lit(e, j), Vide) << "colonne " << j;
            EXPECT_EQ(e.Totaux[j], 0) << "colonne " << j;
        }
        EXPECT_EQ(e.NumTour, 1);
    }
}

TEST(NouvelleFeuille, UnTOPParmiPlusieursNomsNeGardeQueLesColonnesDeRecord) {
    // Column 2 is the record; Bob and Eve are players and start empty; the second
    // "TOP" is a record column too and keeps what it holds.
    TEtatJeu e = Partie({"Ann", "TOP", "Bob", "TOP", "Eve"});
    Ecrit(e, 1, Modeste);
    Ecrit(e, 2, Record);
    EXPECT_TRUE(NouvelleFeuille(e, false));
    EXPECT_EQ(Lit(e, 1), Vide);
    EXPECT_EQ(Lit(e, 2), Record);
    EXPECT_EQ(Lit(e, 3), Vide);
    EXPECT_EQ(e.Totaux[3], 0);
    Colonne quatre{};
    quatre.fill(4);
    EXPECT_EQ(Lit(e, 4), quatre);
    EXPECT_EQ(Lit(e, 5), Vide);
    // Columns beyond the roster hold nothing of an old game either.
    for (std::size_t j = 6; j <= MaxJoueurs; ++j)
        EXPECT_EQ(Lit(e, j), Vide) << "colonne " << j;
}

// The new game the dialog asks for, in the middle of a game: nothing of the old one stays,
// whoever played and however the dice lay, and the computer's thresholds are drawn anew.
TEST(NouvelleFeuille, LaNouvellePartieDuDialogueRepartDeRien) {
    const struct {
        const char *ligne;
        int colonnes;
    } cas[] = {{"Paul", 2}, {"Paul,Anne,YAM", 3}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        TEtatJeu e = Partie({"Paul", "TOP"});
        e.ListeEngages = c.ligne;
        e.JoueurCourant = 2;
        e.NumLancer = 2;
        e.DesEnJeu = 3;
        e.DeDeCote[1] = e.DeDeCote[4] = 1;
        e.VisageAffiche = 5;
        HasardFixe hasard({4, 3, 3});
        CommenceNouvellePartie(e, hasard);
        EXPECT_EQ(e.NbJoueurs, c.colonnes);
        EXPECT_EQ(e.JoueurCourant, 1);
        EXPECT_EQ(e.NumTour, 1);
        EXPECT_EQ(e.DesEnJeu, 5);
        EXPECT_EQ(e.VisageAffiche, 0);
        for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
            EXPECT_EQ(Lit(e, j), Vide) << "colonne " << j;
            EXPECT_EQ(e.Totaux[j], 0) << "colonne " << j;
        }
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(e.DeDeCote[i], 0) << "dé " << i;
        EXPECT_EQ(DesSurTapis(e).size(), 5u);
        EXPECT_EQ(e.SeuilSomme, 22);
        EXPECT_EQ(e.TourSeuilBas, 6);
        EXPECT_EQ(e.TourSeuilHaut, 11);
    }
}
