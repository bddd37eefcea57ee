// The computer's decisions: the rules' worked cases, their invariants, the wishes' pairing.
#include "Regles.h"
#include "Strategie.h"

#include "PartieEnMemoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using Des5 = std::array<int, 5>;
using Voeux = std::array<int, 5>;

// A sheet for the computer's column: the listed rows free, every other row filled
// (with 0 unless said otherwise), the bonus row empty.
struct TFeuille {
    std::vector<int> libres;
    std::int32_t yam = 0;          // row 12 when it is not free
    std::int32_t bonus = CaseVide; // row 14
};

TFeuille Toutes() { return {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}; }
TFeuille Sauf(std::initializer_list<int> pris, std::int32_t yam = 0) {
    TFeuille f{{}, yam};
    for (int k = 1; k <= 13; ++k)
        if (std::find(pris.begin(), pris.end(), k) == pris.end())
            f.libres.push_back(k);
    return f;
}

// Thresholds of the worked cases: SeuilSomme 20, TourSeuilBas 4, TourSeuilHaut 9.
TEtatJeu Situation(const Des5 &des, const TFeuille &f, int tour, int lancer = 2) {
    TEtatJeu e = PartieEnMemoire({"YAM", "TOP"})
                     .Des(des)
                     .Libres(1, f.libres)
                     .Tour(tour)
                     .Lancer(lancer)
                     .Seuils(20, 4, 9);
    if (e.Scores[LigneYam][1] != CaseVide)
        e.Scores[LigneYam][1] = f.yam;
    e.Scores[LigneBonus][1] = f.bonus;
    e.EtapeOrdi = 2;
    return e;
}

// The wishes as a decision to keep dice reads.
std::string VoeuxLus(const TEtatJeu &e) {
    std::string s = "garde ";
    for (std::size_t i = 1; i <= 5; ++i)
        s += std::to_string(e.DesAGarder[i]);
    return s;
}

// A decision as the cases write it; a row, the one it leaves where the scoring step reads it.
std::string Decision(const TDecision &d, const TEtatJeu &e) {
    return d.Marquer ? "marque " + std::to_string(e.LigneChoisie) : VoeuxLus(e);
}

std::string Marque(int k) { return "marque " + std::to_string(k); }
std::string Garde(const char *voeux) { return std::string("garde ") + voeux; }

// A worked case: the throw, the sheet, the round and the throw number, and what the
// computer decides on them.
struct CasReflexion {
    const char *quoi;
    Des5 des;
    TFeuille feuille;
    int tour, lancer;
    std::string attendu;
};

void AttendDecisions(std::span<const CasReflexion> cas) {
    for (const auto &c : cas) {
        TEtatJeu e = Situation(c.des, c.feuille, c.tour, c.lancer);
        const TDecision d = Reflexion(e);
        EXPECT_EQ(Decision(d, e), c.attendu) << c.quoi;
    }
}

} // namespace

