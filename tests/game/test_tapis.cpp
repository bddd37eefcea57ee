// The mat grid: blocks found from any cell, clicks on the mat and the tray, gathering the dice.
#include "Tapis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A die lying on the mat (droite 6) or its kept place (droite 7), as a throw leaves it.
void Pose(TEtatJeu &e, TCase a, int n, std::uint8_t droite = CaseSurTapis, int pose = 2) {
    EcritBloc(e, a, n, droite, pose);
}

// The window coordinates of a pixel of the drawing surface.
int FenetreX(int x) { return x + BordX; }
int FenetreY(int y) { return y + BordY; }

std::string Trace(TCase k) {
    return "(" + std::to_string(k.Colonne) + ", " + std::to_string(k.Ligne) + ")";
}

} // namespace

TEST(Tapis, LAncreSeTrouveDepuisChacuneDesQuatreCases) {
    for (const TCase a : {TCase{1, 1}, TCase{5, 3}, TCase{12, 9}, TCase{29, 9}})
        for (const std::uint8_t droite : {CaseSurTapis, CaseGardee})
            for (const int pose : {1, 2, 7}) {
                TEtatJeu e;
                Pose(e, a, 4, droite, pose);
                const TCase cellules[] = {a,
                                          {a.Colonne, a.Ligne + 1},
                                          {a.Colonne - 1, a.Ligne},
                                          {a.Colonne - 1, a.Ligne + 1}};
                for (const TCase k : cellules)
                    EXPECT_EQ(AncreDuBloc(e, k), a)
                        << "bloc " << Trace(a) << " droite " << int(droite) << " pose " << pose
                        << ", cellule " << Trace(k);
                EXPECT_EQ(AncreDuBloc(e, {a.Colonne + 1, a.Ligne}), std::nullopt);
            }
}

TEST(Tapis, UnClicSurNImportQuelPixelDuDePrendCeDe) {
    // Every pixel of the picture but its top row, which the caption's 23 pixels put in the
    // cell above; kept places answer nothing, whichever pixel.
    for (const TCase a : {TCase{1, 1}, TCase{4, 5}, TCase{11, 9}, TCase{15, 8}}) {
        TEtatJeu e;
        Pose(e, a, 3);
        Pose(e, {a.Colonne, a.Ligne == 1 ? 8 : 1}, 5, CaseGardee);
        for (int x = XDe(a.Colonne); x < XDe(a.Colonne) + 45; ++x)
            for (int y = YDe(a.Ligne) + 1; y < YDe(a.Ligne) + 41; ++y) {
                const auto de = DeSousPointeur(e, FenetreX(x), FenetreY(y));
                ASSERT_TRUE(de) << Trace(a) << " pixel " << x << ", " << y;
                EXPECT_EQ(*de, (TDeSurTapis{3, a})) << Trace(a) << " pixel " << x << ", " << y;
            }
        const TCase gardee{a.Colonne, a.Ligne == 1 ? 8 : 1};
        for (int x = XDe(gardee.Colonne); x < XDe(gardee.Colonne) + 45; ++x)
            for (int y = YDe(gardee.Ligne) + 1; y < YDe(gardee.Ligne) + 41; ++y)
                ASSERT_EQ(DeSousPointeur(e, FenetreX(x), FenetreY(y)), std::nullopt)
                    << "place gardée " << Trace(gardee) << " pixel " << x << ", " << y;
    }
}

TEST(Tapis, UnClicHorsDesDesNeTrouveRien) {
    TEtatJeu e;
    Pose(e, {3, 4}, 1);
    // free cells around the die, and the edges of the grid
    for (const auto &[x, y] : {std::pair{FenetreX(XDe(3) - 5), FenetreY(YDe(4) + 10)},
                               {FenetreX(XDe(3) + 50), FenetreY(YDe(4) + 10)},
                               {FenetreX(XDe(3) + 10), FenetreY(YDe(4) + 50)},
                               {526, 26},
                               {527, 100},
                               {600, 100},
                               {100, 283},
                               {300, 0},
                               {300, -50}})
        EXPECT_EQ(DeSousPointeur(e, x, y), std::nullopt) << x << ", " << y;
}

