// The computer's pointer: the places it aims at during a turn and the path of its glide.
#pragma once

#include "Disposition.h"
#include "Regles.h"

#include <cstdint>
#include <vector>

// A point in window coordinates: from the outer corner of the frame, caption included.
struct TPointFenetre {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(const TPointFenetre &, const TPointFenetre &) = default;
};

// Where the computer puts the pointer to act as a click there would.
// The throw button, and the mat's right part, where it rests while it thinks.
inline constexpr TPointFenetre CibleGobelet{XGobelet + 39, YGobelet + 36};
inline constexpr TPointFenetre CibleRepos{CibleGobelet.X, 260};
// The picture of die n (1..5) set aside in its slot.
constexpr TPointFenetre CibleBac(int n) { return {XBac(n) + 10, YBac + 35}; }
// The picture of a die on the mat whose block is anchored at column c, row r.
constexpr TPointFenetre CibleDe(int c, int r) { return {XDe(c) + 25, YDe(r) + 34}; }
// The cell of row `ligne` (1..14) in the column of player `joueur` (1..8).
constexpr TPointFenetre CibleFeuille(int ligne, int joueur) {
    return {XColonne(joueur) + 16, LignesY[static_cast<std::size_t>(ligne)] + 4};
}

// A glide stops when the pointer lies in the target's 5-pixel band on both axes, or
// after this many passes when it started too far away to get there.
inline constexpr int PassesMaxGlisse = 641;
inline constexpr int BandeGlisse = 5;

// The glide of the pointer from where it stands to a target, one pass at a time.
// Positions are kept in 1/64 pixel: the longer axis moves one pixel a pass, the other
// the matching fraction, so the path is a straight line. Every division truncates
// toward zero, negative coordinates included, as the game always has: the band of a
// target at x = -3 is -4..4. The window drives it:
//
//     TGlisse g(depart, cible);
//     do {
//         put the pointer at g.Passe(); ask the take-over question if the button is down; wait;
//     } while (!g.Arretee() && JeuAuto);
//
// There is always at least one pass, even from the target itself.
class TGlisse {
  public:
    TGlisse(TPointFenetre depart, TPointFenetre cible);

    // One pass: moves toward the target and gives the point to put the pointer at.
    TPointFenetre Passe();
    // After a pass: the target's band is reached or the last pass is made.
    bool Arretee() const;
    int Passes() const { return passes; }

  private:
    TPointFenetre cible;
    std::int64_t px, py;     // position in 1/64 pixel
    std::int64_t pasX, pasY; // step of each axis in 1/64 pixel
    int passes = 0;
};

// Every point the pointer is put at when nothing stops the glide, one per pass.
std::vector<TPointFenetre> CheminGlisse(TPointFenetre depart, TPointFenetre cible);
