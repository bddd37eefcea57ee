// The moves: the move under a point of the window, and a move played by number as a press plays it.
#include "Coups.h"
#include "Glisse.h"
#include "PartieEnMemoire.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEtatJeu Partie() {
    return PartieEnMemoire({"Ann", "YAM"}).Des({1, 2, 3, 4, 5}).DesRanges().Lancer(DeuxiemeLancer);
}

std::vector<TCoup> Sous(const TEtatJeu &e, TPointFenetre p) {
    const TCoupsSous s = CoupsSousPointeur(e, p);
    return {s.begin(), s.end()};
}

} // namespace

TEST(Coups, LeCoupSousLePointeur) {
    const TEtatJeu e = Partie();
    const TDeSurTapis de3 = *DeSurTapis(e, 3);
    struct Cas {
        const char *ou;
        TPointFenetre p;
        std::vector<TCoup> coups;
    } cas[] = {
        {"die 3", CibleDe(de3.Ancre.Colonne, de3.Ancre.Ligne), {CoupEcarter(3)}},
        {"the mat where no die lies", {500, 40}, {CoupEcarter(0)}},
        {"slot 4", CibleBac(4), {CoupReposer(4)}},
        {"the Full row, in player 2's column",
         CibleFeuille(LigneFull, 2),
         {CoupMarquer(LigneFull)}},
        {"the cup", CibleGobelet, {CoupLancer()}},
        // The mat's zone and the tray's share their edge row: a press there plays both.
        {"the edge row over slot 2", {CibleBac(2).X, 283}, {CoupEcarter(0), CoupReposer(2)}},
        {"the total line", {126, 124}, {}},
        {"the frame", {1, 1}, {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Sous(e, c.p), c.coups) << c.ou;
}

// A die taken by its number is the die a press on it takes, and goes back the same way.
TEST(Coups, UnDeParSonNumeroCommeSousLePointeur) {
    for (int n = 1; n <= 5; ++n) {
        TEtatJeu parNumero = Partie(), parPointeur = Partie();
        const TDeSurTapis de = *DeSurTapis(parPointeur, n);
        const TEffetCoup a = JoueCoup(parNumero, CoupEcarter(n));
        for (const TCoup &c : Sous(parPointeur, CibleDe(de.Ancre.Colonne, de.Ancre.Ligne)))
            JoueCoup(parPointeur, c);
        ASSERT_TRUE(a.Fait) << n;
        EXPECT_EQ(a.De, de) << n;
        EXPECT_EQ(parNumero, parPointeur) << n;
        EXPECT_FALSE(JoueCoup(parNumero, CoupEcarter(n)).Fait) << "already aside " << n;
        EXPECT_TRUE(JoueCoup(parNumero, CoupReposer(n)).Fait) << n;
        EXPECT_EQ(parNumero, Partie()) << n;
    }
    TEtatJeu e = Partie();
    for (int n : {0, 6})
        EXPECT_FALSE(JoueCoup(e, CoupEcarter(n)).Fait) << n;
    EXPECT_EQ(e, Partie());
}

// The cup's press, once the throw rule lets it act: the message, the take-over, or a throw.
TEST(Coups, CeQueFaitLeGobelet) {
    TEtatJeu e = Partie();
    e.NumLancer = LancersEpuises;
    EXPECT_EQ(JoueCoup(e, CoupLancer()).Message, TMessage::Combinaison);
    EXPECT_FALSE(e.JetEnCours);

    e = Partie();
    e.JoueurCourant = 2;
    const TEffetCoup prise = JoueCoup(e, CoupLancer());
    EXPECT_TRUE(prise.ColonnePrise);
    EXPECT_EQ(e.Joueurs[2], NomRemplace);

    e = Partie();
    const TEffetCoup jet = JoueCoup(e, CoupLancer());
    EXPECT_TRUE(jet.JetOuvert);
    EXPECT_TRUE(e.JetEnCours && e.LancerEnCours);
    // A second press during that throw does nothing.
    const TEtatJeu pendant = e;
    EXPECT_EQ(JoueCoup(e, CoupLancer()).Suite, TSuiteAppui::Rien);
    EXPECT_EQ(e, pendant);
    CompteJet(e);
    EXPECT_FALSE(e.JetEnCours || e.LancerEnCours || e.DesEnMouvement);
}