TEST(Tapis, UnClicHorsDUnBlocEntierNeSortJamaisDeLaGrille) {
    // Cells the game never leaves alone: a lower cell in row 0, an upper right in the last column.
    TEtatJeu e;
    e.Case(2, 0) = 3;
    e.Case(30, 5) = CaseSurTapis;
    e.Case(0, 7) = CaseAncre;
    EXPECT_EQ(AncreDuBloc(e, {2, 0}), std::nullopt);
    EXPECT_EQ(AncreDuBloc(e, {30, 5}), std::nullopt);
    EXPECT_EQ(AncreDuBloc(e, {0, 7}), std::nullopt);
    EXPECT_EQ(AncreDuBloc(e, {31, 0}), std::nullopt);
    EXPECT_EQ(AncreDuBloc(e, {0, 11}), std::nullopt);
}

TEST(Tapis, UnDeMisDeCotePuisRemisRetrouveSaPlace) {
    TEtatJeu e;
    e.DesEnJeu = 5;
    Pose(e, {6, 2}, 2, CaseSurTapis, 2);
    Pose(e, {9, 6}, 5, CaseSurTapis, 1);
    const auto de = DeSousPointeur(e, FenetreX(XDe(6) + 30), FenetreY(YDe(2) + 30));
    ASSERT_EQ(de, (TDeSurTapis{2, {6, 2}}));

    MetDeCote(e, *de);
    EXPECT_EQ(e.DeDeCote[2], 1);
    EXPECT_EQ(e.DesEnJeu, 4);
    EXPECT_EQ(e.Case(5, 2), CaseGardee);
    EXPECT_EQ(DeSousPointeur(e, FenetreX(XDe(6) + 30), FenetreY(YDe(2) + 30)), std::nullopt);

    ASSERT_EQ(BlocDuDe(e, 2), (TCase{6, 2}));
    RemetSurTapis(e, {2, {6, 2}});
    EXPECT_EQ(e.DeDeCote[2], 0);
    EXPECT_EQ(e.DesEnJeu, 5);
    EXPECT_EQ(e.Case(5, 2), CaseSurTapis);
    EXPECT_EQ(e.Case(5, 3), CasePose + 2) << "the lower right keeps the pose";
    EXPECT_EQ(BlocDuDe(e, 5), (TCase{9, 6}));
    EXPECT_EQ(BlocDuDe(e, 4), std::nullopt);
}

// However often a die is clicked, it goes aside once and comes back once, and the count of
// dice in play stays within 0..5.
TEST(Tapis, UnDeNePartEtNeRevientQuUneFois) {
    TEtatJeu e;
    e.DesEnJeu = 1;
    Pose(e, {6, 2}, 2, CaseSurTapis, 1);
    const TDeSurTapis de{2, {6, 2}};
    EXPECT_TRUE(MetDeCote(e, de));
    EXPECT_FALSE(MetDeCote(e, de));
    EXPECT_EQ(e.DesEnJeu, 0);
    EXPECT_EQ(e.DeDeCote[2], 1);
    // No die left in play: another die cannot go aside, whatever the grid says.
    Pose(e, {9, 6}, 5, CaseSurTapis, 1);
    EXPECT_FALSE(MetDeCote(e, {5, {9, 6}}));
    EXPECT_EQ(e.DeDeCote[5], 0);
    EXPECT_EQ(e.DesEnJeu, 0);

    EXPECT_TRUE(RemetSurTapis(e, de));
    EXPECT_FALSE(RemetSurTapis(e, de));
    EXPECT_EQ(e.DesEnJeu, 1);
    e.DesEnJeu = 5;
    e.DeDeCote[4] = 1;
    EXPECT_FALSE(RemetSurTapis(e, {4, {12, 2}}));
    EXPECT_EQ(e.DesEnJeu, 5);
}

