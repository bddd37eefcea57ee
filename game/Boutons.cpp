// What a press on one of the main window's buttons may do at any moment of the game.
#include "Boutons.h"

#include "Tour.h"

TSuiteAppui SuiteAppui(const TEtatJeu &e, TBouton b) {
    switch (b) {
    case TBouton::Gobelet:
        if (e.LancerEnCours || e.DesEnMouvement)
            return TSuiteAppui::Rien;
        // The computer's full cup: the only thing the cup may do then is take its column over.
        if (e.JetEnCours && !JoueurCourantEst(e, NomOrdinateur))
            return TSuiteAppui::Rien;
        return TSuiteAppui::Agit;
    case TBouton::Parametres:
    case TBouton::Quitter:
        return e.JetEnCours || e.LancerEnCours || e.DesEnMouvement || e.PalmaresEnCours
                   ? TSuiteAppui::Attend
                   : TSuiteAppui::Agit;
    case TBouton::Aide:
    case TBouton::APropos:
    case TBouton::Corvane:
        break;
    }
    return TSuiteAppui::Agit;
}

TEffetGobelet EffetGobelet(const TEtatJeu &e) {
    if (e.NumLancer == LancersEpuises)
        return TEffetGobelet::Combinaison;
    if (JoueurCourantEst(e, NomOrdinateur))
        return TEffetGobelet::PrendColonne;
    return TEffetGobelet::Lance;
}
