// Start values, default state and new-game reset of the game state.
#include "Etat.h"

void VideFeuille(TEtatJeu &e) {
    // Rows 15 and 16 hold totals and are left alone.
    for (std::size_t r = 1; r <= 14; ++r)
        e.Scores[r].remplir(CaseVide);
}

void EtatParDefaut(TEtatJeu &e) {
    VideFeuille(e);
    e.ListeEngages = NomOrdinateur;
    e.Tapis.fill(0);
    for (std::size_t i = 1; i <= 5; ++i) {
        e.Des[i].Valeur = 1;
        // All five dice count as set aside, which agrees with the cleared mat and DesEnJeu at 0.
        e.DeDeCote[i] = 1;
    }
    e.OptionSons = true;
    e.OptionMusique = true;
    e.NumTour = 14;
    e.JoueurCourant = 1;
    e.NumLancer = TourMarque;
    e.DesEnJeu = 0;
    e.EtapeOrdi = 0;
}

void InitialiseDemarrage(TEtatJeu &e) {
    e.DesEnMouvement = false;
    e.LancerEnCours = false;
    e.MusiqueArretee = true;
    e.ModeQuitter = true;
}

void NouvellePartie(TEtatJeu &e) {
    e.JoueurCourant = 1;
    e.NumLancer = PremierLancer;
    e.EtapeOrdi = EtapeLancer;
    e.DesEnJeu = 5;
    e.DeDeCote.remplir(0);
    VideFeuille(e);
    e.Totaux.remplir(0);
    e.NumTour = 1;
    e.JeuAuto = false;
    // No throw state is 0, so PlanVisage finds a difference from PremierLancer and asks for the
    // faces to be redrawn.
    e.VisageAffiche = 0;
}
