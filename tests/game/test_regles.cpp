// The scoring rules: row values, the scoring tests, both bonuses, the totals, a scored click.
#include "Regles.h"
#include "TextesJeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Des5 = std::array<int, 5>;

// Only the five values change; scores, totals and the current player stay, so a test can throw
// again in the middle of a game. The hand counts from 0 and the state from 1: d[0] goes to Des[1].
void PoseDes(TEtatJeu &e, const Des5 &d) {
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = d[i - 1];
}

TEtatJeu AvecDes(const Des5 &d) {
    TEtatJeu e;
    PoseDes(e, d);
    return e;
}

std::string Trace(const Des5 &d) {
    std::string s;
    for (int v : d)
        s += std::to_string(v);
    return s;
}

// A game of one player against the record column, every cell empty.
TEtatJeu FeuilleVide(const char *nom = "Paul") {
    // The current player is not set here, so the tests that read column 1 rely on player 1 being
    // current after NouvellePartie. Names and player count come after that call, which prepares
    // the sheet.
    TEtatJeu e;
    NouvellePartie(e);
    e.NbJoueurs = 2;
    e.Joueurs[1] = nom;
    e.Joueurs[2] = "TOP";
    return e;
}

} // namespace

// Expected values are worked out by hand, with row k at index k - 1. The throw 2,2,2,5,5 gives 6
// on the twos, 10 on the fives, 16 on the Brelan (all five dice added) and a flat 25 on the Full.
// Five of a kind counts as a Full too, and a large run also pays the small one.
TEST(Regles, ValeurDeChaqueLigne) {
    struct Cas {
        Des5 des;
        std::array<int, 13> valeurs; // As .. Chance
    } cas[] = {
        // As Deux Trois Quatre Cinq Six Brelan Carré Full Petite Grande Yam Chance
        {{3, 3, 3, 3, 3}, {0, 0, 15, 0, 0, 0, 15, 15, 25, 0, 0, 50, 15}},
        {{2, 2, 2, 5, 5}, {0, 6, 0, 0, 10, 0, 16, 0, 25, 0, 0, 0, 16}},
        {{5, 2, 5, 2, 2}, {0, 6, 0, 0, 10, 0, 16, 0, 25, 0, 0, 0, 16}},
        {{2, 2, 3, 3, 4}, {0, 4, 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 14}},
        {{6, 6, 6, 6, 1}, {1, 0, 0, 0, 0, 24, 25, 25, 0, 0, 0, 0, 25}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}},
        {{6, 5, 4, 3, 2}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
        {{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19}},
        {{2, 3, 4, 5, 5}, {0, 2, 3, 4, 10, 0, 0, 0, 0, 30, 0, 0, 19}},
        {{1, 2, 3, 5, 6}, {1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 17}},
        {{4, 4, 1, 4, 4}, {1, 0, 0, 16, 0, 0, 17, 17, 0, 0, 0, 0, 17}},
        {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30, 30, 30, 25, 0, 0, 50, 30}},
    };
    for (const auto &c : cas) {
        TEtatJeu e = AvecDes(c.des);
        for (int k = 1; k <= 13; ++k)
            EXPECT_EQ(ValeurLigne(e, k), c.valeurs[static_cast<std::size_t>(k - 1)])
                << Trace(c.des) << " ligne " << LignesFeuille[static_cast<std::size_t>(k)].Libelle;
    }
}

// The count must match exactly: five threes are neither three nor four of a kind here. Yet the
// same hand scores 15 on the Brelan and Carré rows, so a row value cannot rest on a single call
// with 3 or 4.
TEST(Regles, FaceRepeteeCompteExactementEtLaisseLesComptes) {
    TEtatJeu e = AvecDes({3, 3, 3, 3, 3});
    EXPECT_FALSE(FaceRepetee(e, 3));
    EXPECT_FALSE(FaceRepetee(e, 4));
    EXPECT_TRUE(FaceRepetee(e, 5));
    EXPECT_EQ(e.NbParFace[3], 5);

    // Every call starts its count afresh.
    PoseDes(e, {6, 1, 6, 4, 2});
    // The pair of sixes answers yes for 2. The threes must fall from 5 back to 0 in NbParFace,
    // which would fail if counts piled up from one call to the next.
    EXPECT_TRUE(FaceRepetee(e, 2));
    EXPECT_FALSE(FaceRepetee(e, 3));
    const std::array<int, 6> attendu{1, 1, 0, 1, 0, 2};
    for (std::size_t f = 1; f <= 6; ++f)
        EXPECT_EQ(e.NbParFace[f], attendu[f - 1]) << "face " << f;
}

