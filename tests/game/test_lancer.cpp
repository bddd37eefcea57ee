// The throw with fixed draws: landing places, set-up, every step of the animation, kept places.
#include "Lancer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Hands out a script of draws, each reduced to the asked range, and notes every range asked
// and every reseeding; running out is a fault of the test.
class Script final : public IHasard {
  public:
    explicit Script(std::vector<int> t) : tirages(std::move(t)) {}
    int Tirage(int n) override {
        if (lus >= tirages.size())
            throw std::out_of_range("script épuisé");
        demandes.push_back(n);
        return tirages[lus++] % n;
    }
    void Reinitialise() override { reinitialisations.push_back(lus); }

    std::vector<int> tirages;
    std::size_t lus = 0;
    std::vector<int> demandes;
    std::vector<std::size_t> reinitialisations; // draws made before each
};

// A seeded generator, the same on every run, for the cases that play many throws.
struct Graine {
    explicit Graine(unsigned g) : mt(g) {}
    int operator()(int n) { return static_cast<int>(mt() % static_cast<unsigned>(n)); }
    std::mt19937 mt;
};

std::vector<int> Repete(int v, int fois) {
    return std::vector<int>(static_cast<std::size_t>(fois), v);
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Trace(TCase k) {
    return "(" + std::to_string(k.Colonne) + ", " + std::to_string(k.Ligne) + ")";
}

bool SeChevauchent(TCase a, TCase b) {
    return std::abs(a.Colonne - b.Colonne) <= 1 && std::abs(a.Ligne - b.Ligne) <= 1;
}

// Dice set up by hand: {cible, ligne} for the thrown ones, nothing for a die set aside.
struct TDeVoulu {
    int Cible = 0, Ligne = 0, Allure = 1, Valeur = 1, Pas = 0;
    bool DeCote = false;
};

TAnimation Prepare(TEtatJeu &e, const std::array<TDeVoulu, 5> &des) {
    TAnimation a;
    for (std::size_t n = 1; n <= 5; ++n) {
        const TDeVoulu &v = des[n - 1];
        e.DeDeCote[n] = v.DeCote ? 1 : 0;
        TDe &d = e.Des[n];
        d = TDe{false, v.Valeur, v.Allure, v.Ligne, 1, v.Cible, v.Pas};
        a.DesRoulants = static_cast<std::uint8_t>(a.DesRoulants + !v.DeCote);
    }
    return a;
}

// The grid holds exactly the blocks of the dice drawn so far, each whole where the die was
// last drawn: had two blocks ever shared a cell, one would have lost it.
void VerifieBlocs(const TEtatJeu &e, const std::array<std::optional<TEtapeAnimation>, 5> &derniere,
                  const std::string &ou) {
    int cellules = 0;
    for (std::size_t n = 1; n <= 5; ++n) {
        const auto &d = derniere[n - 1];
        if (!d)
            continue;
        const int c = d->Colonne, r = d->Ligne;
        ASSERT_EQ(e.Case(c, r), CaseAncre) << ou << " dé " << n;
        ASSERT_EQ(e.Case(c, r + 1), n) << ou << " dé " << n;
        ASSERT_EQ(e.Case(c - 1, r), CaseSurTapis) << ou << " dé " << n;
        ASSERT_EQ(e.Case(c - 1, r + 1), CasePose + d->Pose) << ou << " dé " << n;
        cellules += 4;
    }
    ASSERT_EQ(std::count_if(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v != 0; }),
              cellules)
        << ou;
}

// Runs the whole animation, checking the grid after every step; returns the steps.
std::vector<TEtapeAnimation> Anime(TEtatJeu &e, TAnimation &a, IHasard &h,
                                   const std::string &ou = "") {
    std::vector<TEtapeAnimation> etapes;
    std::array<std::optional<TEtapeAnimation>, 5> derniere{};
    while (const auto etape = EtapeSuivante(e, a, h)) {
        etapes.push_back(*etape);
        derniere[static_cast<std::size_t>(etape->n - 1)] = *etape;
        VerifieBlocs(e, derniere, ou + " étape " + std::to_string(etapes.size()));
        if (testing::Test::HasFatalFailure() || etapes.size() > 1000)
            break;
    }
    return etapes;
}

} // namespace

