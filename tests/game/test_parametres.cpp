// The names of the parameters dialog: what the fields show, validating, the new-game button.
#include "Engages.h"
#include "Parametres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Textes = std::vector<std::string>;

// Fills a table counted from 1 with texts counted from 0, for both stored rosters and typed
// fields. Entries past the last text stay as T's default leaves them; more than eight texts would
// run past the table.
template <class T> T Huit(const Textes &t) {
    T r;
    for (std::size_t k = 1; k <= t.size(); ++k)
        r[k] = t[k - 1];
    return r;
}

// Returns all the columns, empty ones too, which is why the tests pad their expected lists to
// eight before comparing.
Textes EnTextes(const Tableau1<NomJoueur, MaxJoueurs> &joueurs) {
    Textes t;
    for (const auto &j : joueurs)
        t.push_back(j.str());
    return t;
}

// Must stay above Vingt, which is cut from it: globals of one file are initialised in the order
// they are written.
const std::string Vingt5 = "Abcdefghijklmnopqrstuvwxy";
const std::string Vingt = Vingt5.substr(0, 20);

// The parentheses matter: with braces, the string would hold two characters, code 20 and c,
// instead of c twenty times.
std::string Nom20(char c) { return std::string(20, c); }

} // namespace

// The record column is blanked only as an exact TOP in column 2 of a solo roster. With Ann, Bob
// and TOP it stays visible in field 3, and a lower-case top is shown like any name.
TEST(Parametres, LesChampsCachentLaColonneDuRecord) {
    const auto champs = [](const Textes &joueurs) {
        const TNomsSaisis n = NomsDuDialogue(Huit<Tableau1<NomJoueur, 8>>(joueurs));
        return Textes(n.begin(), n.end());
    };
    EXPECT_EQ(champs({"Paul", "TOP"}), (Textes{"Paul", "", "", "", "", "", "", ""}));
    EXPECT_EQ(champs({"YAM", "TOP"}), (Textes{"YAM", "", "", "", "", "", "", ""}));
    EXPECT_EQ(champs({"Ann", "Bob", "TOP"}), (Textes{"Ann", "Bob", "TOP", "", "", "", "", ""}));
    EXPECT_EQ(champs({"Ann", "top"}), (Textes{"Ann", "top", "", "", "", "", "", ""}));
}

// A reset depends on the fields differing from what the dialog would show, not on the roster
// changing. TOP typed in field 2 gives the same roster but resets, because that field was blank;
// 25 characters over their own stored 20 reset too, though the cut gives the same name. In the
// roster line each of the eight names is followed by a comma, and the line stops at 90 characters:
// four names of 20 take 84, leaving six letters of the fifth.
TEST(Parametres, ValiderLesNoms) {
    // Some literals below are split after \xFF because a hex escape takes every hex digit that
    // follows, and the b would become part of it.
    struct Cas {
        const char *quoi;
        Textes avant, noms;
        Textes apres;
        std::string liste;
        bool remise;
    } cas[] = {
        {"untouched solo keeps its record",
         {"Paul", "TOP"},
         {"Paul"},
         {"Paul", "TOP"},
         "Paul,TOP,,,,,,,",
         false},
        {"untouched demonstration",
         {"YAM", "TOP"},
         {"YAM"},
         {"YAM", "TOP"},
         "YAM,TOP,,,,,,,",
         false},
        {"a second name in solo",
         {"Paul", "TOP"},
         {"Paul", "Marie"},
         {"Paul", "Marie"},
         "Paul,Marie,,,,,,,",
         true},
        {"untouched two players",
         {"Ann", "Bob"},
         {"Ann", "Bob"},
         {"Ann", "Bob"},
         "Ann,Bob,,,,,,,",
         false},
        {"fields 1, 3 and 5",
         {"Ann", "Bob", "Cid"},
         {"Ann", "", "Bob", "", "Cid"},
         {"Ann", "Bob", "Cid"},
         "Ann,Bob,Cid,,,,,,",
         true},
        {"case matters", {"Ann", "Bob"}, {"ann", "Bob"}, {"ann", "Bob"}, "ann,Bob,,,,,,,", true},
        {"a change in the last field",
         {"Paul", "TOP"},
         {"Paul", "", "", "", "", "", "", "Zed"},
         {"Paul", "Zed"},
         "Paul,Zed,,,,,,,",
         true},
        {"TOP typed in field 2",
         {"Paul", "TOP"},
         {"Paul", "TOP"},
         {"Paul", "TOP"},
         "Paul,TOP,,,,,,,",
         true},
        {"every field emptied", {"Ann", "Bob"}, {}, {}, ",,,,,,,,", true},
        {"25 characters keep 20",
         {"Ann", "Bob"},
         {Vingt5, "Bob"},
         {Vingt, "Bob"},
         Vingt + ",Bob,,,,,,,",
         true},
        {"the same 25 characters again",
         {Vingt, "Bob"},
         {Vingt5, "Bob"},
         {Vingt, "Bob"},
         Vingt + ",Bob,,,,,,,",
         true},
        {"the stored 20 characters again",
         {Vingt, "Bob"},
         {Vingt, "Bob"},
         {Vingt, "Bob"},
         Vingt + ",Bob,,,,,,,",
         false},
        {"a comma typed in a name",
         {"Ann", "Bob"},
         {"Ann,Eve", "Bob"},
         {"Ann,Eve", "Bob"},
         "Ann,Eve,Bob,,,,,,,",
         true},
        {"spaces and accents kept as typed",
         {"Ann", "Bob"},
         {" Ren\xE9 ", "Bo\xFF"
                       "b"},
         {" Ren\xE9 ", "Bo\xFF"
                       "b"},
         " Ren\xE9 ,Bo\xFF"
         "b,,,,,,,",
         true},
        {"eight names of 20: the line keeps 90",
         {"Ann"},
         {Nom20('A'), Nom20('B'), Nom20('C'), Nom20('D'), Nom20('E'), Nom20('F'), Nom20('G'),
          Nom20('H')},
         {Nom20('A'), Nom20('B'), Nom20('C'), Nom20('D'), Nom20('E'), Nom20('F'), Nom20('G'),
          Nom20('H')},
         Nom20('A') + "," + Nom20('B') + "," + Nom20('C') + "," + Nom20('D') + "," +
             std::string(6, 'E'),
         true},
    };
    for (const auto &c : cas) {
        const auto r =
            EngagesValides(Huit<Tableau1<NomJoueur, 8>>(c.avant), Huit<TNomsSaisis>(c.noms));
        // The cases list just the filled columns; the copy is padded with empty names, so a name
        // left in a later column makes the comparison fail.
        Textes apres = c.apres;
        apres.resize(8);
        EXPECT_EQ(EnTextes(r.Joueurs), apres) << c.quoi;
        EXPECT_EQ(r.ListeEngages.str(), c.liste) << c.quoi;
        EXPECT_EQ(r.RemiseAZero, c.remise) << c.quoi;
    }
}