// Every throw against the plain meaning: four (small) or five (large) faces in a row.
TEST(Regles, LesSuitesSurTousLesLancers) {
    // The number n is read in base 6, one digit per die, so each of the 7776 ordered throws comes
    // up once. For n = 7 the digits are 1,1,0,0,0 and the dice 2,2,1,1,1.
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
        Des5 d;
        int x = n;
        for (int &v : d) {
            v = x % 6 + 1;
            x /= 6;
        }
        // Marking faces as present drops repeats, so 2,3,4,5,5 still shows a run of four. The
        // array is indexed by the face itself, from 1 to 6.
        bool present[8] = {};
        for (int v : d)
            present[v] = true;
        int plusLongue = 0, courante = 0;
        for (int f = 1; f <= 6; ++f) {
            // A missing face resets the current run while the longest is kept: 1,2,3,5,6 counts 3,
            // drops to 0 at the four, then reaches 2, so the longest stays 3.
            courante = present[f] ? courante + 1 : 0;
            plusLongue = std::max(plusLongue, courante);
        }
        const TEtatJeu e = AvecDes(d);
        // A run of five satisfies the small test as well, hence "at least 4". Five dice cannot
        // show six different faces, so "exactly 5" covers every large run.
        ASSERT_EQ(PetiteSuite(e), plusLongue >= 4) << Trace(d);
        ASSERT_EQ(GrandeSuite(e), plusLongue == 5) << Trace(d);
        ASSERT_EQ(SommeDes(e), d[0] + d[1] + d[2] + d[3] + d[4]);
    }
}

// Rows are 14 apart, except for two gaps of 36: between rows 6 and 7, and between rows 13 and 14.
TEST(Regles, LaTableDesLignesSuitLaFeuille) {
    const std::array<int, 14> y{36, 50, 64, 78, 92, 106, 142, 156, 170, 184, 198, 212, 226, 262};
    for (std::size_t k = 1; k <= 14; ++k)
        EXPECT_EQ(LignesY[k], y[k - 1]) << k;
    EXPECT_STREQ(LignesFeuille[LigneCarre].Libelle, "Carré");
    // The bonus row has no Valeur, so code that goes through the table to score must stop at row
    // 13 or test for null.
    EXPECT_EQ(LignesFeuille[LigneBonus].Valeur, nullptr);
}

// The 3 counts in the upper total, the 20 and the Full's 25 make 45 in the lower one, and 48 is
// their sum. The bonus cell stays empty and adds nothing.
TEST(Regles, MarquerEcritLaValeurEtLesTotaux) {
    TEtatJeu e = FeuilleVide();
    PoseDes(e, {2, 2, 2, 5, 5});
    e.Scores[1][1] = 3;
    e.Scores[13][1] = 20;
    const TMarque m = MarqueLigne(e, LigneFull);
    EXPECT_TRUE(m.CaseRemplie);
    EXPECT_FALSE(m.TourEnPlus);
    EXPECT_EQ(m.LigneEcrite, LigneFull);
    EXPECT_EQ(m.Message, TMessage::Aucun);
    EXPECT_EQ(e.Scores[LigneFull][1], 25);
    EXPECT_EQ(e.Scores[LigneTotal1][1], 3);
    EXPECT_EQ(e.Scores[LigneTotal2][1], 45);
    EXPECT_EQ(e.Scores[LigneBonus][1], CaseVide);
    EXPECT_EQ(e.Totaux[1], 48);
}

// A scratched row holds 0, which differs from CaseVide and so counts as filled. A later YAM then
// earns no second-YAM bonus, since that needs 50 in the Yam row.
TEST(Regles, UneLigneQuiNeConvientPasEstRayeeAZero) {
    TEtatJeu e = FeuilleVide();
    PoseDes(e, {1, 2, 3, 5, 6});
    EXPECT_TRUE(MarqueLigne(e, LigneYam).CaseRemplie);
    EXPECT_EQ(e.Scores[LigneYam][1], 0);
    // Scratched, the row is no longer free, even for a YAM.
    PoseDes(e, {4, 4, 4, 4, 4});
    const TMarque m = MarqueLigne(e, LigneYam);
    EXPECT_FALSE(m.CaseRemplie);
    EXPECT_STREQ(TexteFrancais(m.Message), "Cliquez sur une case vide !");
    EXPECT_EQ(e.Scores[LigneBonus][1], CaseVide);
}

