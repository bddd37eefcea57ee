// The computer's pointer: the glide's path pass by pass, its stop band and limit, its targets.
#include "Glisse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

void PrintTo(const TPointFenetre &p, std::ostream *o) { *o << '(' << p.X << ", " << p.Y << ')'; }

namespace {

using Chemin = std::vector<TPointFenetre>;

// One pixel a pass on each axis that is not there yet, from beside `depart` to `fin`:
// a glide along one axis or at 45 degrees.
Chemin Segment(TPointFenetre depart, TPointFenetre fin) {
    Chemin c;
    for (TPointFenetre p = depart; p != fin;) {
        p.X += (fin.X > p.X) - (fin.X < p.X);
        p.Y += (fin.Y > p.Y) - (fin.Y < p.Y);
        c.push_back(p);
    }
    return c;
}

TEST(Glisse, CheminsEntiers) {
    struct Cas {
        const char *quoi;
        TPointFenetre depart, cible;
        Chemin attendu;
    } cas[] = {
        // The stop band holds 500..504: from the left the pointer stops on the target,
        // from the right four pixels short of it.
        {"vers x = 500 par la gauche", {490, 341}, {500, 341}, Segment({490, 341}, {500, 341})},
        {"vers x = 500 par la droite", {510, 341}, {500, 341}, Segment({510, 341}, {504, 341})},
        {"vers y = 260 par le bas", {500, 280}, {500, 260}, Segment({500, 280}, {500, 264})},
        // Both bands are met at (5, -5): -9 / 5 is -1, whose band is -9..-5.
        {"diagonale, les deux pas à 64", {0, 0}, {9, -9}, Segment({0, 0}, {5, -5})},
        // Already there: one pass, and the pointer is put where it stands.
        {"départ sur la cible", {100, 100}, {100, 100}, {{100, 100}}},
        // Inside the band but off the target: still one pass, and it moves a pixel.
        {"départ dans la bande", {503, 341}, {500, 341}, {{502, 341}}},
        // The short axis moves 64·3/10 = 19 sixty-fourths a pass: its pixel comes every
        // fourth pass or so.
        {"pente 3/10",
         {0, 0},
         {10, 3},
         {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}},
        // Truncation toward zero: the same path mirrored, where rounding down would
        // have put every y one pixel lower from the first pass.
        {"pente 3/10 en négatif",
         {0, 0},
         {-10, -3},
         {{-1, 0},
          {-2, 0},
          {-3, 0},
          {-4, -1},
          {-5, -1},
          {-6, -1},
          {-7, -2},
          {-8, -2},
          {-9, -2},
          {-10, -2}}},
        // -3 / 5 is 0, so the band of x = -3 is -4..4: from the right the glide stops at 4,
        // from the left at -4, and neither ever reaches -3.
        {"cible négative par la droite", {10, 0}, {-3, 0}, Segment({10, 0}, {4, 0})},
        {"cible négative par la gauche", {-20, 0}, {-3, 0}, Segment({-20, 0}, {-4, 0})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CheminGlisse(c.depart, c.cible), c.attendu) << c.quoi;
}

// A glide that cannot reach its band stops after 641 passes, wherever it is.
TEST(Glisse, ArretApres641Passes) {
    struct Cas {
        const char *quoi;
        TPointFenetre depart, cible, fin;
    } cas[] = {
        {"trop loin", {0, 0}, {1000, 0}, {641, 0}},
        {"trop loin vers le négatif", {0, 5}, {-1000, 5}, {-641, 5}},
        // 64·1/200 is 0: x never moves although its band is the next one.
        {"pas court nul", {4, 0}, {5, 200}, {4, 200}},
        // 2^32 - 1 pixels apart: 64-bit steps, and the short one is 0 again.
        {"bornes de 32 bits",
         {std::numeric_limits<std::int32_t>::max(), 0},
         {std::numeric_limits<std::int32_t>::min(), 1},
         {std::numeric_limits<std::int32_t>::max() - 641, 0}},
        {"coin à coin",
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
         {std::numeric_limits<std::int32_t>::min() + 641,
          std::numeric_limits<std::int32_t>::min() + 641}},
    };
    for (const auto &c : cas) {
        const Chemin chemin = CheminGlisse(c.depart, c.cible);
        ASSERT_EQ(chemin.size(), 641U) << c.quoi;
        EXPECT_EQ(chemin.back(), c.fin) << c.quoi;
    }
}

// The window asks between passes whether to go on: the glide stops where it is told to
// and answers the same points as a whole path would.
TEST(Glisse, PasseParPasse) {
    const Chemin entier = CheminGlisse({300, 100}, {500, 341});
    // y, the long axis, is in its band after 240 passes; x, at 53/64 pixel a pass, one
    // pass after the 241st.
    ASSERT_EQ(entier.size(), 242U);
    EXPECT_EQ(entier.back(), (TPointFenetre{500, 341}));

    TGlisse g({300, 100}, {500, 341});
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(g.Arretee());
        EXPECT_EQ(g.Passe(), entier[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(g.Passes(), 10);
    EXPECT_FALSE(g.Arretee());
}

TEST(Glisse, Cibles) {
    EXPECT_EQ(CibleGobelet, (TPointFenetre{500, 341}));
    EXPECT_EQ(CibleRepos, (TPointFenetre{500, 260}));
    EXPECT_EQ(CibleBac(1), (TPointFenetre{347, 294}));
    EXPECT_EQ(CibleBac(5), (TPointFenetre{495, 294}));
    EXPECT_EQ(CibleDe(1, 1), (TPointFenetre{503, 58}));
    EXPECT_EQ(CibleDe(8, 5), (TPointFenetre{335, 154}));
    // The cell's row is looked up in the sheet's table, four pixels below the row's y.
    EXPECT_EQ(CibleFeuille(1, 1), (TPointFenetre{97, 40}));
    EXPECT_EQ(CibleFeuille(13, 8), (TPointFenetre{300, 230}));
}

} // namespace
