// What a press on each button of the main window does during a throw and a computer turn.
#include "Boutons.h"

#include <gtest/gtest.h>

#include <string>

TEST(Boutons, PendantUnLancerParametresEtQuitterAttendentLesAutresAgissent) {
    using enum TBouton;
    using enum TSuiteAppui;
    struct Cas {
        const char *moment;
        const char *joueur;
        bool jet, lancer, mouvement;
        TSuiteAppui gobelet, parametres, quitter;
    } cas[] = {
        {"rien en cours", "Ann", false, false, false, Agit, Agit, Agit},
        {"tour de l'ordinateur, hors lancer", "YAM", false, false, false, Agit, Agit, Agit},
        {"gobelet plein de l'ordinateur", "YAM", true, false, false, Agit, Attend, Attend},
        {"le même, la colonne déjà reprise", "XXX", true, false, false, Rien, Attend, Attend},
        {"lancer d'une personne", "Ann", true, true, false, Rien, Attend, Attend},
        {"dés qui roulent", "YAM", true, false, true, Rien, Attend, Attend},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.moment);
        TEtatJeu e;
        e.NbJoueurs = 2;
        e.JoueurCourant = 1;
        e.Joueurs[1] = c.joueur;
        e.JetEnCours = c.jet;
        e.LancerEnCours = c.lancer;
        e.DesEnMouvement = c.mouvement;
        EXPECT_EQ(SuiteAppui(e, Gobelet), c.gobelet);
        EXPECT_EQ(SuiteAppui(e, Parametres), c.parametres);
        EXPECT_EQ(SuiteAppui(e, Quitter), c.quitter);
        // They change nothing: always at once.
        for (TBouton b : {Aide, APropos, Corvane})
            EXPECT_EQ(SuiteAppui(e, b), Agit);
    }
}

// The second before the hall of fame and the hall itself: a quit would save the game before the
// hall is shown, a new game would wipe the sheet it ranks.
TEST(Boutons, ParametresEtQuitterAttendentLePalmares) {
    TEtatJeu e;
    e.NbJoueurs = 1;
    e.JoueurCourant = 1;
    e.Joueurs[1] = "Ann";
    e.PalmaresEnCours = true;
    for (TBouton b : {TBouton::Parametres, TBouton::Quitter})
        EXPECT_EQ(SuiteAppui(e, b), TSuiteAppui::Attend);
    for (TBouton b : {TBouton::Aide, TBouton::APropos, TBouton::Corvane})
        EXPECT_EQ(SuiteAppui(e, b), TSuiteAppui::Agit);
    e.PalmaresEnCours = false;
    EXPECT_EQ(SuiteAppui(e, TBouton::Quitter), TSuiteAppui::Agit);
}