// The column comes from JoueurCourant alone; the neighbours on both sides must stay empty.
TEST(Regles, LeScoreVaAuJoueurCourantSeul) {
    TEtatJeu e = FeuilleVide();
    e.NbJoueurs = 3;
    e.Joueurs[2] = "Anne";
    e.Joueurs[3] = "Marc";
    e.JoueurCourant = 2;
    PoseDes(e, {6, 6, 6, 2, 1});
    MarqueLigne(e, LigneSix);
    EXPECT_EQ(e.Scores[LigneSix][2], 18);
    EXPECT_EQ(e.Totaux[2], 18);
    EXPECT_EQ(e.Scores[LigneSix][1], CaseVide);
    EXPECT_EQ(e.Scores[LigneSix][3], CaseVide);
    EXPECT_EQ(e.Totaux[1], 0);
}

TEST(Regles, UneCaseRemplieNeChangeRien) {
    TEtatJeu e = FeuilleVide();
    PoseDes(e, {6, 6, 6, 2, 1});
    e.Scores[LigneSix][1] = 12;
    e.Scores[LigneBrelan][1] = 0;
    // Totals are brought up to date before the copies are taken, so a difference found afterwards
    // can only come from MarqueLigne.
    CalculeTotaux(e, 1);
    const auto scores = e.Scores;
    const auto totaux = e.Totaux;
    for (int ligne : {LigneSix, LigneBrelan}) {
        const TMarque m = MarqueLigne(e, ligne);
        EXPECT_FALSE(m.CaseRemplie);
        EXPECT_FALSE(m.TourEnPlus);
        EXPECT_STREQ(TexteFrancais(m.Message), "Cliquez sur une case vide !");
    }
    EXPECT_EQ(e.Scores, scores);
    EXPECT_EQ(e.Totaux, totaux);
}

// Row 14 is the bonus, which a click cannot fill. Unlike a filled cell, a row outside 1..13 gives
// no message, and it must be turned away before it serves as an index into Scores.
TEST(Regles, HorsDesLignesRienNeSePasseNiNeSeDit) {
    TEtatJeu e = FeuilleVide();
    PoseDes(e, {6, 6, 6, 2, 1});
    const auto scores = e.Scores;
    for (int ligne : {0, 14, 15, 16, -1, 99}) {
        const TMarque m = MarqueLigne(e, ligne);
        EXPECT_FALSE(m.CaseRemplie) << ligne;
        EXPECT_EQ(m.Message, TMessage::Aucun) << ligne;
    }
    EXPECT_EQ(e.Scores, scores);
}

// The upper rows hold 42 or 43 before the sixes add 18: 60 earns nothing, 61 earns the bonus.
TEST(Regles, BonusDuHautAuDessusDeSoixante) {
    struct Cas {
        int As;
        std::int32_t bonusAvant, bonusApres;
        bool ecrit;
    } cas[] = {
        {3, CaseVide, CaseVide, false}, // 60
        {4, CaseVide, 30, true},        // 61
        {4, 30, 30, true},              // rewritten with the same value
        {4, 50, 80, true},              // the YAM bonus was there first
        {4, 80, 80, true},
        {3, 50, 50, false},
    };
    for (const auto &c : cas) {
        TEtatJeu e = FeuilleVide();
        e.Scores[1][1] = c.As;
        e.Scores[2][1] = 6;
        e.Scores[3][1] = 9;
        e.Scores[4][1] = 12;
        e.Scores[5][1] = 12;
        // One cell holds both bonuses: 30 for the upper rows, 50 for the second YAM, 80 for both.
        // Its value shows which are already in, so 50 grows to 80 but 80 does not grow again.
        e.Scores[LigneBonus][1] = c.bonusAvant;
        PoseDes(e, {6, 6, 1, 6, 2});
        const TMarque m = MarqueLigne(e, LigneSix);
        // The four fixed rows make 39, so 42 is their sum with 3 on the As row. With 4 there, 43 +
        // 18 = 61.
        const int haut = 42 + c.As - 3 + 18;
        EXPECT_EQ(e.Scores[LigneTotal1][1], haut);
        EXPECT_EQ(e.Scores[LigneBonus][1], c.bonusApres) << haut << " " << c.bonusAvant;
        // The flag tells that the bonus was earned by this click, not that the cell changed: 30
        // over 30 still sets it.
        EXPECT_EQ(m.BonusHautEcrit, c.ecrit) << haut << " " << c.bonusAvant;
        EXPECT_EQ(e.Totaux[1], haut + (c.bonusApres == CaseVide ? 0 : c.bonusApres));
    }
}

