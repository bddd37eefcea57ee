// The roster line turned into columns, the computer's name, the faces and the faces area.
#include "Engages.h"
#include "FichierEtat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the sheet ends up with: the parse, then the computer's name on each column.
std::vector<std::string> Colonnes(TEtatJeu &e, std::string_view ligne) {
    e.ListeEngages = ligne;
    const auto n = AnalyseEngages(e);
    std::vector<std::string> noms;
    for (std::size_t b = 1; b <= n; ++b) {
        RegleNomOrdinateur(e.Joueurs[b]);
        noms.push_back(e.Joueurs[b].str());
    }
    return noms;
}

using Noms = std::vector<std::string>;

} // namespace

TEST(Engages, LigneDEngagesVersColonnes) {
    struct Cas {
        std::string ligne;
        Noms attendu;
    } cas[] = {
        {"alice, bob", {"alice", "bob"}},
        // Leading spaces, spaces after commas and all but one of a run go; a space
        // left before a comma or at the end stays in the name as code 255.
        {"  alice  ,,, bob ,,", {"alice\xFF", "bob\xFF"}},
        {"Jean Paul,Marie", {"Jean\xFFPaul", "Marie"}},
        {"Jean   Paul,Marie", {"Jean\xFFPaul", "Marie"}},
        {"", {"YAM", "TOP"}},
        {"   , ,,  ,", {"YAM", "TOP"}},
        {",,,", {"YAM", "TOP"}},
        {"Paul", {"Paul", "TOP"}},
        {"yam", {"YAM", "TOP"}},
        {"Paul,Yam,Marie", {"Paul", "YAM", "Marie"}},
        {"a,b,c,d,e,f,g,h,i", {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY,Paul", {"ABCDEFGHIJKLMNOPQRST", "Paul"}},
        // What the state file writes back: every name followed by a comma, then a space.
        {"Paul,YAM, ", {"Paul", "YAM"}},
        {"YAM", {"YAM", "TOP"}},
        // Case and accents are kept; only the exact capitals are the record column.
        {"top,Ren\xE9", {"top", "Ren\xE9"}},
        {"x", {"x", "TOP"}},
        {"TOP", {"TOP", "TOP"}},
        {"TOP,TOP,TOP", {"TOP", "TOP", "TOP"}},
        // A character Latin-1 cannot hold was stored as '?': an ordinary character.
        {VersLatin1("Zo\xC3\xAB\xE2\x82\xAC, Paul"), {"Zo\xEB?", "Paul"}},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        EXPECT_EQ(Colonnes(e, c.ligne), c.attendu) << "line [" << c.ligne << "]";
    }
}

TEST(Engages, LeNombreDeColonnesEstRenduSansToucherNbJoueurs) {
    TEtatJeu e;
    e.NbJoueurs = 7;
    e.ListeEngages = "a,b,c,d,e,f,g,h,i,j";
    EXPECT_EQ(AnalyseEngages(e), 8);
    e.ListeEngages = "Paul";
    EXPECT_EQ(AnalyseEngages(e), 2);
    EXPECT_EQ(e.NbJoueurs, 7);
}

TEST(Engages, LesPlacesAuDelaDuNombreSontVidees) {
    // A game of eight, then a shorter roster: the state file writes every name it finds,
    // so a name left behind would come back as a player at the next start.
    struct Cas {
        const char *ligne;
        Noms attendu;
        const char *ligne9; // what the state file then writes for the roster
    } cas[] = {
        {"alice, bob", {"alice", "bob"}, "alice,bob, "},
        {"Paul", {"Paul", "TOP"}, "Paul,TOP, "},
        {"", {"YAM", "TOP"}, "YAM,TOP, "},
        {"a,b,c,d,e,f,g,h", {"a", "b", "c", "d", "e", "f", "g", "h"}, "a,b,c,d,e,f,g,h, "},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        EtatParDefaut(e);
        for (std::size_t b = 1; b <= 8; ++b)
            e.Joueurs[b] = "ancien" + std::to_string(b);
        e.ListeEngages = c.ligne;
        e.NbJoueurs = AnalyseEngages(e);
        Noms tous;
        for (const auto &j : e.Joueurs)
            if (!j.empty())
                tous.push_back(j.str());
        EXPECT_EQ(tous, c.attendu) << c.ligne;
        const std::string contenu = ContenuEtat(e, false);
        EXPECT_NE(contenu.find(std::string("\r\n") + c.ligne9 + "\r\n"), std::string::npos)
            << c.ligne;
        // Read back, the roster gives the same players.
        TEtatJeu relu;
        LitContenuEtat(relu, contenu);
        relu.NbJoueurs = AnalyseEngages(relu);
        EXPECT_EQ(relu.Joueurs, e.Joueurs) << c.ligne;
        EXPECT_EQ(relu.NbJoueurs, e.NbJoueurs) << c.ligne;
    }
}

TEST(Engages, TOPSeulEstUnJoueurContreLeRecord) {
    // "TOP" typed alone is a person of that name: column 1 plays, against the record
    // column, and the roster line the state file writes gives the same game back.
    TEtatJeu e;
    e.ListeEngages = "TOP";
    e.NbJoueurs = AnalyseEngages(e);
    ASSERT_EQ(e.NbJoueurs, 2);
    EXPECT_EQ(e.Joueurs[1].str(), "TOP");
    EXPECT_EQ(e.Joueurs[2].str(), "TOP");
    e.JoueurCourant = 2;
    NormaliseJoueurCourant(e);
    EXPECT_EQ(e.JoueurCourant, 1);
    TEtatJeu relu;
    LitContenuEtat(relu, ContenuEtat(e, false));
    EXPECT_EQ(AnalyseEngages(relu), 2);
    EXPECT_EQ(relu.Joueurs, e.Joueurs);
}

TEST(Engages, UneLigneDeQuatreVingtDixCaracteresReste) {
    // Eight names of 20 characters: the stored line keeps its first 90 characters,
    // so four full names and a fifth cut to 6.
    std::string ligne;
    for (char c = 'A'; c < 'A' + 8; ++c)
        ligne += std::string(20, c) + ",";
    TEtatJeu e;
    e.ListeEngages = ligne;
    ASSERT_EQ(AnalyseEngages(e), 5);
    EXPECT_EQ(e.Joueurs[4].str(), std::string(20, 'D'));
    EXPECT_EQ(e.Joueurs[5].str(), std::string(6, 'E'));
}

TEST(Engages, NomOrdinateur) {
    struct Cas {
        const char *nom;
        const char *attendu;
    } cas[] = {
        {"yam", "YAM"},         {"Yam", "YAM"},   {"yAm", "YAM"},
        {"YAM", "YAM"},         {"yams", "yams"}, {"y\xE2m", "y\xE2m"},
        {"yam\xFF", "yam\xFF"}, {"XXX", "XXX"},   {"top", "top"},
    };
    for (const auto &c : cas) {
        NomJoueur nom = c.nom;
        RegleNomOrdinateur(nom);
        EXPECT_EQ(nom.str(), c.attendu) << c.nom;
    }
}

TEST(Visage, DuPrenom) {
    struct Cas {
        const char *nom;
        int visage;
    } cas[] = {
        {"Pierre", 2},      // listed among the men
        {"Marie", 7},       // M: male 3, final E
        {"Agnes", 7},       // listed among the women
        {"Th\xE9odore", 2}, // é inside reads as E: THEODORE is listed
        {"Ren\xE9", 4},     // a final é is not an E
        {"Ren\xE9"
         "e",
         8},
        {"Claude", 9},
        {"DOMINIQUE", 9},
        {"XXX", 9},
        {"YAM", 10},
        {"yam", 10},
        {"Paul", 2}, // P is code 80
        {"Anna", 7}, // final A
        {"Ingrid", 7},
        {"top", 2},
        {"\xC9lodie", 7}, // É (201) stays as typed and gives its own initial
        {"Ars\xE8ne", 3}, // è inside reads as E: ARSENE is listed
        {"Ir\xE9n\xE9"
         "e",
         3}, // IRENEE
        {"", 2},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ChoixVisage(c.nom), c.visage) << c.nom;
}

TEST(Visage, LesPrenomsComposesAvecJean) {
    // J is code 74: male face 4, female 8.
    struct Cas {
        const char *nom;
        int visage;
    } cas[] = {
        {"Jean-Pierre", 4},  {"Jean\xFFMarie", 4}, {"Jean", 4},        {"Jeanmarie", 4},
        {"JEAN-NO\xCBL", 4}, {"Jean-Eudes", 4},    {"jean-claude", 4}, {"Jean\xFF", 4},
        {"Jeanne", 8},       {"Jeanine", 8},       {"Jeannette", 8},   {"Jeanette", 8},
        {"Jeanne-Marie", 8},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ChoixVisage(c.nom), c.visage) << c.nom;
}

TEST(Visage, LesListesSontCellesDuJeu) {
    // Every listed man keeps his male face though his name ends in E, every listed
    // woman gets the female face though hers does not.
    for (auto p : PrenomsMasculins) {
        EXPECT_EQ(p.back(), 'E') << p;
        EXPECT_LE(ChoixVisage(p), 4) << p;
    }
    for (auto p : PrenomsFeminins) {
        EXPECT_NE(p.back(), 'E') << p;
        EXPECT_NE(p.back(), 'A') << p;
        EXPECT_GE(ChoixVisage(p), 5) << p;
        EXPECT_LE(ChoixVisage(p), 8) << p;
    }
}

TEST(Visage, PlanSelonLeLancer) {
    struct Cas {
        std::uint8_t NumLancer;
        const char *joueur;
        TPlanVisage attendu; // Etat, Redessine, Visage, NbTetes, Ovale, LanceOrdi
    } cas[] = {
        {1, "Paul", {1, true, 2, 3, false, false}}, {2, "Paul", {2, true, 2, 2, false, false}},
        {3, "Paul", {3, true, 2, 1, false, false}}, {4, "Paul", {4, true, 2, 0, true, false}},
        {5, "Paul", {1, true, 2, 3, false, false}}, {1, "YAM", {1, true, 10, 3, false, true}},
        {5, "YAM", {1, true, 10, 3, false, true}},  {2, "YAM", {2, true, 10, 2, false, false}},
        {4, "YAM", {4, true, 10, 0, true, false}},  {1, "XXX", {1, true, 9, 3, false, false}},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        e.Joueurs[1] = "Paul";
        e.Joueurs[2] = c.joueur;
        e.JoueurCourant = 2;
        e.NumLancer = c.NumLancer;
        e.VisageAffiche = 0;
        EXPECT_EQ(PlanVisage(e), c.attendu) << +c.NumLancer << " " << c.joueur;
    }
    EXPECT_EQ(XTete(1), 346);
    EXPECT_EQ(XTete(2), 383);
    EXPECT_EQ(XTete(3), 420);
}

TEST(Visage, RienNeChangeTantQueLeLancerNeBougePas) {
    TEtatJeu e;
    e.Joueurs[1] = "YAM";
    e.Joueurs[2] = "TOP";
    e.JoueurCourant = 1;
    e.NumLancer = 5;
    e.EtapeOrdi = 0; // as the default state file leaves it
    auto plan = PlanVisage(e);
    ASSERT_TRUE(plan.Redessine);
    AppliqueVisage(e, plan);
    EXPECT_EQ(e.VisageAffiche, 1);
    EXPECT_EQ(e.EtapeOrdi, 1);

    // Drawn for this state already: no redrawing, and the computer's step is left alone.
    e.EtapeOrdi = 3;
    e.NumLancer = 1;
    plan = PlanVisage(e);
    EXPECT_FALSE(plan.Redessine);
    AppliqueVisage(e, plan);
    EXPECT_EQ(e.EtapeOrdi, 3);

    e.NumLancer = 2;
    plan = PlanVisage(e);
    EXPECT_TRUE(plan.Redessine);
    AppliqueVisage(e, plan);
    EXPECT_EQ(e.VisageAffiche, 2);
    EXPECT_EQ(e.EtapeOrdi, 3);
}

TEST(Engages, JoueurCourantDUnFichierEditeALaMain) {
    struct Cas {
        const char *ligne;
        std::uint8_t lu;
        std::uint8_t attendu;
    } cas[] = {
        {"Paul,Marie,Luc", 3, 3},
        {"Paul,Marie,Luc", 2, 2},
        {"Paul,Marie,Luc", 4, 1}, // beyond the last column
        {"Paul,Marie,Luc", 9, 1},
        {"Paul,Marie,Luc", 0, 1},
        {"Paul", 2, 1}, // the record column never plays
        {"Paul", 1, 1},
        {"", 2, 1},
        {"Paul,TOP,Luc", 2, 1}, // a typed TOP in column 2 is the record too
        {"Paul,TOP,Luc", 3, 3},
        {"Ann,TOP,TOP", 3, 3}, // the turn rule steps over column 2 onto column 3
        {"Paul,Luc,TOP", 3, 3},
        {"Paul,top,Luc", 2, 2}, // but only in capitals
        {"TOP", 1, 1},          // column 1 always plays, whatever its name
        {"TOP,TOP,TOP", 3, 3},
        {"a,b,c,d,e,f,g,h", 8, 8},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        e.ListeEngages = c.ligne;
        e.NbJoueurs = AnalyseEngages(e);
        e.JoueurCourant = c.lu;
        NormaliseJoueurCourant(e);
        EXPECT_EQ(e.JoueurCourant, c.attendu) << c.ligne << " / " << +c.lu;
    }
}
