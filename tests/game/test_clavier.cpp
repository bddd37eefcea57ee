// The keyboard: the focus's order and moves, and the move each key makes.
#include "Clavier.h"
#include "PartieEnMemoire.h"
#include "Tour.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ann to play her second throw, rows 3, 9 and 13 free, the dice gathered; die 2 set aside.
TEtatJeu Partie() {
    TEtatJeu e = PartieEnMemoire({"Ann", "YAM"})
                     .Des({1, 2, 3, 4, 5})
                     .DesRanges()
                     .Libres(1, {3, LigneFull, LigneChance})
                     .Lancer(DeuxiemeLancer);
    e.JoueurCourant = 1;
    EXPECT_TRUE(PrendDe(e, 2).Fait);
    return e;
}

std::vector<TCible> DesDansLOrdre(const TEtatJeu &e) {
    std::vector<TCible> des;
    for (const TCible &c : OrdreFocus(e))
        if (c.Genre == TGenreCible::De)
            des.push_back(c);
    return des;
}

} // namespace

// Tab goes through the cup, the dice (the mat's as drawn, then the tray's), the current
// player's free cells and the five buttons, and round again.
TEST(Clavier, LOrdreDeTab) {
    const TEtatJeu e = Partie();
    std::vector<TCible> attendu{FocusGobelet()};
    for (const TDeSurTapis &de : DesSurTapis(e))
        if (de.n != 2)
            attendu.push_back(FocusDe(de.n));
    attendu.push_back(FocusDe(2));
    for (int ligne : {3, LigneFull, LigneChance})
        attendu.push_back(FocusCase(ligne));
    for (TBouton b : BoutonsDeGauche)
        attendu.push_back(FocusBouton(b));
    ASSERT_EQ(OrdreFocus(e), attendu);

    TCible f = FocusGobelet();
    for (std::size_t k = 1; k <= attendu.size(); ++k) {
        f = RepondTouche(e, f, TTouche::Suivant).Focus;
        EXPECT_EQ(f, attendu[k % attendu.size()]) << k;
    }
    EXPECT_EQ(RepondTouche(e, FocusGobelet(), TTouche::Precedent).Focus,
              FocusBouton(TBouton::APropos));
    // Bob's turn: his own free cells, not Ann's.
    TEtatJeu bob = e;
    bob.JoueurCourant = 2;
    EXPECT_EQ(OrdreFocus(bob).size(), 1 + 5 + 13 + 5);
}

// The arrows: up and down through the free cells, left and right through the dice, both
// round the ends; from elsewhere they enter at the near end.
TEST(Clavier, LesFleches) {
    const TEtatJeu e = Partie();
    const std::vector<TCible> des = DesDansLOrdre(e);
    ASSERT_EQ(des.size(), 5U);
    struct Cas {
        TCible depuis;
        TTouche touche;
        TCible vers;
    } cas[] = {
        {FocusCase(3), TTouche::Bas, FocusCase(LigneFull)},
        {FocusCase(LigneChance), TTouche::Bas, FocusCase(3)},
        {FocusCase(3), TTouche::Haut, FocusCase(LigneChance)},
        {FocusGobelet(), TTouche::Bas, FocusCase(3)},
        {FocusGobelet(), TTouche::Haut, FocusCase(LigneChance)},
        {des[0], TTouche::Droite, des[1]},
        {des[0], TTouche::Gauche, des[4]},
        {FocusCase(LigneFull), TTouche::Droite, des[0]},
        {FocusBouton(TBouton::Aide), TTouche::Gauche, des[4]},
    };
    for (const Cas &c : cas) {
        const TReponseTouche r = RepondTouche(e, c.depuis, c.touche);
        EXPECT_EQ(r.Focus, c.vers);
        EXPECT_FALSE(r.Coup);
    }
}

