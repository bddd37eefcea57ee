// A solo game of the computer without windows: its turns played by the same steps, throw and
// click as in the window.
#pragma once

#include "Coups.h"
#include "Etat.h"
#include "Glisse.h"
#include "Hasard.h"
#include "Ordinateur.h"
#include "Regles.h"
#include "Strategie.h"
#include "Tour.h"

#include <cstdint>
#include <stdexcept>

// What one game leaves behind for the lab's figures.
struct TBilanPartie {
    std::int32_t Total = 0;
    bool BonusHaut = false; // the upper total passed SeuilBonus
    bool Yam = false;       // 50 on the Yam row
    bool SecondYam = false; // the second-YAM bonus was earned
};

// `Hasard` is the game's Random: hasard(n) gives a whole number 0..n-1, uniform.
// Tests pass a scripted source; the lab passes a seeded generator.

// A new sheet for the computer's column, with the thresholds drawn as the sheet
// set-up draws them for every game.
template <class Hasard> void PrepareFeuilleSolo(TEtatJeu &e, Hasard &hasard) {
    e.NbJoueurs = 2;
    e.Joueurs[1] = NomOrdinateur;
    e.Joueurs[2] = NomRecord;
    e.JoueurCourant = 1;
    for (std::size_t k = 1; k <= 14; ++k)
        e.Scores[k][1] = CaseVide;
    e.Totaux[1] = 0;
    e.NumTour = 1;
    e.NumLancer = TourMarque;
    HasardAppel<Hasard> source(hasard);
    TireSeuils(e, source);
}

// One turn of the current player, played by the computer's steps as the window plays them,
// without the pointer: the throw throws every die that is not set aside, the thinking step
// decides, the keeping step sets the dice aside and back as wished (twins trading their
// wishes first, as the pointer does) by the moves a press plays, and the scoring step plays the
// chosen row's move: it scores it and passes the turn on as it does in the window.
// Throws std::logic_error where the game itself would go round for ever: a wish that
// leaves no die to throw, a wish after the third throw, a row the click refuses; and when
// the current column is not the computer's.
template <class Hasard> TClicFeuille JoueTour(TEtatJeu &e, Hasard &hasard) {
    // The turn starts at its first throw, whatever the state says, the dice gathered on the mat
    // where the keeping step's moves find them.
    e.NumLancer = TourMarque;
    RangeDes(e);
    e.EtapeOrdi = EtapeLancer;
    TClicFeuille clic;
    // As the window's heartbeat runs the steps: one after another while JeuAuto holds.
    do {
        if (!OrdinateurJoue(e))
            throw std::logic_error("la colonne courante n'est pas celle de l'ordinateur");
        const TPasOrdi pas = PasOrdi(e);
        switch (pas.Etape) {
        case EtapeLancer:
            if (OuvreJet(e).Message != TMessage::Aucun)
                throw std::logic_error("la stratégie a gardé les cinq dés");
            if (e.NumLancer >= LancersEpuises)
                throw std::logic_error("la stratégie veut relancer après le troisième lancer");
            for (std::size_t i = 1; i <= 5; ++i)
                if (e.DeDeCote[i] == 0)
                    e.Des[i].Valeur = hasard(6) + 1;
            CompteJet(e);
            break;
        case EtapeReflechir:
            if (!PenseOrdi(e).Marquer)
                break;
            if (e.LigneChoisie < LigneAs || e.LigneChoisie > LigneChance)
                throw std::logic_error("la stratégie n'a choisi aucune case");
            break;
        case EtapeBouger:
            AppareilleVoeux(e);
            for (int n = 1; n <= 5; ++n) {
                const auto i = static_cast<std::size_t>(n);
                if (e.DesAGarder[i] != e.DeDeCote[i])
                    JoueCoup(e, e.DesAGarder[i] ? CoupEcarter(n) : CoupReposer(n));
            }
            break;
        case EtapeMarquer:
            clic = JoueCoup(e, CoupMarquer(e.LigneChoisie)).Feuille;
            if (clic.Ignore || !clic.Marque.CaseRemplie)
                throw std::logic_error("la stratégie a choisi une case que le clic refuse");
            break;
        case EtapeRetour:
            break;
        }
        FinPasOrdi(e, pas.Etape);
    } while (e.JeuAuto);
    return clic;
}

// Thirteen rounds of the computer alone in its column against the record column, with the
// extra turn of a second YAM inside its round, to the end of the game.
template <class Hasard> TBilanPartie JouePartieSolo(TEtatJeu &e, Hasard &hasard) {
    PrepareFeuilleSolo(e, hasard);
    TBilanPartie bilan;
    for (;;) {
        const TClicFeuille clic = JoueTour(e, hasard);
        if (clic.Suite.TourEnPlus)
            bilan.SecondYam = true;
        if (clic.Suite.FinDePartie)
            break;
    }
    bilan.Total = e.Totaux[1];
    bilan.BonusHaut = e.Scores[LigneTotal1][1] > SeuilBonus;
    bilan.Yam = e.Scores[LigneYam][1] == 50;
    return bilan;
}
