// The throw: landing places, the dice's set-up, the animation step by step, the kept places.
//
// The window runs, DesEnMouvement set from DebutLancer to PlaceDesGardes:
//
//     TAnimation a = DebutLancer(jeu, Hasard());
//     while (const auto etape = EtapeSuivante(jeu, a, Hasard())) {
//         Delai(etape->AttenteMs);
//         if (etape->AEffacer) Fill_Rect(..., 2);      // the die's previous picture
//         draw ListeDes picture etape->Image() at (etape->X, etape->Y);
//     }
//     PlaceDesGardes(jeu, Hasard());
//
// Every draw of the throw is made here, in the game's order, so a fixed source fixes the throw.
#pragma once

#include "Etat.h"
#include "Hasard.h"
#include "Tapis.h"

#include <array>
#include <cstdint>
#include <optional>

// An attempt gives up at its hundredth column draw, even when that draw fits.
inline constexpr int TiragesParEssai = 100;

// Five landing places, Places[k − 1] being place k in the order they were chosen.
struct TPlaces {
    std::array<TCase, 5> Places{};
    int Essais = 0;  // attempts made, the last (successful) one included
    int Tirages = 0; // draws made: every attempt's rows, then its columns
};

// Chooses five landing blocks that do not overlap, anchored in columns 4..15 − NbJoueurs and
// rows 1..9 (rows from fixed bands with 7 or 8 players), drawing attempt after attempt until
// one succeeds. Uses e.NbJoueurs (1..8) and e.Tapis as its scratch grid, which it leaves free.
TPlaces ChoisitPlaces(TEtatJeu &e, IHasard &hasard);

// Gives the places to dice 1..5 by column, largest first, the earlier place on a tie:
// Des[n].Cible and Des[n].Ligne. Die 1 lands furthest left. Set-aside dice get one too.
void DonnePlaces(TEtatJeu &e, const std::array<TCase, 5> &places);

// Draws, for each die on the mat in order, its face, its movement and its step counter, and
// puts it at the mat's right edge not yet arrived. Set-aside dice keep every field.
// Returns the number of dice thrown.
std::uint8_t PrepareDes(TEtatJeu &e, IHasard &hasard);

// Where the animation stands between two steps.
struct TAnimation {
    std::uint8_t DesRoulants = 0; // thrown dice not yet arrived
    bool DeBloque = false;        // the last step found its way occupied: start again from die 1
    int Suivant = 1;              // the die the loop looks at next
    bool Bouge = false;           // some die stepped in the current pass
    // The loop stopped because the first die still moving is blocked for good. Places from
    // ChoisitPlaces and DonnePlaces never do that; hand-made dice (the lab's) may.
    bool Coincee = false;
};

// A rectangle to paint, with Fill_Rect's arguments (right and bottom edges excluded).
struct TRectangle {
    int Haut = 0, Gauche = 0, Bas = 0, Droite = 0;
    friend bool operator==(const TRectangle &, const TRectangle &) = default;
};

// One step that draws: what the window does, in this order.
struct TEtapeAnimation {
    int n = 0;                          // the die
    int AttenteMs = 0;                  // wait first: 170 − 10 × dice moving (120..160)
    std::optional<TRectangle> AEffacer; // then paint the die's previous picture green, if any
    int Colonne = 0, Ligne = 0;         // the anchor it is drawn at now
    int X = 0, Y = 0;                   // the picture's top-left corner on the surface
    int Pose = 1, Face = 1;             // then draw this picture there
    int Image() const { return (Pose - 1) * 6 + Face - 1; } // its number in ListeDes
};

// Lance_Des up to the animation: the grid emptied, the source reseeded, the landing places
// chosen and given, the thrown dice set up. Returns the animation ready to run.
TAnimation DebutLancer(TEtatJeu &e, IHasard &hasard);

// Runs the animation up to its next step that draws and returns it, the grid and the dice
// already moved on; nothing once every thrown die has arrived (or the loop is stuck, see
// TAnimation::Coincee). A step that finds its way occupied draws nothing, waits nothing and
// is not returned: the loop starts again from die 1 within the same call. The only draw is
// the spin's last step (pose 1 or 2).
std::optional<TEtapeAnimation> EtapeSuivante(TEtatJeu &e, TAnimation &a, IHasard &hasard);

// The largest anchor column of a kept place with NbJoueurs (1..8) players: 12, or less when
// the score sheet takes more room, so that a die put back there lies wholly on the visible mat
// (XDe(c) >= GaucheTapis) and inside the zone where a click on the mat is seen.
int ColonneGardeMax(int NbJoueurs);

// After the animation: each set-aside die, in order, gets a free kept place, its anchor drawn
// in columns 3..ColonneGardeMax(NbJoueurs) and rows 2..9 (column, then row) until the block
// is free. Its picture stays in the slot; nothing is drawn.
void PlaceDesGardes(TEtatJeu &e, IHasard &hasard);