TEST(Strategie, CasTravailles) {
    const CasReflexion cas[] = {
        {"YAM, ligne Yam libre", {3, 3, 3, 3, 3}, Toutes(), 1, 2, Marque(12)},
        {"second YAM",
         {2, 2, 2, 2, 2},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}, 50},
         1,
         2,
         Marque(12)},
        {"YAM tard, carré libre", {1, 1, 1, 1, 1}, {{8, 9, 13}}, 11, 2, Garde("01111")},
        {"YAM tard, brelan libre", {1, 1, 1, 1, 1}, {{7, 9, 13}}, 11, 2, Garde("00111")},
        {"YAM au milieu, full libre",
         {1, 1, 1, 1, 1},
         {{2, 3, 4, 5, 6, 8, 9, 13}},
         6,
         2,
         Marque(9)},
        {"YAM tôt, rien à garder", {1, 1, 1, 1, 1}, Sauf({1, 12}), 3, 2, Garde("00000")},
        {"carré, Yam libre", {6, 2, 6, 6, 6}, Toutes(), 1, 2, Garde("10111")},
        {"carré de 2 tard, carré libre", {2, 2, 5, 2, 2}, {{8, 9, 13}}, 11, 2, Garde("10011")},
        {"carré de 2 tard, brelan libre", {5, 2, 2, 2, 2}, {{7, 9, 13}}, 11, 2, Garde("00111")},
        {"grande suite", {2, 3, 4, 5, 6}, Toutes(), 1, 2, Marque(11)},
        {"petite suite avec une paire", {4, 1, 2, 3, 4}, Toutes(), 1, 2, Garde("01111")},
        {"petite suite 1-2-3-4", {1, 2, 3, 4, 6}, Toutes(), 1, 2, Garde("11110")},
        {"full tôt", {2, 2, 2, 5, 5}, Toutes(), 1, 2, Garde("11100")},
        {"full au milieu", {2, 2, 2, 5, 5}, Toutes(), 6, 2, Marque(9)},
        {"deux paires pour le full", {2, 2, 3, 3, 6}, {{9, 12}}, 12, 2, Garde("11110")},
        {"chance : les hautes", {1, 4, 5, 6, 2}, {{13}}, 13, 2, Garde("01110")},
        {"la face d'une ligne libre", {1, 4, 5, 6, 2}, {{4, 7}}, 12, 2, Garde("01000")},
        {"dernier lancer, sacrifice de l'As", {1, 3, 5, 6, 2}, Toutes(), 1, 4, Marque(1)},
        {"dernier lancer, Deux rayé", {1, 1, 3, 5, 6}, {{2, 3, 9, 13}}, 10, 4, Marque(2)},
        {"dernier tour, la seule ligne", {5, 5, 5, 5, 5}, {{6}}, 13, 4, Marque(6)},
        {"dernier tour, même avec le bonus ouvert", {6, 6, 6, 6, 6}, {{1}, 50}, 13, 4, Marque(1)},
        // A run rule that would throw nothing passes the hand on.
        {"suite de trois sans dé à jeter, Chance",
         {2, 3, 3, 3, 4},
         {{1, 2, 10, 13}},
         10,
         2,
         Garde("00001")},
        {"suite de trois sans dé à jeter, rien",
         {1, 1, 1, 2, 3},
         {{4, 5, 6, 11}},
         10,
         2,
         Garde("00000")},
    };
    AttendDecisions(cas);
}

// Rules that read the sum, the round or the thresholds.
TEST(Strategie, SeuilsEtParties) {
    const CasReflexion cas[] = {
        // The sum of 5,5,5,6,1 is 22, above the threshold 20: Brelan at once.
        {"brelan, somme haute", {5, 5, 5, 6, 1}, Sauf({8, 12}), 2, 2, Marque(7)},
        {"brelan, somme basse, tôt", {2, 2, 2, 6, 1}, Sauf({8, 12}), 2, 2, Garde("11100")},
        {"brelan tard, dernier lancer", {3, 3, 3, 1, 2}, Sauf({8, 12}), 11, 4, Marque(7)},
        // D10 uses the fixed number 20: 3,3,4,4,6 makes 20, not below it.
        {"deux paires, somme 19", {3, 3, 4, 4, 5}, {{9, 13}}, 5, 2, Garde("11110")},
        {"deux paires, somme 20", {3, 3, 4, 4, 6}, {{9, 13}}, 5, 2, Garde("00111")},
        {"deux paires, trop tôt", {3, 3, 4, 4, 5}, {{9, 13}}, 4, 2, Garde("00111")},
        {"paire de 5 et brelan libre", {5, 5, 1, 2, 6}, Sauf({12, 5}), 2, 2, Garde("11000")},
        {"grande suite, grande prise", {1, 2, 3, 4, 5}, Sauf({11}), 2, 2, Marque(10)},
        {"trou 1-2-4-5, grande libre", {1, 2, 4, 5, 6}, Toutes(), 2, 2, Garde("11110")},
        {"trou 2-3-5-6, petite seule", {1, 2, 3, 5, 6}, Sauf({11}), 2, 2, Garde("10110")},
        {"chance, somme haute au dernier lancer", {6, 5, 1, 4, 6}, {{1, 13}}, 11, 4, Marque(13)},
        {"paire au dernier lancer", {6, 5, 1, 4, 6}, {{1, 6}}, 11, 4, Marque(6)},
    };
    AttendDecisions(cas);
}

