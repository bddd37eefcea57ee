// A turn as the person, the computer and the lab play it: the throw's bookkeeping, the dice
// set aside and back, the row scored, the turn passed on, the column taken over, a new game.
#pragma once

#include "Disposition.h"
#include "Etat.h"
#include "Messages.h"
#include "Regles.h"
#include "Tapis.h"

#include <cstdint>
#include <optional>
#include <string_view>

class IHasard;

// A click anywhere along a row of the two blocks (Disposition.h) scores it, and always in the
// current player's column.

// The row under a pointer at (x, y) in window coordinates, found by the 14-pixel band it falls
// in: the row 1..13, or 0 outside both blocks (the total lines, the bonus line, the names row,
// anywhere else), which is no click on the sheet at all.
int LigneSousPointeur(int nbJoueurs, std::int32_t x, std::int32_t y);

// Joueurs[JoueurCourant] is exactly this name (false when the index is outside the roster,
// as a file edited by hand may leave it).
// Inline: the computer's steps ask it at each step, thousands of times a second in the lab.
inline bool JoueurCourantEst(const TEtatJeu &e, std::string_view nom) {
    const int j = e.JoueurCourant;
    return j >= 1 && j <= MaxJoueurs && e.Joueurs[static_cast<std::size_t>(j)] == nom;
}

// The current player's cell of row `ligne` (1..13) is empty: where a press would score. False
// when the current player or the row lies outside the sheet.
bool CaseLibreDuJoueur(const TEtatJeu &e, int ligne);

// The throw, in the order the cup plays it. A new sheet comes first when the game is over and
// player 1 throws; then no throw after the third (LancersEpuises).
bool NouvelleFeuilleDue(const TEtatJeu &e);

// The throw's phase, which SuiteAppui reads, is the throw's own steps' to set and clear: DebuteJet
// at the press on the cup (ParPersonne) or the computer's full cup, CompteJet when it counts,
// FermeJet when it ends without counting (no die to throw, the program closing).
void DebuteJet(TEtatJeu &e, bool ParPersonne);
void FermeJet(TEtatJeu &e);

// Opens the throw once the cup is shown: after a scored turn a new turn starts with five dice
// and the tray emptied (NouveauTour); with every die set aside there is nothing to throw: the
// throw ends there and Message says why.
struct TOuvertureJet {
    bool NouveauTour = false;
    TMessage Message = TMessage::Aucun;
};
TOuvertureJet OuvreJet(TEtatJeu &e);

// The dice have landed: the throw counts, a computer decides next, and the throw is over.
void CompteJet(TEtatJeu &e);

// Die n set aside from the mat (PrendDe; n 0 is a press on the mat where no die lies) or put back
// from its slot (RendDe): the die moved (Fait) with its block, or a message, or nothing at all.
struct TGesteDe {
    bool Fait = false;
    TDeSurTapis De;
    TMessage Message = TMessage::Aucun;
};
TGesteDe PrendDe(TEtatJeu &e, int n);
TGesteDe RendDe(TEtatJeu &e, int n);

// The current column, the computer's, passes to the person playing it (NomRemplace): the
// computer's turn stops, and with ReprendAuLancer its next step is a throw, as when the cup
// took it. False, and nothing changed, when the current column is not the computer's.
bool PrendColonneOrdi(TEtatJeu &e, bool ReprendAuLancer);

// A computer turn is due: the current column is the computer's, or its last step (the
// pointer back to the cup) is still to come, and no turn is running.
bool TourOrdinateurDu(const TEtatJeu &e);
// The computer's turn is running (JeuAuto) or due.
bool TourDeLOrdinateur(const TEtatJeu &e);

// The computer playing against the record alone: its games end without the hall of fame.
bool EstDemonstration(const TEtatJeu &e);

// The column that plays after `joueur`: the next one that is not a record column, or
// column 1 after the last. Column 1 always plays, so this ends whatever the names.
int JoueurSuivant(const TEtatJeu &e, int joueur);

// What the window does once a cell was written, drawn, the totals drawn and the dice
// gathered. Exactly one of Palmares and PlaceVisage is set.
struct TSuiteTour {
    bool TourEnPlus = false;  // a second YAM: the same player throws again
    bool TourPasse = false;   // the turn went on (VisageAffiche is 0)
    bool NouveauTour = false; // it wrapped back to column 1 and NumTour went up
    bool FinDePartie = false; // NumTour is 14: the game is over
    bool Palmares = false;    // rank the players and show the hall of fame (Resultats)
    bool PlaceVisage = false; // redraw the faces area for the player now current
    friend bool operator==(const TSuiteTour &, const TSuiteTour &) = default;
};

// Closes the turn just scored (NumLancer 5) and, unless a second YAM gives the same player
// another turn, hands it to JoueurSuivant, a new round when it wraps to column 1. After
// the thirteenth round NumTour is 14 and the hall of fame follows, except in the
// demonstration, whose next throw simply starts a new game. NumTour never goes past 14,
// even from a hand-edited state, so the next throw of player 1 always starts a new game.
TSuiteTour PasseLeTour(TEtatJeu &e, bool TourEnPlus);

// Everything scoring a row decides (Affiche_Score). When Ignore is set nothing happened and
// nothing is said: the turn was already scored, the row is none of 1..13 (a click outside both
// blocks), or the current column is outside the sheet.
struct TClicFeuille {
    bool Ignore = true;
    int Ligne = 0;    // the row clicked, 1..13
    int Joueur = 0;   // the column scored: JoueurCourant before the turn passed
    TMarque Marque;   // what was written, and the message to show, if any
    TSuiteTour Suite; // only when Marque.CaseRemplie
};

// The two halves of a scored row, between which the window draws the cell and says the
// message. MarqueCase writes the cell and the totals; once a cell was written, FinitTour closes
// the turn: the tray emptied, the dice gathered on the mat (RangeDes), the turn passed.
TClicFeuille MarqueCase(TEtatJeu &e, int ligne);
TSuiteTour FinitTour(TEtatJeu &e, bool TourEnPlus);

// What scoring row `ligne` (1..13) would write now for the current player, the state left as it
// is: the row's points with the dice as they lie, or the second YAM's bonus; nothing where the
// score would write nothing (the cell filled, the turn scored, a row beside the sheet). The hint
// of a free cell.
std::optional<std::int32_t> PointsPrevus(const TEtatJeu &e, int ligne);

// Both halves at once, for whoever draws nothing.
TClicFeuille ClicSurFeuille(TEtatJeu &e, int ligne);

// The bookkeeping of a blank sheet for the roster as it stands: the columns counted (NbJoueurs),
// the computer's column named as the game spells it, new thresholds for its play so no two games
// are alike, the faces to show again, the current player within the roster.
void PrepareFeuille(TEtatJeu &e, IHasard &hasard);

// A blank sheet for the roster (PrepareFeuille), then a new sheet's bookkeeping (NouvelleFeuille):
// true when the record column was kept and its totals made up to date, for the window to draw it.
bool OuvreFeuille(TEtatJeu &e, IHasard &hasard, bool Redessine);

// A game read from the state file, made ready to play on: the sheet set up for its roster, no
// computer turn running and the faces to show again. The totals are made up to date as each
// column is drawn (CalculeTotaux).
void PrepareReprise(TEtatJeu &e, IHasard &hasard);

// The new game the parameters dialog asks for, once it has applied the roster: the sheet set up
// for it, player 1 to throw, every die back on the mat and none in the tray, every cell empty,
// the record column's included: a new game asked for starts from nothing.
void CommenceNouvellePartie(TEtatJeu &e, IHasard &hasard);
