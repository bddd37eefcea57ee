// A turn as the person, the computer and the lab play it: the throw's bookkeeping, the dice
// set aside and back, the row scored, the turn passed on, the column taken over, a new game.
#pragma once

#include "Disposition.h"
#include "Etat.h"
#include "Regles.h"
#include "Tapis.h"

#include <cstdint>
#include <string_view>

class IHasard;

// A click anywhere along a row of the two blocks (Disposition.h) scores it, and always in the
// current player's column.

// Mouse_dans_Zone once the pointer is read: records the zone (ZoneGauche, ZoneHaut,
// ZoneDroite, ZoneBas) and answers whether (SourisX, SourisY) lies in it, bounds included.
bool SourisDansZone(TEtatJeu &e, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                    std::int32_t Y2);

// The row under (SourisX, SourisY), found as the click finds it: ZoneHaut is left on the
// top of the row's 14-pixel band and ZoneBas 14 below. Returns the row 1..13, or 0 when
// the pointer is outside both blocks (the total lines, the bonus line, the names row,
// anywhere else), which is no click on the sheet at all.
int LigneSousSouris(TEtatJeu &e);

// The same for a pointer at (x, y) in window coordinates, without touching any state.
int LigneSousPointeur(int nbJoueurs, std::int32_t x, std::int32_t y);

// ZoneHaut stands on row `ligne` and the current player's cell of that row is empty.
bool CaseLibreCliquee(const TEtatJeu &e, int ligne);

// Joueurs[JoueurCourant] is exactly this name (false when the index is outside the roster,
// as a file edited by hand may leave it).
// Inline: the computer's steps ask it at each step, thousands of times a second in the lab.
inline bool JoueurCourantEst(const TEtatJeu &e, std::string_view nom) {
    const int j = e.JoueurCourant;
    return j >= 1 && j <= MaxJoueurs && e.Joueurs[static_cast<std::size_t>(j)] == nom;
}

// Told when the three throws are made and the press was on the cup, the mat or the tray, and
// when a throw finds every die set aside.
inline constexpr const char *MessageCombinaison = "Cliquez une combinaison du tableau !";
inline constexpr const char *MessageAucunDe = "Il n'y a aucun dé en jeux !";

// The throw, in the order the cup plays it. A new sheet comes first when the game is over and
// player 1 throws; then no throw after the third (LancersEpuises).
bool NouvelleFeuilleDue(const TEtatJeu &e);

// Opens the throw once the cup is shown: after a scored turn a new turn starts with five dice
// and the tray emptied (NouveauTour); with every die set aside there is nothing to throw: the
// throw ends there and Message says why.
struct TOuvertureJet {
    bool NouveauTour = false;
    const char *Message = nullptr;
};
TOuvertureJet OuvreJet(TEtatJeu &e);

// The dice have landed: the throw counts, and a computer decides next.
void CompteJet(TEtatJeu &e);

// A press on the mat (PrendDe) or on the tray (RendDe) at a window point: the die moved
// (Fait) with its block, or a message, or nothing at all.
struct TGesteDe {
    bool Fait = false;
    TDeSurTapis De;
    const char *Message = nullptr;
};
TGesteDe PrendDe(TEtatJeu &e, std::int32_t x, std::int32_t y);
TGesteDe RendDe(TEtatJeu &e, std::int32_t x, std::int32_t y);

// The current column, the computer's, passes to the person playing it (NomRemplace): the
// computer's turn stops, and with ReprendAuLancer its next step is a throw, as when the cup
// took it. False, and nothing changed, when the current column is not the computer's.
bool PrendColonneOrdi(TEtatJeu &e, bool ReprendAuLancer);

// A computer turn is due: the current column is the computer's, or its last step (the
// pointer back to the cup) is still to come, and no turn is running.
bool TourOrdinateurDu(const TEtatJeu &e);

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

// Everything a click on the sheet decides (Affiche_Score), pointer already in SourisX and
// SourisY. When Ignore is set nothing happened and nothing is said: the turn was already
// scored, the click fell outside both blocks, or the current column is outside the sheet.
struct TClicFeuille {
    bool Ignore = true;
    int Ligne = 0;    // the row clicked, 1..13
    int Joueur = 0;   // the column scored: JoueurCourant before the turn passed
    TMarque Marque;   // what was written, and the message to show, if any
    TSuiteTour Suite; // only when Marque.CaseRemplie
};

// The two halves of a scored click, between which the window draws the cell and says the
// message. MarqueSousPointeur writes the cell and the totals; once a cell was written,
// FinitTour closes the turn: the tray emptied, the turn passed. Gathering the dice on the mat
// (RangeDes) is left to whoever shows the mat: the lab's games have none to gather.
TClicFeuille MarqueSousPointeur(TEtatJeu &e);
TSuiteTour FinitTour(TEtatJeu &e, bool TourEnPlus);

// Both halves at once, for whoever draws nothing.
TClicFeuille ClicSurFeuille(TEtatJeu &e);

// The bookkeeping of a blank sheet for the roster as it stands: the columns counted (NbJoueurs),
// the computer's column named as the game spells it, new thresholds for its play so no two games
// are alike, the faces to show again, the current player within the roster.
void PrepareFeuille(TEtatJeu &e, IHasard &hasard);

// The new game the parameters dialog asks for, once it has applied the roster: the sheet set up
// for it, player 1 to throw, every die back on the mat and none in the tray, every cell empty,
// the record column's included: a new game asked for starts from nothing.
void CommenceNouvellePartie(TEtatJeu &e, IHasard &hasard);