TEST(ChoixDesPlaces, QuatreVingtDixNeufTiragesReussissentLeCentiemeRecommence) {
    // Two players, every row 1: places 1..4 fit at once in columns 4, 6, 8, 10; place 5 draws
    // column 4 again and again before it fits in column 12.
    const auto lignes1 = Repete(0, 5);
    const std::vector<int> colonnes = {0, 2, 4, 6};
    struct Cas {
        int echecs; // draws of place 5 that do not fit
        int essais, tirages;
        std::array<TCase, 5> places;
    } cas[] = {
        {94, 1, 5 + 99, {{{4, 1}, {6, 1}, {8, 1}, {10, 1}, {12, 1}}}},
        // The hundredth draw fits but comes too late: a new attempt, with new rows (2).
        {95, 2, 5 + 100 + 5 + 5, {{{4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}}}},
    };
    for (const auto &c : cas) {
        Script s(lignes1 + colonnes + Repete(0, c.echecs) + std::vector<int>{8} + Repete(1, 5) +
                 colonnes + std::vector<int>{8});
        TEtatJeu e;
        e.NbJoueurs = 2;
        const TPlaces p = ChoisitPlaces(e, s);
        EXPECT_EQ(p.Essais, c.essais) << c.echecs;
        EXPECT_EQ(p.Tirages, c.tirages) << c.echecs;
        EXPECT_EQ(p.Places, c.places) << c.echecs;
        // Rows are drawn with Random(9), columns with Random(10), attempt after attempt.
        std::vector<int> demandes = Repete(9, 5) + Repete(10, 5 + c.echecs);
        if (c.essais == 2)
            demandes = demandes + Repete(9, 5) + Repete(10, 5);
        EXPECT_EQ(s.demandes, demandes) << c.echecs;
        EXPECT_TRUE(std::all_of(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v == 0; }));
    }
}

TEST(ChoixDesPlaces, AvecSeptOuHuitJoueursChaquePlaceASaBande) {
    struct Cas {
        int joueurs;
        std::vector<int> tirages;
        std::array<TCase, 5> places;
    } cas[] = {
        // rows 1, 3, 5, 7, 8: places 4 and 5 share row 8, the fifth moves to column 6
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, {{{4, 1}, {4, 3}, {4, 5}, {4, 7}, {6, 8}}}},
        {8, {0, 0, 0, 0, 0, 3, 3, 3, 3, 1}, {{{7, 1}, {7, 3}, {7, 5}, {7, 7}, {5, 8}}}},
        // the tops of the bands: 3, 5, 7, 9, 9
        {8, {2, 2, 2, 2, 1, 0, 0, 0, 0, 2}, {{{4, 3}, {4, 5}, {4, 7}, {4, 9}, {6, 9}}}},
        {7, {2, 2, 2, 2, 1, 4, 4, 4, 4, 0}, {{{8, 3}, {8, 5}, {8, 7}, {8, 9}, {4, 9}}}},
    };
    for (const auto &c : cas) {
        Script s(c.tirages);
        TEtatJeu e;
        e.NbJoueurs = static_cast<std::uint8_t>(c.joueurs);
        const TPlaces p = ChoisitPlaces(e, s);
        EXPECT_EQ(p.Places, c.places) << c.joueurs << " joueurs";
        EXPECT_EQ(p.Essais, 1);
        EXPECT_EQ(s.lus, c.tirages.size());
        const std::vector<int> bandes = {3, 3, 3, 3, 2};
        EXPECT_TRUE(std::equal(bandes.begin(), bandes.end(), s.demandes.begin()));
        EXPECT_TRUE(std::all_of(s.demandes.begin() + 5, s.demandes.end(),
                                [&c](int n) { return n == 12 - c.joueurs; }))
            << c.joueurs << " joueurs";
    }
}

