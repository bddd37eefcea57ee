// The fills of the main window's surface, by the colour codes its drawing passes.
#pragma once

#include "Toile.h"

#include <QColor>

#include <cstdint>

// The mat's green, which is also the window's background.
inline const QColor VertTapis(0, 171, 0);
// The surface's yellow (code 1 below) and the blue of its lines.
inline const QColor JauneSurface(255, 255, 0);
inline const QColor BleuSurface(0, 0, 255);

// Fills (Gauche, Haut) to (Droite, Bas): code 0 white, 1 yellow, 2 the mat's green; any other
// code fills with the colour last set.
void RemplitCode(TToile &toile, int Haut, int Gauche, int Bas, int Droite, std::uint8_t Couleur);
