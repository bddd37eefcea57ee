// Where everything lies on the main window: the sheet, the mat, the tray, the faces, the buttons.
#pragma once

#include <cstddef>
#include <cstdint>

// Two systems of coordinates. Drawing (client) coordinates start at the corner of the window's
// drawing surface. Window coordinates, which the pointer, the clicks and the computer's targets
// go by, start at the outer corner of a frame of BordX pixels with a caption of BordY, whatever
// frame the desktop really draws.
inline constexpr int BordX = 3, BordY = 23;

// The main window's drawing surface, fixed.
inline constexpr int LargeurFenetre = 528, HauteurFenetre = 339;

// --- The sheet (drawing coordinates unless said) ---

// Its left part's picture; a picture a column to its right, and the right edge after the last.
// The sheet and the mat end above the line over the buttons.
inline constexpr int FeuilleX = 8, FeuilleY = 8;
inline constexpr int BasFeuille = 300;
inline constexpr int LargeurColonne = 29;
// Left edge of player j's column as the cells are addressed: the pixel before its white cells.
constexpr int XColonne(int j) { return 52 + LargeurColonne * j; }
constexpr int XImageColonne(int j) { return XColonne(j) + 1; }
constexpr int XImageBord(int nbJoueurs) { return XColonne(nbJoueurs) + 30; }
// The names row: left of the name written in player j's cell, and its top.
constexpr int XNom(int j) { return XColonne(j) + 2; }
inline constexpr int YNoms = 275;
// A cell's white area starts at X + 1 and at the row's window y taken as a drawing y (its top,
// Y - BordY); its three digit slots of 8 pixels, hundreds, tens and units, from X.
inline constexpr int HauteurCellule = 13, LargeurCellule = 28;
inline constexpr int XChiffre[3] = {3, 11, 19};

// Window y of the writable rows 1..14 (the bonus row last) and of the three total lines.
inline constexpr std::int32_t YLignes[14] = {36,  50,  64,  78,  92,  106, 142,
                                             156, 170, 184, 198, 212, 226, 262};
inline constexpr std::int32_t YTotal1 = 124;
inline constexpr std::int32_t YTotal2 = 244;
inline constexpr std::int32_t YScore = 280;

// The two blocks of writable rows, in window coordinates. A block runs across the labels and
// every column, so a click anywhere along a row scores it.
inline constexpr std::int32_t FeuilleGauche = 19;
inline constexpr std::int32_t HautBlocHaut = 36, BasBlocHaut = 119; // rows 1..6
inline constexpr std::int32_t HautBlocBas = 142, BasBlocBas = 239;  // rows 7..13
inline constexpr std::int32_t HauteurLigne = 14;
constexpr std::int32_t FeuilleDroite(int nbJoueurs) { return XColonne(nbJoueurs) + 32; }

// --- The mat and its grid ---

// The mat's left edge on the surface: the sheet takes the rest. It runs to the surface's right.
constexpr int GaucheTapis(int nbJoueurs) { return XColonne(nbJoueurs) + 39; }
inline constexpr int DroiteTapis = 526;
inline constexpr int HautTapis = 2, BasTapis = 260;
// A die's picture, 45 x 41.
inline constexpr int LargeurDe = 45, HauteurDe = 41;
// A grid cell is 24 pixels square; column 0 lies at the right.
inline constexpr int PasGrille = 24;
// Where the picture of a die anchored in column c, row r has its top-left corner.
constexpr int XDe(int c) { return DroiteTapis - PasGrille - PasGrille * c; }
constexpr int YDe(int r) { return PasGrille * r; }
// A click on the mat, in window coordinates: the zone it must fall in, and the cell under it.
inline constexpr int HautZoneTapis = 26, BasZoneTapis = 283;
constexpr int ColonneSous(int x) { return (DroiteTapis - x) / PasGrille; }
constexpr int LigneSous(int y) { return y / PasGrille - 1; }

// --- The tray of the dice set aside, under the mat ---

// Slot n (1..5): the picture's top-left corner.
inline constexpr int PasBac = 37;
constexpr int XBac(int n) { return 300 + PasBac * n; }
inline constexpr int YBac = 259;
// The green a slot is cleared with, and the whole row of slots.
constexpr int GaucheCaseBac(int n) { return XBac(n) + 4; }
constexpr int DroiteCaseBac(int n) { return XBac(n) + 39; }
inline constexpr int HautBac = 262, BasBac = 297;
// A click on the slots, in window coordinates.
inline constexpr int GaucheZoneBac = 337, DroiteZoneBac = 521;
inline constexpr int HautZoneBac = 283, BasZoneBac = 321;
constexpr int CaseBacSous(int x) { return (x - GaucheZoneBac) / PasBac + 1; }

// --- The faces area, right of the buttons ---

inline constexpr int VisageGauche = 346, VisageHaut = 306, VisageDroite = 457, VisageBas = 334;
// x of the k-th face drawn (k = 1..3), one under each tray slot's step; y is VisageHaut.
constexpr int XTete(int k) { return VisageGauche + PasBac * (k - 1); }

// --- The buttons along the bottom, and the line above them ---

inline constexpr int YBoutons = 303;
inline constexpr int XCorvane = 0, XAide = 98, XOutils = 134, XQuitter = 197, XLogo = 233;
// The cup, and where it goes while the computer's full cup shows in its place.
inline constexpr int XGobelet = 461, YGobelet = 305;
inline constexpr int LargeurGobelet = 60, HauteurGobelet = 32;
inline constexpr int XGobeletCache = 1000;
inline constexpr int HautLigneBoutons = 301, BasLigneBoutons = 306, DroiteLigneBoutons = 331;

// Where the pointer starts, in window coordinates.
inline constexpr int XSourisDepart = 380, YSourisDepart = 339;