// Each key makes the move a click on the same thing makes, and the focus stays.
TEST(Clavier, LeCoupDeChaqueTouche) {
    const TEtatJeu e = Partie();
    struct Cas {
        TCible focus;
        TTouche touche;
        int n;
        std::optional<TCoup> coup;
    } cas[] = {
        {FocusGobelet(), TTouche::Agir, 0, CoupLancer()},
        {FocusDe(4), TTouche::Agir, 0, CoupEcarter(4)},
        {FocusDe(2), TTouche::Agir, 0, CoupReposer(2)},
        {FocusCase(LigneFull), TTouche::Agir, 0, CoupMarquer(LigneFull)},
        {FocusBouton(TBouton::Quitter), TTouche::Agir, 0, CoupBouton(TBouton::Quitter)},
        {FocusCase(3), TTouche::Lancer, 0, CoupLancer()},
        {FocusGobelet(), TTouche::Chiffre, 1, CoupEcarter(1)},
        {FocusGobelet(), TTouche::Chiffre, 2, CoupReposer(2)},
        {FocusGobelet(), TTouche::Chiffre, 6, std::nullopt},
        {FocusGobelet(), TTouche::Chiffre, 0, std::nullopt},
        {FocusDe(1), TTouche::Aide, 0, CoupBouton(TBouton::Aide)},
        {FocusDe(1), TTouche::Quitter, 0, CoupBouton(TBouton::Quitter)},
        {FocusDe(1), TTouche::Parametres, 0, CoupBouton(TBouton::Parametres)},
    };
    for (const Cas &c : cas) {
        const TReponseTouche r = RepondTouche(e, c.focus, c.touche, c.n);
        EXPECT_EQ(r.Coup, c.coup) << static_cast<int>(c.touche) << " " << c.n;
        EXPECT_EQ(r.Focus, c.focus);
    }
}

// A cell scored gives the focus to the next free one down, then up, then the cup; a turn passed
// keeps the row when the next player has it free.
TEST(Clavier, LeFocusApresUneCaseMarquee) {
    TEtatJeu e = Partie();
    e.Scores[LigneFull][1] = 25;
    EXPECT_EQ(RecaleFocus(e, FocusCase(LigneFull)), FocusCase(LigneChance));
    e.Scores[LigneChance][1] = 20;
    EXPECT_EQ(RecaleFocus(e, FocusCase(LigneChance)), FocusCase(3));
    e.Scores[3][1] = 6;
    EXPECT_EQ(RecaleFocus(e, FocusCase(3)), FocusGobelet());
    e.JoueurCourant = 2;
    EXPECT_EQ(RecaleFocus(e, FocusCase(LigneFull)), FocusCase(LigneFull));
    EXPECT_EQ(RecaleFocus(e, FocusDe(9)), FocusGobelet());
}

// The frame lies on the die's picture, wherever it is, and on the current player's cell.
TEST(Clavier, LeCadreDuFocus) {
    const TEtatJeu e = Partie();
    const TDeSurTapis de4 = *DeSurTapis(e, 4);
    EXPECT_EQ(CadreDeLaCible(e, FocusDe(4)),
              (TRectangle{YDe(de4.Ancre.Ligne), XDe(de4.Ancre.Colonne),
                          YDe(de4.Ancre.Ligne) + HauteurDe, XDe(de4.Ancre.Colonne) + LargeurDe}));
    EXPECT_EQ(CadreDeLaCible(e, FocusDe(2)),
              (TRectangle{YBac, XBac(2), YBac + HauteurDe, XBac(2) + LargeurDe}));
    EXPECT_EQ(CadreDeLaCible(e, FocusCase(LigneFull)),
              (TRectangle{YLignes[LigneFull - 1] - BordY, XColonne(1) + 1,
                          YLignes[LigneFull - 1] - BordY + HauteurCellule,
                          XColonne(1) + 1 + LargeurCellule}));
    EXPECT_FALSE(CadreDeLaCible(e, FocusGobelet()));
    EXPECT_FALSE(CadreDeLaCible(e, FocusBouton(TBouton::Aide)));
}
