// The roster of players built from the roster line, and the face shown for each player.
#pragma once

#include "Disposition.h"
#include "Etat.h"
#include "Nom.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The space that stays inside a name: a plain space would be taken for a separator
// by the next parse, so it is kept as the Latin-1 character of code 255.
inline constexpr char EspaceNom = '\xFF';

// The name as the windows show it: the space kept inside it is the space the player typed.
std::string NomLisible(std::string_view nom);

// Rebuilds Joueurs[1..] from the roster line and returns the number of columns (2..8).
// No line is refused: spaces and commas are tidied, long names are cut to 20 characters,
// names after the eighth are dropped, nothing at all gives "YAM" alone, and a single
// name gets the record column "TOP" beside it. Entries beyond the count are emptied.
// NbJoueurs is left to the caller, which stores the count when it draws the sheet.
std::uint8_t AnalyseEngages(TEtatJeu &e);

// Any spelling of yam (yam, Yam, yAM...) becomes the computer player "YAM".
// Only a..z are upper-cased, so an accented name never turns into it by accident.
void RegleNomOrdinateur(NomJoueur &nom);

// Faces of the image list `tetes`: 1..4 male, 5..8 female (male + 4), 9 neutral, 10 computer.
inline constexpr int VisageNeutre = 9;
inline constexpr int VisageOrdinateur = 10;

// Male first names that end in E, so the final E does not make them female.
inline constexpr std::array<std::string_view, 34> PrenomsMasculins = {
    "ELIE",     "GUILLAUME", "BLAISE",   "MODESTE",    "CYRILLE",  "MAXIME",   "EMILE",
    "PIERRE",   "THIMOTEE",  "ANTOINE",  "CHRISTOPHE", "FABRICE",  "SERGE",    "BRICE",
    "ETIENNE",  "SYLVESTRE", "BASILE",   "ACHILLE",    "IRENEE",   "FIDELE",   "JEROME",
    "AMEDEE",   "LEONCE",    "ARSENE",   "PHILIPPE",   "IGNACE",   "ALPHONSE", "ARISTIDE",
    "GREGOIRE", "JUSTE",     "NARCISSE", "BIENVENUE",  "THEODORE", "AMBROISE"};

// Female first names that end in neither A nor E.
inline constexpr std::array<std::string_view, 8> PrenomsFeminins = {
    "AGNES", "JUDITH", "ELISABETH", "ANNY", "NINON", "MARY", "GLADYS", "INGRID"};

// The face (1..10) drawn for a stored (Latin-1) player name. The same initial always
// gives the same male face, and its female counterpart is that face + 4.
int ChoixVisage(std::string_view nom);

// The faces area under the mat (Disposition.h): the current player's face once per throw left,
// or the pointer on its oval when the player must choose a row.

// What the faces area must show for the present throw state. The window clears the
// area and draws exactly this when Redessine is set, then hands the plan back to
// AppliqueVisage; when Redessine is clear it does nothing at all.
struct TPlanVisage {
    std::uint8_t Etat = 0;  // NumLancer, a turn already scored (5) counting as the next (1)
    bool Redessine = false; // the area shows another state than Etat
    int Visage = 0;         // face of the current player, 1..10
    int NbTetes = 0;        // faces to draw at XTete(1..NbTetes): one per throw left
    bool Ovale = false;     // no throw left: draw the oval at (VisageGauche, VisageHaut)
    bool LanceOrdi = false; // the computer's turn begins: its next step is the throw
    friend bool operator==(const TPlanVisage &, const TPlanVisage &) = default;
};

TPlanVisage PlanVisage(const TEtatJeu &e);

// Records what was drawn (VisageAffiche) and starts the computer's turn when the plan
// says so. Call it after drawing; a plan without Redessine changes nothing.
void AppliqueVisage(TEtatJeu &e, const TPlanVisage &plan);

// After the roster parse at start-up: a current player that a hand-edited state file
// put outside the roster (0, beyond the last column) or on the record column (a "TOP"
// in column 2) goes back to player 1, as a new game would have it.
void NormaliseJoueurCourant(TEtatJeu &e);
