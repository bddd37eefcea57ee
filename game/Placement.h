// Where the main window opens: its usual place, or the nearest place on a screen that holds it.
#pragma once

#include <vector>

// A rectangle of the desktop, in the screens' own units (Qt's device-independent pixels).
struct TZoneEcran {
    int X = 0, Y = 0;
    int Largeur = 0, Hauteur = 0;
    friend constexpr bool operator==(const TZoneEcran &, const TZoneEcran &) = default;
};

// The main window's usual place on the desktop.
inline constexpr int XFenetreHabituel = 221;
inline constexpr int YFenetreHabituel = 146;

// Where a window wanted at `voulue` goes, given each screen's available area (without the
// panels): where it is wanted when it lies whole inside one of them there; else moved the least
// distance that puts it whole inside one; on a screen too small for it, at the top left corner
// of the area nearest, so that its title and its left side stay on screen. With no screen
// known, where it is wanted.
TZoneEcran PlaceFenetre(const TZoneEcran &voulue, const std::vector<TZoneEcran> &ecrans);
