// The moves: everything a player does on the game, whoever plays it (a person's press, a key, the
// computer's click once its pointer has arrived, the lab, a test), and the move under a point.
#pragma once

#include "Boutons.h"
#include "Etat.h"
#include "Glisse.h"
#include "Messages.h"
#include "Tapis.h"
#include "Tour.h"

#include <array>
#include <cstdint>

enum class TGenreCoup : std::uint8_t {
    Bouton,  // one of the six buttons; the cup's is the throw
    Ecarter, // set die n aside from the mat (n 0: the mat where no die lies)
    Reposer, // put the die of slot n back on the mat
    Marquer, // score row n (1..13) in the current player's column
};

struct TCoup {
    TGenreCoup Genre = TGenreCoup::Bouton;
    int n = 0;
    TBouton Bouton = TBouton::Gobelet;
    friend bool operator==(const TCoup &, const TCoup &) = default;
};

constexpr TCoup CoupBouton(TBouton b) { return {TGenreCoup::Bouton, 0, b}; }
constexpr TCoup CoupLancer() { return CoupBouton(TBouton::Gobelet); }
constexpr TCoup CoupEcarter(int n) { return {TGenreCoup::Ecarter, n, TBouton::Gobelet}; }
constexpr TCoup CoupReposer(int n) { return {TGenreCoup::Reposer, n, TBouton::Gobelet}; }
constexpr TCoup CoupMarquer(int ligne) { return {TGenreCoup::Marquer, ligne, TBouton::Gobelet}; }

// The moves under a point of the window (window coordinates), in the order a press plays them:
// the mat, the tray, the sheet's row, the cup. The mat's zone and the tray's share their edge
// row, where a press plays both.
struct TCoupsSous {
    std::array<TCoup, 2> Coups{};
    int Nombre = 0;
    const TCoup *begin() const { return Coups.data(); }
    const TCoup *end() const { return Coups.data() + Nombre; }
};
TCoupsSous CoupsSousPointeur(const TEtatJeu &e, TPointFenetre p);

// What a move did. A die moved (Fait, De) or a row scored (Feuille); a button's press says what
// becomes of it (Suite), and for the cup what it did: the column taken over (ColonnePrise) or a
// throw begun (JetOuvert: the dice are to be rolled, then CompteJet); Message, if anything.
struct TEffetCoup {
    bool Fait = false;
    TDeSurTapis De;
    TClicFeuille Feuille;
    TSuiteAppui Suite = TSuiteAppui::Agit;
    bool ColonnePrise = false;
    bool JetOuvert = false;
    TMessage Message = TMessage::Aucun;
};

// Plays the move on the state: a die set aside or put back, a row scored and the turn closed
// (ClicSurFeuille), the cup's press (SuiteAppui, then its meaning). The other buttons only say
// whether they act now, wait for the throw or do nothing: what they open is the window's.
TEffetCoup JoueCoup(TEtatJeu &e, const TCoup &coup);