TEST(Parametres, ValiderSansRienToucherNeRelancePas) {
    // Whatever roster the game plays, the dialog opened and validated untouched starts
    // no new game, and its roster line gives the same players back.
    const char *lignes[] = {"Paul",          "",
                            "alice, bob",    "Ann,TOP,Bob",
                            "TOP",           "TOP,TOP,TOP",
                            "Jean Paul,yam", "a,b,c,d,e,f,g,h,i",
                            "  Zo\xEB ,XXX"};
    // The lines include an empty one, TOP in several positions, and nine names for eight columns.
    for (const char *ligne : lignes) {
        TEtatJeu e;
        e.ListeEngages = ligne;
        e.NbJoueurs = AnalyseEngages(e);
        // The computer's name is settled on each column after the parse, by reference so that the
        // change lands in the roster the dialog then reads.
        for (auto &j : e.Joueurs)
            RegleNomOrdinateur(j);
        const auto r = EngagesValides(e.Joueurs, NomsDuDialogue(e.Joueurs));
        EXPECT_FALSE(r.RemiseAZero) << ligne;
        EXPECT_EQ(r.Joueurs, e.Joueurs) << ligne;
        // The second state gets the parse alone, without the naming rule, so the line written by
        // the dialog must already carry the settled names.
        TEtatJeu relu;
        relu.ListeEngages = r.ListeEngages;
        EXPECT_EQ(AnalyseEngages(relu), e.NbJoueurs) << ligne;
        EXPECT_EQ(relu.Joueurs, e.Joueurs) << ligne;
    }
}

// Gaps close up, so fields 1, 3 and 8 become columns 1, 2 and 3. A lone name gains a TOP column,
// and an empty dialog ends as YAM against TOP.
TEST(Parametres, LaNouvellePartiePrendLesNomsTapes) {
    struct Cas {
        const char *quoi;
        Textes noms;
        Textes joueurs; // after the new game's roster parse
    } cas[] = {
        {"untouched solo", {"Paul"}, {"Paul", "TOP"}},
        {"untouched demonstration", {"YAM"}, {"YAM", "TOP"}},
        {"names typed with gaps", {"Ann", "", "Bob", "", "", "", "", "Cid"}, {"Ann", "Bob", "Cid"}},
        {"a second name in solo", {"Paul", "Marie"}, {"Paul", "Marie"}},
        {"every field emptied", {}, {"YAM", "TOP"}},
        {"25 characters", {Vingt5}, {Vingt, "TOP"}},
    };
    for (const auto &c : cas) {
        TEtatJeu e;
        // All eight columns get an old name, so one that survives the new game shows up in the
        // final comparison, even beyond the new players.
        for (std::size_t b = 1; b <= 8; ++b)
            e.Joueurs[b] = "ancien" + std::to_string(b);
        e.ListeEngages = "ancien1,ancien2";
        // Unlike EngagesValides, this call receives no earlier roster to compare with, so the
        // reset is expected even for untouched names.
        AppliqueEngages(e, EngagesNouvellePartie(Huit<TNomsSaisis>(c.noms)));
        EXPECT_TRUE(e.RemiseAZero) << c.quoi;
        // The new game rebuilds the players from the roster line: they agree with the
        // names typed, and nothing of the old roster is left.
        e.NbJoueurs = AnalyseEngages(e);
        Textes joueurs = c.joueurs;
        joueurs.resize(8);
        EXPECT_EQ(EnTextes(e.Joueurs), joueurs) << c.quoi;
    }
}
