// The keyboard on the main window: where its focus may rest, how the keys move it, and the move a
// key makes. A key plays the same moves as a click (Coups.h); the window only reads the keys.
#pragma once

#include "Boutons.h"
#include "Coups.h"
#include "Etat.h"
#include "Lancer.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the focus rests on: the cup, die n (1..5, on the mat or in its slot), the current player's
// free cell of row n (1..13), or one of the five other buttons.
enum class TGenreCible : std::uint8_t { Gobelet, De, Case, Bouton };

struct TCible {
    TGenreCible Genre = TGenreCible::Gobelet;
    int n = 0;
    TBouton Bouton = TBouton::Gobelet;
    friend bool operator==(const TCible &, const TCible &) = default;
};

constexpr TCible FocusGobelet() { return {}; }
constexpr TCible FocusDe(int n) { return {TGenreCible::De, n, TBouton::Gobelet}; }
constexpr TCible FocusCase(int ligne) { return {TGenreCible::Case, ligne, TBouton::Gobelet}; }
constexpr TCible FocusBouton(TBouton b) {
    return b == TBouton::Gobelet ? FocusGobelet() : TCible{TGenreCible::Bouton, 0, b};
}

// The five buttons after the cup, left to right as they stand.
inline constexpr TBouton BoutonsDeGauche[5] = {TBouton::Corvane, TBouton::Aide, TBouton::Parametres,
                                               TBouton::Quitter, TBouton::APropos};

// Tab's order: the cup; the dice on the mat as they are drawn, then those set aside by slot (a
// die not shown, as none is on a mat not thrown yet, is left out); the current player's free
// cells top to bottom; the five other buttons.
std::vector<TCible> OrdreFocus(const TEtatJeu &e);

// Die n is set aside (in slot n) rather than on the mat.
bool DeEcarte(const TEtatJeu &e, int n);

// Where a focus that rested on `c` rests once the state changed: the same place while it is
// still there; a die no longer shown gives way to the cup; a cell scored, or no longer the current
// player's free one, gives way to the next free cell down (then up), and the cup when none is left.
TCible RecaleFocus(const TEtatJeu &e, TCible c);

// The keys the game knows, whatever the keyboard's layout.
enum class TTouche : std::uint8_t {
    Suivant,   // Tab
    Precedent, // Shift+Tab
    Agir,      // Space, Enter: what a click on the focused thing does
    Lancer,    // R, Ctrl+R: the cup
    Chiffre,   // 1..5: die n set aside or put back
    Haut,      // the arrows: up and down through the free cells,
    Bas,       //   left and right through the dice
    Gauche,
    Droite,
    Aide,       // F1
    Quitter,    // Ctrl+Q
    Parametres, // the desktop's key for preferences
};

// What a key does: where the focus goes, and the move it makes, if any.
struct TReponseTouche {
    TCible Focus;
    std::optional<TCoup> Coup;
};
// `n` is the digit's value for Chiffre. A digit out of 1..5 does nothing.
TReponseTouche RepondTouche(const TEtatJeu &e, TCible focus, TTouche t, int n = 0);

// The move a click on the focused thing makes.
TCoup CoupDeLaCible(const TEtatJeu &e, TCible c);

// Where the focus frame goes around a die or a cell, in drawing coordinates; nothing for the cup
// and the buttons, which show their own focus, nor for a die with no place.
std::optional<TRectangle> CadreDeLaCible(const TEtatJeu &e, TCible c);