// A filled Yam row pays again only if it holds 50, the five dice match and the bonus cell does not
// yet include its 50. The column named YAM gets the extra turn without the message.
TEST(Regles, SecondYam) {
    struct Cas {
        std::int32_t yam, bonusAvant;
        Des5 des;
        const char *nom;
        bool ecrit;
        std::int32_t bonusApres;
        const char *message;
    } cas[] = {
        {50, CaseVide, {2, 2, 2, 2, 2}, "Paul", true, 50, "Vous gagnez un tour supplémentaire !"},
        {50, 30, {2, 2, 2, 2, 2}, "Paul", true, 80, "Vous gagnez un tour supplémentaire !"},
        {50, CaseVide, {6, 6, 6, 6, 6}, "YAM", true, 50, nullptr},
        {50, 50, {2, 2, 2, 2, 2}, "Paul", false, 50, "Cliquez sur une case vide !"}, // a third
        {50, 80, {2, 2, 2, 2, 2}, "YAM", false, 80, "Cliquez sur une case vide !"},
        {0, CaseVide, {2, 2, 2, 2, 2}, "Paul", false, CaseVide, "Cliquez sur une case vide !"},
        {50, CaseVide, {2, 2, 2, 2, 3}, "Paul", false, CaseVide, "Cliquez sur une case vide !"},
    };
    for (const auto &c : cas) {
        TEtatJeu e = FeuilleVide(c.nom);
        e.Scores[LigneYam][1] = c.yam;
        e.Scores[LigneBonus][1] = c.bonusAvant;
        e.Scores[LigneChance][1] = 20;
        PoseDes(e, c.des);
        const TMarque m = MarqueLigne(e, LigneYam);
        const std::string trace =
            Trace(c.des) + " " + c.nom + " bonus " + std::to_string(c.bonusAvant);
        EXPECT_EQ(m.CaseRemplie, c.ecrit) << trace;
        EXPECT_EQ(m.TourEnPlus, c.ecrit) << trace;
        // The click names the Yam row but the points go to the bonus row, and LigneEcrite reports
        // where they were written, or 0 if nowhere.
        EXPECT_EQ(m.LigneEcrite, c.ecrit ? LigneBonus : 0) << trace;
        if (c.message) {
            EXPECT_STREQ(TexteFrancais(m.Message), c.message) << trace;
        } else {
            EXPECT_EQ(m.Message, TMessage::Aucun) << trace;
        }
        EXPECT_EQ(e.Scores[LigneYam][1], c.yam) << trace;
        EXPECT_EQ(e.Scores[LigneBonus][1], c.bonusApres) << trace;
        // The cells were filled directly, without CalculeTotaux, so the total is checked only when
        // a score was written. With 30 already in the bonus: 50 + 20 + 80 = 150.
        if (c.ecrit) {
            EXPECT_EQ(e.Totaux[1], c.yam + 20 + c.bonusApres) << trace;
        }
    }
}

// While the Yam cell is empty, five of a kind fills it like any other row: no bonus and no extra
// turn.
TEST(Regles, UnPremierYamVaSurLaLigneYam) {
    TEtatJeu e = FeuilleVide();
    PoseDes(e, {5, 5, 5, 5, 5});
    const TMarque m = MarqueLigne(e, LigneYam);
    EXPECT_TRUE(m.CaseRemplie);
    EXPECT_FALSE(m.TourEnPlus);
    EXPECT_EQ(e.Scores[LigneYam][1], 50);
    EXPECT_EQ(e.Scores[LigneBonus][1], CaseVide);
    EXPECT_EQ(e.Totaux[1], 50);
}

// Totals are worked out again from the cells, not added to what was there. An empty column totals
// 0, not CaseVide.
TEST(Regles, TotauxDUneColonneVideOuRemplie) {
    TEtatJeu e = FeuilleVide();
    e.Scores[LigneTotal1][1] = 77; // stale values from an earlier game
    e.Totaux[1] = 77;
    CalculeTotaux(e, 1);
    EXPECT_EQ(e.Scores[LigneTotal1][1], 0);
    EXPECT_EQ(e.Scores[LigneTotal2][1], 0);
    EXPECT_EQ(e.Totaux[1], 0);

    // Each row holds its own number: rows 1 to 6 make 21, rows 7 to 13 make 70, and the bonus of
    // 30 brings the sum to 121.
    for (std::size_t k = 1; k <= 13; ++k)
        e.Scores[k][1] = static_cast<std::int32_t>(k);
    e.Scores[LigneBonus][1] = 30;
    CalculeTotaux(e, 1);
    EXPECT_EQ(e.Scores[LigneTotal1][1], 21);
    EXPECT_EQ(e.Scores[LigneTotal2][1], 70);
    EXPECT_EQ(e.Totaux[1], 121); // the bonus counts in the grand total only
}