TEST(ChoixDesPlaces, DesMilliersDeLancersRestentSurLeTapisSansSeChevaucher) {
    for (int joueurs = 1; joueurs <= 8; ++joueurs) {
        Graine g(static_cast<unsigned>(joueurs));
        HasardAppel<Graine> h(g);
        TEtatJeu e;
        e.NbJoueurs = static_cast<std::uint8_t>(joueurs);
        for (int lancer = 0; lancer < 2000; ++lancer) {
            const TPlaces p = ChoisitPlaces(e, h);
            ASSERT_GE(p.Essais, 1);
            for (std::size_t k = 0; k < 5; ++k) {
                const TCase a = p.Places[k];
                ASSERT_GE(a.Colonne, 4) << joueurs << " joueurs " << Trace(a);
                ASSERT_LE(a.Colonne, 15 - joueurs) << joueurs << " joueurs " << Trace(a);
                ASSERT_GE(XDe(a.Colonne), GaucheTapis(joueurs)) << Trace(a);
                const int bas[] = {1, 3, 5, 7, 8}, haut[] = {3, 5, 7, 9, 9};
                ASSERT_GE(a.Ligne, joueurs > 6 ? bas[k] : 1) << Trace(a);
                ASSERT_LE(a.Ligne, joueurs > 6 ? haut[k] : 9) << Trace(a);
                for (std::size_t j = 0; j < k; ++j)
                    ASSERT_FALSE(SeChevauchent(a, p.Places[j]))
                        << joueurs << " joueurs " << Trace(a) << Trace(p.Places[j]);
            }
        }
        EXPECT_TRUE(std::all_of(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v == 0; }));
    }
}

TEST(DonnePlaces, LaPlusGrandeColonneDAbordLaPlaceLaPlusTotSurUneEgalite) {
    struct Cas {
        std::array<TCase, 5> places;
        std::array<TCase, 5> parDe;
    } cas[] = {
        {{{{5, 1}, {7, 3}, {5, 5}, {7, 7}, {6, 9}}}, {{{7, 3}, {7, 7}, {6, 9}, {5, 1}, {5, 5}}}},
        {{{{4, 1}, {4, 3}, {4, 5}, {4, 7}, {4, 9}}}, {{{4, 1}, {4, 3}, {4, 5}, {4, 7}, {4, 9}}}},
        {{{{4, 9}, {6, 7}, {8, 5}, {10, 3}, {12, 1}}},
         {{{12, 1}, {10, 3}, {8, 5}, {6, 7}, {4, 9}}}},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        e.DeDeCote[3] = 1; // a die set aside gets its place too
        DonnePlaces(e, c.places);
        for (std::size_t n = 1; n <= 5; ++n)
            EXPECT_EQ((TCase{e.Des[n].Cible, e.Des[n].Ligne}), c.parDe[n - 1]) << "dé " << n;
    }
}