TEST(Tapis, LesPlacesDuBacEtLeursBords) {
    struct Cas {
        int x, y;
        std::optional<int> place;
    } cas[] = {
        {337, 283, 1},  {373, 300, 1},  {374, 300, 2},  {410, 321, 2}, {411, 290, 3},
        {448, 290, 4},  {484, 290, 4},  {485, 290, 5},  {521, 321, 5}, {522, 300, {}},
        {336, 300, {}}, {400, 282, {}}, {400, 322, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(PlaceDuBac(c.x, c.y), c.place) << c.x << ", " << c.y;
}

TEST(Tapis, LaZoneDuTapisCommenceOuFinitLaFeuille) {
    for (int n = 1; n <= 8; ++n) {
        const int gauche = GaucheTapis(n);
        EXPECT_FALSE(DansZoneTapis(n, gauche - 1, 100)) << n;
        EXPECT_TRUE(DansZoneTapis(n, gauche, 100)) << n;
        EXPECT_TRUE(DansZoneTapis(n, 526, 26)) << n;
        EXPECT_TRUE(DansZoneTapis(n, 526, 283)) << n;
        EXPECT_FALSE(DansZoneTapis(n, 527, 100)) << n;
        EXPECT_FALSE(DansZoneTapis(n, 400, 25)) << n;
        EXPECT_FALSE(DansZoneTapis(n, 400, 284)) << n;
    }
}

TEST(Tapis, RangeDesRassembleLesCinqDesDansLOrdreOuIlsSontTrouves) {
    TEtatJeu e;
    // Kept places too, and blocks in columns 3 to 5 under the formation's own places.
    Pose(e, {3, 4}, 2, CaseGardee);
    Pose(e, {4, 9}, 5);
    Pose(e, {5, 2}, 1, CaseSurTapis, 7);
    Pose(e, {10, 6}, 3);
    Pose(e, {2, 1}, 4, CaseGardee);
    RangeDes(e);

    // Found by column, then from the bottom row up: 4, 2, 5, 1, 3.
    TEtatJeu attendu;
    const int ordre[] = {4, 2, 5, 1, 3};
    for (std::size_t k = 0; k < 5; ++k)
        Pose(attendu, FormationRange[k], ordre[k], CaseSurTapis, 1);
    EXPECT_EQ(e.Tapis, attendu.Tapis);

    // On screen: three dice at x = 454 and two between them at x = 406.
    for (std::size_t k = 0; k < 5; ++k) {
        const int xs[] = {454, 454, 454, 406, 406}, ys[] = {216, 168, 120, 192, 144};
        EXPECT_EQ(XDe(FormationRange[k].Colonne), xs[k]);
        EXPECT_EQ(YDe(FormationRange[k].Ligne), ys[k]);
    }

    // Gathered dice gather again in place.
    RangeDes(e);
    EXPECT_EQ(e.Tapis, attendu.Tapis);
}

// A new play folder's dice lie in the tray with no block: gathered, they are on the mat too,
// after the dice that had one.
TEST(Tapis, RangeDesPoseAussiLesDesQuiNAvaientPasDeBloc) {
    for (const bool unBloc : {false, true}) {
        SCOPED_TRACE(unBloc);
        TEtatJeu e;
        if (unBloc)
            Pose(e, {8, 3}, 4);
        RangeDes(e);
        TEtatJeu attendu;
        const int ordre[2][5] = {{1, 2, 3, 4, 5}, {4, 1, 2, 3, 5}};
        for (std::size_t k = 0; k < 5; ++k)
            Pose(attendu, FormationRange[k], ordre[unBloc][k], CaseSurTapis, 1);
        EXPECT_EQ(e.Tapis, attendu.Tapis);
    }
}

TEST(Tapis, LesDesADessinerLigneParLigneSansLesPlacesGardees) {
    TEtatJeu e;
    Pose(e, {8, 5}, 1);
    Pose(e, {4, 5}, 2);
    Pose(e, {6, 1}, 3, CaseGardee);
    Pose(e, {12, 2}, 4);
    Pose(e, {2, 8}, 5);
    const std::vector<TDeSurTapis> attendus = {{4, {12, 2}}, {2, {4, 5}}, {1, {8, 5}}, {5, {2, 8}}};
    EXPECT_EQ(DesSurTapis(e), attendus);
}