// Over every throw and many sheets: the decision is always one the driver can carry
// out. A scored row is free (or the Yam row of a second YAM that still pays), a wish
// throws at least one die, and no wish comes after the third throw.
TEST(Strategie, ToujoursUneDecisionJouable) {
    std::mt19937 alea(20100);
    int marques = 0, gardes = 0;
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
        Des5 d;
        int x = n;
        for (int &v : d) {
            v = x % 6 + 1;
            x /= 6;
        }
        for (int essai = 0; essai < 12; ++essai) {
            TFeuille f;
            const int pris = static_cast<int>(alea() % 13); // rows filled: 13 - free
            std::vector<int> lignes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
            std::shuffle(lignes.begin(), lignes.end(), alea);
            f.libres.assign(lignes.begin() + pris, lignes.end());
            f.yam = alea() % 2 ? 50 : 0;
            const std::int32_t bonus[] = {CaseVide, 30, 50, 80};
            f.bonus = bonus[alea() % 4];
            const int tour = 14 - static_cast<int>(f.libres.size());
            const int lancer = 2 + static_cast<int>(alea() % 3);
            TEtatJeu e = Situation(d, f, tour, lancer);
            e.SeuilSomme = static_cast<std::uint8_t>(18 + alea() % 5);
            e.TourSeuilBas = static_cast<std::uint8_t>(3 + alea() % 4);
            e.TourSeuilHaut = static_cast<std::uint8_t>(8 + alea() % 4);
            const TDecision decision = Reflexion(e);
            const std::string trace = std::to_string(n) + "/" + std::to_string(essai);
            if (decision.Marquer) {
                ++marques;
                const int k = e.LigneChoisie;
                ASSERT_TRUE(k >= 1 && k <= 13) << trace;
                const bool libre = e.Scores[static_cast<std::size_t>(k)][1] == CaseVide;
                const bool secondYam = k == LigneYam && e.Scores[LigneYam][1] == 50 &&
                                       FaceRepetee(e, 5) && (f.bonus == CaseVide || f.bonus == 30);
                ASSERT_TRUE(libre || secondYam) << trace << " ligne " << k;
            } else {
                ++gardes;
                ASSERT_LT(lancer, 4) << trace;
                int jetes = 0;
                for (std::size_t i = 1; i <= 5; ++i)
                    jetes += e.DesAGarder[i] == 0;
                ASSERT_GT(jetes, 0) << trace << " " << VoeuxLus(e);
            }
        }
    }
    EXPECT_GT(marques, 0);
    EXPECT_GT(gardes, 0);
}

TEST(Strategie, LesActionsSurLesVoeux) {
    TEtatJeu e = Situation({4, 2, 4, 6, 4}, Toutes(), 1);
    FixerTous(e, 1);
    EXPECT_EQ(VoeuxLus(e), Garde("11111"));
    RelancerUnDe(e, 4); // the lowest-numbered four: die 1
    EXPECT_EQ(VoeuxLus(e), Garde("01111"));
    RelancerUnDe(e, 4); // still die 1: the action does not look at the wishes
    EXPECT_EQ(VoeuxLus(e), Garde("01111"));
    RelancerUnDe(e, 5); // no five: nothing
    EXPECT_EQ(VoeuxLus(e), Garde("01111"));
    RelancerFace(e, 4);
    EXPECT_EQ(VoeuxLus(e), Garde("01010"));
    RelancerDe(e, 2);
    EXPECT_EQ(VoeuxLus(e), Garde("00010"));
    GarderFace(e, 4);
    EXPECT_EQ(VoeuxLus(e), Garde("10111"));
}

TEST(Strategie, LigneDeSacrifice) {
    TEtatJeu e = Situation({1, 2, 3, 4, 5}, Sauf({1, 2, 3, 4, 5}), 6);
    EXPECT_EQ(LigneDeSacrifice(e), LigneFull); // the Full goes before the Six
    e = Situation({1, 2, 3, 4, 5}, {{12}}, 13);
    EXPECT_EQ(LigneDeSacrifice(e), LigneYam);
    e = Situation({1, 2, 3, 4, 5}, {{}}, 13);
    EXPECT_EQ(LigneDeSacrifice(e), 0);
}

