// The mat grid: its cell codes, the dice's blocks, the clicks that keep dice and put them back.
#pragma once

#include "Disposition.h"
#include "Etat.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a cell of Tapis holds. A die anchored at (c, r) fills (c, r) with CaseAncre, (c, r + 1)
// with its number 1..5, (c − 1, r) with CaseSurTapis or CaseGardee and (c − 1, r + 1) with
// CasePose + the pose it was last drawn in (1..7). The upper row of a block only ever holds
// 6, 7 or 9 and the lower row 1..5 or 17..23, which is how a block is found from any cell.
inline constexpr std::uint8_t CaseLibre = 0;
inline constexpr std::uint8_t CaseReservee = 1; // a landing place being chosen, never left behind
inline constexpr std::uint8_t CaseSurTapis = 6;
inline constexpr std::uint8_t CaseGardee = 7; // the kept place of a die set aside
inline constexpr std::uint8_t CaseAncre = 9;
inline constexpr std::uint8_t CasePose = 16;

// A cell of the grid: column 0..30 from the right, row 0..10 from the top.
struct TCase {
    int Colonne = 0;
    int Ligne = 0;
    friend bool operator==(const TCase &, const TCase &) = default;
};

// A die of the grid: its number and the anchor of its block.
struct TDeSurTapis {
    int n = 0;
    TCase Ancre;
    friend bool operator==(const TDeSurTapis &, const TDeSurTapis &) = default;
};

// The pictures of the dice on the mat and in the tray lie where Disposition.h says (XDe, YDe,
// XBac, YBac).

// The four cells of the block anchored at (c, r) are free. The block must lie in the grid
// (c 1..30, r 0..9).
bool BlocLibre(const TEtatJeu &e, TCase ancre);
// Writes a die's block: the anchor, n below it, `droite` (CaseSurTapis or CaseGardee) at the
// upper right and CasePose + pose at the lower right.
void EcritBloc(TEtatJeu &e, TCase ancre, int n, std::uint8_t droite, int pose);
// Frees the four cells of the block anchored at (c, r).
void LibereBloc(TEtatJeu &e, TCase ancre);

// The anchor of the block that cell (c, r) belongs to, found from whichever of its four
// cells it is; nothing when the cell is free or lies outside the grid.
std::optional<TCase> AncreDuBloc(const TEtatJeu &e, TCase cellule);

// A click at window coordinates (x, y) (frame included) falls on the mat.
bool DansZoneTapis(int NbJoueurs, int x, int y);
// The die lying on the mat under a click at window coordinates (x, y): its number and
// anchor. Nothing on a free cell, on the kept place of a die set aside, or outside the grid.
// The window paints the die's place green from (XDe(c), YDe(r)) and pictures it in its slot.
std::optional<TDeSurTapis> DeSousPointeur(const TEtatJeu &e, int x, int y);
// Die n lying on the mat, as a press on it finds it; nothing when it is set aside or has no block.
std::optional<TDeSurTapis> DeSurTapis(const TEtatJeu &e, int n);
// The die goes aside: DeDeCote[n] set, its block stays as its kept place, one die fewer in play.
// A die already aside, or no die left in play, changes nothing: false.
bool MetDeCote(TEtatJeu &e, const TDeSurTapis &de);

// The slot 1..5 under a click at window coordinates (x, y); nothing outside the slot row.
std::optional<int> PlaceDuBac(int x, int y);
// The anchor of die n's block, found by its number in the lower-left cell (columns 1..30,
// rows 1..10 in that order); nothing when no cell holds n.
std::optional<TCase> BlocDuDe(const TEtatJeu &e, int n);
// The die set aside in slot n comes back to its kept place: on the mat again, one more die in play.
// A die already on the mat, or five dice in play already, changes nothing: false.
bool RemetSurTapis(TEtatJeu &e, const TDeSurTapis &de);

// The dice lying on the mat (kept places left out), in the order they are drawn: rows 1..9,
// and in each row columns 1..29. Each is pictured flat at (XDe(c), YDe(r)).
std::vector<TDeSurTapis> DesSurTapis(const TEtatJeu &e);

// Where the dice are gathered at the end of a turn, the k-th die found at the k-th anchor.
inline constexpr std::array<TCase, 5> FormationRange{{{2, 9}, {2, 7}, {2, 5}, {4, 8}, {4, 6}}};
// Every block of the grid, kept places too, found column by column (1..29, rows 9 down to 1)
// and written again in FormationRange, every die on the mat and flat; a die that had no block
// comes after them, by number. The tray and the drawing are the caller's.
void RangeDes(TEtatJeu &e);

// Keeps only whole die blocks that the game could have written; any other cell is cleared.
void NormaliseTapis(TEtatJeu &e);
