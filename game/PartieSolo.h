// A solo game of the computer without windows: its turns as the computer plays them, scored
// and passed on by the same click as in the window.
#pragma once

#include "Etat.h"
#include "Glisse.h"
#include "Hasard.h"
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
    e.Joueurs[1] = "YAM";
    e.Joueurs[2] = "TOP";
    e.JoueurCourant = 1;
    for (std::size_t k = 1; k <= 14; ++k)
        e.Scores[k][1] = CaseVide;
    e.Totaux[1] = 0;
    e.NumTour = 1;
    e.NumLancer = 5;
    HasardAppel<Hasard> source(hasard);
    TireSeuils(e, source);
}

// One turn of the current player, played by the strategy: throw every die that is
// not set aside, decide, set dice aside and back as wished (twins trading their
// wishes first, as the pointer does), up to three throws, then click the chosen row
// where the computer's pointer clicks it: the click scores it and passes the turn on
// as it does in the window.
// Throws std::logic_error where the game itself would go round for ever: a wish that
// leaves no die to throw, a wish after the third throw, a row the click refuses.
template <class Hasard> TClicFeuille JoueTour(TEtatJeu &e, Hasard &hasard) {
    e.NumLancer = 1;
    e.DesEnJeu = 5;
    e.DeDeCote.remplir(0);
    for (;;) {
        if (e.DesEnJeu == 0)
            throw std::logic_error("la stratégie a gardé les cinq dés");
        if (e.NumLancer >= 4)
            throw std::logic_error("la stratégie veut relancer après le troisième lancer");
        for (std::size_t i = 1; i <= 5; ++i)
            if (e.DeDeCote[i] == 0)
                e.Des[i].Valeur = hasard(6) + 1;
        ++e.NumLancer;
        e.EtapeOrdi = 2;
        Reflexion(e);
        if (e.EtapeOrdi == 4)
            break;
        AppareilleVoeux(e);
        e.DesEnJeu = 0;
        for (std::size_t i = 1; i <= 5; ++i) {
            e.DeDeCote[i] = e.DesAGarder[i];
            e.DesEnJeu = static_cast<std::uint8_t>(e.DesEnJeu + (e.DeDeCote[i] == 0));
        }
    }
    if (e.LigneChoisie < LigneAs || e.LigneChoisie > LigneChance)
        throw std::logic_error("la stratégie n'a choisi aucune case");
    const TPointFenetre cible = CibleFeuille(e.LigneChoisie, e.JoueurCourant);
    e.SourisX = cible.X;
    e.SourisY = cible.Y;
    const TClicFeuille clic = ClicSurFeuille(e);
    if (clic.Ignore || !clic.Marque.CaseRemplie)
        throw std::logic_error("la stratégie a choisi une case que le clic refuse");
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