TEST(Strategie, AppariementDesVoeux) {
    struct Cas {
        const char *quoi;
        Des5 des;
        Voeux deCote, voeux, attendu;
    } cas[] = {
        // A kept die wished back while its twin on the mat is wished aside: swap, no move.
        {"jumeaux échangés", {3, 5, 3, 1, 2}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}},
        {"jumeaux échangés dans l'autre sens",
         {3, 5, 3, 1, 2},
         {0, 0, 1, 0, 0},
         {1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0}},
        // Three twos aside, two on the mat, three twos wished: the three stay.
        {"trois deux sur cinq", {2, 2, 2, 2, 2}, {1, 1, 1, 0, 0}, {0, 0, 1, 1, 1}, {1, 1, 1, 0, 0}},
        // The first twin in die order takes the wish.
        {"le premier jumeau", {4, 4, 4, 1, 2}, {1, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {1, 0, 1, 0, 0}},
        {"faces différentes, rien n'est échangé",
         {3, 5, 4, 1, 2},
         {1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0},
         {0, 0, 1, 0, 0}},
    };
    for (const auto &c : cas) {
        TEtatJeu e = Situation(c.des, Toutes(), 1);
        for (std::size_t i = 1; i <= 5; ++i) {
            e.DeDeCote[i] = static_cast<std::uint8_t>(c.deCote[i - 1]);
            e.DesAGarder[i] = static_cast<std::uint8_t>(c.voeux[i - 1]);
        }
        AppareilleVoeux(e);
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(e.DesAGarder[i], c.attendu[i - 1]) << c.quoi << " dé " << i;
    }
}

TEST(Strategie, LesSeuilsSontTiresApresUnNouveauDepart) {
    // Reseeding restarts the real source; a fixed one counts how often it was asked to.
    struct Source final : IHasard {
        std::vector<int> tirages;
        std::vector<int> demandes;
        int reinitialisations = 0;
        int Tirage(int n) override {
            EXPECT_EQ(reinitialisations, 1) << "a draw before the reseeding";
            demandes.push_back(n);
            const int v = tirages[demandes.size() - 1];
            return v % n;
        }
        void Reinitialise() override { ++reinitialisations; }
    };
    struct Cas {
        std::vector<int> tirages;
        int somme, bas, haut;
    } cas[] = {{{0, 0, 0}, 18, 3, 8}, {{4, 3, 3}, 22, 6, 11}, {{2, 1, 2}, 20, 4, 10}};
    for (const auto &c : cas) {
        Source s;
        s.tirages = c.tirages;
        TEtatJeu e;
        TireSeuils(e, s);
        EXPECT_EQ(s.demandes, (std::vector<int>{5, 4, 4}));
        EXPECT_EQ(e.SeuilSomme, c.somme);
        EXPECT_EQ(e.TourSeuilBas, c.bas);
        EXPECT_EQ(e.TourSeuilHaut, c.haut);
    }
}

// Over every hand of faces 1..3, every tray and every wish: the pairing never changes how
// many dice of each face end up aside, and never makes more dice move.
TEST(Strategie, AppariementGardeLeCompteParFace) {
    TEtatJeu e;
    for (int des = 0; des < 243; ++des)
        for (unsigned cote = 0; cote < 32; ++cote)
            for (unsigned voeux = 0; voeux < 32; ++voeux) {
                for (std::size_t i = 1, d = static_cast<std::size_t>(des); i <= 5; ++i, d /= 3) {
                    e.Des[i].Valeur = static_cast<std::int32_t>(d % 3 + 1);
                    e.DeDeCote[i] = (cote >> (i - 1)) & 1U;
                    e.DesAGarder[i] = (voeux >> (i - 1)) & 1U;
                }
                const auto avant = e.DesAGarder;
                AppareilleVoeux(e);
                int aDeplacerAvant = 0, aDeplacerApres = 0;
                std::array<int, 4> gardesAvant{}, gardesApres{};
                for (std::size_t i = 1; i <= 5; ++i) {
                    aDeplacerAvant += avant[i] != e.DeDeCote[i];
                    aDeplacerApres += e.DesAGarder[i] != e.DeDeCote[i];
                    gardesAvant[static_cast<std::size_t>(e.Des[i].Valeur)] += avant[i];
                    gardesApres[static_cast<std::size_t>(e.Des[i].Valeur)] += e.DesAGarder[i];
                }
                ASSERT_EQ(gardesApres, gardesAvant) << des << ' ' << cote << ' ' << voeux;
                ASSERT_LE(aDeplacerApres, aDeplacerAvant) << des << ' ' << cote << ' ' << voeux;
            }
}