TEST(Lancer, SeulsLesDesSurLeTapisSontTiresDansLOrdre) {
    TEtatJeu e;
    e.DeDeCote[2] = 1;
    e.DeDeCote[5] = 1;
    const TDe garde{true, 4, 2, 7, 9, 9, 33};
    e.Des[2] = garde;
    e.Des[5] = garde;
    Script s({2, 1, 13, 5, 2, 19, 0, 0, 0});
    EXPECT_EQ(PrepareDes(e, s), 3);
    EXPECT_EQ(s.demandes, (std::vector<int>{6, 3, 20, 6, 3, 20, 6, 3, 20}));
    EXPECT_EQ(e.Des[1], (TDe{false, 3, 2, 0, 1, 0, 13}));
    EXPECT_EQ(e.Des[3], (TDe{false, 6, 3, 0, 1, 0, 19}));
    EXPECT_EQ(e.Des[4], (TDe{false, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(e.Des[2], garde);
    EXPECT_EQ(e.Des[5], garde);
}

TEST(Lancer, LeDebutOublieLeTapisEtRetireAvantTout) {
    TEtatJeu e;
    e.NbJoueurs = 3;
    EcritBloc(e, {6, 4}, 2, CaseGardee, 1);
    EcritBloc(e, {9, 2}, 1, CaseSurTapis, 2);
    e.DeDeCote[2] = 1;
    Script s(Repete(0, 5) + std::vector<int>{0, 2, 4, 6, 8} + Repete(0, 12));
    const TAnimation a = DebutLancer(e, s);
    EXPECT_EQ(s.reinitialisations, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(std::all_of(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v == 0; }));
    EXPECT_EQ(a.DesRoulants, 4);
    EXPECT_EQ(s.lus, s.tirages.size());
    for (std::size_t n = 1; n <= 5; ++n)
        EXPECT_EQ(e.Des[n].Cible, 14 - 2 * static_cast<int>(n)) << n;
}

TEST(Animation, LePremierPasDuDe1) {
    // Five dice moving: die 1 goes up to five columns in its first step, one short of its
    // landing column at the most, and waits 120 ms.
    struct Cas {
        int cible, colonne;
    } cas[] = {{5, 4}, {6, 5}, {9, 5}, {14, 5}, {2, 1}};
    for (const auto &c : cas) {
        TEtatJeu e;
        TAnimation a = Prepare(e, {{{c.cible, 1}, {2, 3}, {2, 5}, {2, 7}, {2, 9}}});
        Script s({});
        const auto etape = EtapeSuivante(e, a, s);
        ASSERT_TRUE(etape);
        EXPECT_EQ(etape->n, 1);
        EXPECT_EQ(etape->Colonne, c.colonne) << "cible " << c.cible;
        EXPECT_EQ(etape->X, XDe(c.colonne));
        EXPECT_EQ(etape->AttenteMs, 120);
        EXPECT_FALSE(etape->AEffacer);
    }
}

TEST(Animation, UnDeSeulAvanceDUneColonneToutesLes160ms) {
    TEtatJeu e;
    TAnimation a = Prepare(e, {{{.DeCote = true},
                                {.DeCote = true},
                                {7, 4, 1, 5, 0},
                                {.DeCote = true},
                                {.DeCote = true}}});
    Script s({});
    const auto etapes = Anime(e, a, s);
    ASSERT_EQ(etapes.size(), 7u);
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        EXPECT_EQ(etapes[i].n, 3);
        EXPECT_EQ(etapes[i].Colonne, c);
        EXPECT_EQ(etapes[i].X, XDe(c));
        EXPECT_EQ(etapes[i].Y, 96);
        EXPECT_EQ(etapes[i].AttenteMs, 160);
        if (c == 1)
            EXPECT_FALSE(etapes[i].AEffacer);
        else
            EXPECT_EQ(etapes[i].AEffacer,
                      (TRectangle{96, XDe(c - 1), 137, XDe(c - 1) + LargeurDe}));
    }
    EXPECT_EQ(etapes.front().X, 478);
    EXPECT_TRUE(e.Des[3].Arrive);
    EXPECT_EQ(e.Des[3].Colonne, 7);
    EXPECT_EQ(e.Des[3].Pas, 7);
    EXPECT_EQ(a.DesRoulants, 0);
    EXPECT_FALSE(a.Coincee);
}

TEST(Animation, LesImagesDeChaqueAllure) {
    // One die landing in column 4: four steps. {pose, face} of each; the spin's last step is
    // the only draw, 0 flat and 1 turned.
    struct Cas {
        int allure, valeur, pas;
        std::vector<int> tirages;
        std::vector<std::pair<int, int>> images;
    } cas[] = {
        {1, 3, 0, {}, {{1, 3}, {3, 3}, {1, 3}, {1, 3}}},
        {1, 3, 1, {}, {{3, 3}, {1, 3}, {3, 3}, {1, 3}}},
        {2, 6, 0, {}, {{2, 6}, {1, 6}, {2, 6}, {1, 6}}},
        {2, 6, 1, {}, {{1, 6}, {2, 6}, {1, 6}, {2, 6}}},
        {3, 2, 0, {0}, {{5, 1}, {4, 2}, {5, 2}, {1, 2}}},
        {3, 5, 10, {1}, {{7, 6}, {6, 1}, {7, 1}, {2, 5}}},
        {3, 4, 19, {6}, {{6, 5}, {7, 5}, {6, 6}, {1, 4}}},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        TAnimation a = Prepare(e, {{{4, 2, c.allure, c.valeur, c.pas},
                                    {.DeCote = true},
                                    {.DeCote = true},
                                    {.DeCote = true},
                                    {.DeCote = true}}});
        Script s(c.tirages);
        std::vector<std::pair<int, int>> images;
        for (const auto &etape : Anime(e, a, s)) {
            images.emplace_back(etape.Pose, etape.Face);
            EXPECT_EQ(etape.Image(), (etape.Pose - 1) * 6 + etape.Face - 1);
        }
        EXPECT_EQ(images, c.images) << "allure " << c.allure << " pas " << c.pas;
        EXPECT_EQ(s.lus, c.tirages.size());
        EXPECT_EQ(s.demandes, std::vector<int>(c.tirages.size(), 2));
        EXPECT_EQ(e.Des[1].Valeur, c.valeur);
        EXPECT_EQ(e.Case(3, 3), CasePose + c.images.back().first);
    }
}

TEST(Animation, LeDeDerriereAttendSansSeChevaucher) {
    // Dice 1 and 2 on the same rows: die 2 enters behind die 1 and must wait for it once
    // at least (its counter rises at a step that draws nothing).
    TEtatJeu e;
    TAnimation a = Prepare(
        e,
        {{{9, 4, 1, 2, 0}, {6, 4, 2, 5, 0}, {.DeCote = true}, {.DeCote = true}, {.DeCote = true}}});
    Script s({});
    const auto etapes = Anime(e, a, s, "mêmes lignes");
    const auto pasDessines = std::count_if(etapes.begin(), etapes.end(),
                                           [](const TEtapeAnimation &x) { return x.n == 2; });
    EXPECT_GT(e.Des[2].Pas, pasDessines);
    EXPECT_EQ(e.Des[1].Pas, std::count_if(etapes.begin(), etapes.end(),
                                          [](const TEtapeAnimation &x) { return x.n == 1; }));
    EXPECT_TRUE(e.Des[1].Arrive && e.Des[2].Arrive);
    EXPECT_FALSE(a.Coincee);
}

TEST(Animation, DesQuiSeBloquentPourToujoursArretentLaBoucle) {
    // Die 2 landing left of die 1 on the same rows: die 1 can never pass it.
    TEtatJeu e;
    TAnimation a = Prepare(
        e,
        {{{5, 4, 1, 2, 0}, {9, 4, 1, 3, 0}, {.DeCote = true}, {.DeCote = true}, {.DeCote = true}}});
    Script s({});
    std::size_t etapes = 0;
    while (EtapeSuivante(e, a, s) && etapes < 1000)
        ++etapes;
    EXPECT_LT(etapes, 1000u);
    EXPECT_TRUE(a.Coincee);
}

TEST(Animation, DesMilliersDeLancersAtterrissentSansJamaisSeChevaucher) {
    // Whole throws with any dice set aside: after every step the grid holds exactly the
    // blocks of the dice drawn; the waits follow the dice still moving; every die lands
    // where it was given to, flat or turned; the kept places come last, on the visible mat.
    for (int joueurs = 1; joueurs <= 8; ++joueurs) {
        Graine g(100u + static_cast<unsigned>(joueurs));
        HasardAppel<Graine> h(g);
        for (int lancer = 0; lancer < 300; ++lancer) {
            TEtatJeu e;
            e.NbJoueurs = static_cast<std::uint8_t>(joueurs);
            const int deCote = g(31); // never all five
            for (std::size_t n = 1; n <= 5; ++n)
                e.DeDeCote[n] = (deCote >> (n - 1)) & 1;
            const std::string ou =
                std::to_string(joueurs) + " joueurs, lancer " + std::to_string(lancer);
            TAnimation a = DebutLancer(e, h);
            const int lances = a.DesRoulants;
            int enMouvement = lances;
            std::array<std::optional<TEtapeAnimation>, 5> derniere{};
            while (const auto etape = EtapeSuivante(e, a, h)) {
                ASSERT_EQ(etape->AttenteMs, 170 - 10 * enMouvement) << ou;
                ASSERT_GE(etape->AttenteMs, 120);
                ASSERT_LE(etape->AttenteMs, 160);
                derniere[static_cast<std::size_t>(etape->n - 1)] = *etape;
                VerifieBlocs(e, derniere, ou);
                if (HasFatalFailure())
                    return;
                if (e.Des[static_cast<std::size_t>(etape->n)].Arrive)
                    --enMouvement;
            }
            ASSERT_FALSE(a.Coincee) << ou;
            ASSERT_EQ(a.DesRoulants, 0) << ou;
            for (std::size_t n = 1; n <= 5; ++n) {
                if (e.DeDeCote[n])
                    continue;
                const TDe &d = e.Des[n];
                ASSERT_TRUE(d.Arrive) << ou;
                ASSERT_EQ(d.Colonne, d.Cible) << ou;
                ASSERT_EQ(derniere[n - 1]->Colonne, d.Cible) << ou;
                ASSERT_LE(derniere[n - 1]->Pose, 2) << ou;
            }

            PlaceDesGardes(e, h);
            int blocs = 0;
            for (int c = 1; c <= 29; ++c)
                for (int r = 1; r <= 9; ++r) {
                    if (e.Case(c, r) != CaseAncre)
                        continue;
                    ++blocs;
                    const auto n = static_cast<std::size_t>(e.Case(c, r + 1));
                    ASSERT_TRUE(n >= 1 && n <= 5) << ou;
                    if (e.DeDeCote[n]) {
                        ASSERT_EQ(e.Case(c - 1, r), CaseGardee) << ou;
                        ASSERT_EQ(e.Case(c - 1, r + 1), CasePose + 1) << ou;
                        ASSERT_GE(c, 3) << ou;
                        ASSERT_LE(c, ColonneGardeMax(joueurs)) << ou;
                        ASSERT_GE(r, 2) << ou;
                    } else {
                        ASSERT_EQ((TCase{c, r}), (TCase{e.Des[n].Cible, e.Des[n].Ligne})) << ou;
                        ASSERT_EQ(e.Case(c - 1, r), CaseSurTapis) << ou;
                        const int pose = e.Case(c - 1, r + 1);
                        ASSERT_TRUE(pose == 17 || pose == 18) << ou;
                    }
                }
            ASSERT_EQ(blocs, 5) << ou;
            ASSERT_EQ(std::count_if(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v; }), 20)
                << ou;
        }
    }
}

TEST(PlacesGardees, LaColonneLaPlusALaGaucheSuitLeNombreDeJoueurs) {
    const int attendue[] = {12, 12, 12, 12, 11, 9, 8, 7};
    for (int joueurs = 1; joueurs <= 8; ++joueurs) {
        const int haut = ColonneGardeMax(joueurs);
        EXPECT_EQ(haut, attendue[joueurs - 1]) << joueurs << " joueurs";
        // One column further would no longer lie wholly on the mat (when the mat goes further).
        if (haut < 12) {
            EXPECT_LT(XDe(haut + 1), GaucheTapis(joueurs)) << joueurs << " joueurs";
        }
        // Every place of the range is on the visible mat, every pixel of the die inside the
        // zone of the clicks on the mat, and a die put back there is found by its pixels.
        for (int c = 3; c <= haut; ++c)
            for (int r = 2; r <= 9; ++r) {
                const std::string ou = std::to_string(joueurs) + " joueurs " + Trace({c, r});
                EXPECT_GE(XDe(c), GaucheTapis(joueurs)) << ou;
                EXPECT_LE(XDe(c) + LargeurDe, DroiteTapis) << ou;
                EXPECT_GE(YDe(r), 2) << ou;
                EXPECT_LE(YDe(r) + 41, 260) << ou;
                TEtatJeu e;
                EcritBloc(e, {c, r}, 4, CaseGardee, 1);
                e.DeDeCote[4] = 1;
                RemetSurTapis(e, {4, {c, r}});
                for (int x = XDe(c); x < XDe(c) + 45; ++x)
                    for (int y = YDe(r); y < YDe(r) + 41; ++y) {
                        ASSERT_TRUE(DansZoneTapis(joueurs, x + BordX, y + BordY))
                            << ou << x << "," << y;
                        if (y > YDe(r)) { // the top row lies in the cell above
                            ASSERT_EQ(DeSousPointeur(e, x + BordX, y + BordY),
                                      (TDeSurTapis{4, {c, r}}))
                                << ou << " pixel " << x << ", " << y;
                        }
                    }
            }
    }
}

TEST(PlacesGardees, UnePlaceEstTireeJusquACeQuUnBlocSoitLibre) {
    TEtatJeu e;
    e.NbJoueurs = 8;
    e.DeDeCote[2] = 1;
    e.DeDeCote[4] = 1;
    EcritBloc(e, {5, 3}, 1, CaseSurTapis, 1);
    // die 2: (5, 3) is taken, then (3, 2); die 4: (7, 9)
    Script s({2, 1, 0, 0, 4, 7});
    PlaceDesGardes(e, s);
    EXPECT_EQ(s.demandes, (std::vector<int>{5, 8, 5, 8, 5, 8}));
    TEtatJeu attendu;
    EcritBloc(attendu, {5, 3}, 1, CaseSurTapis, 1);
    EcritBloc(attendu, {3, 2}, 2, CaseGardee, 1);
    EcritBloc(attendu, {7, 9}, 4, CaseGardee, 1);
    EXPECT_EQ(e.Tapis, attendu.Tapis);
}
