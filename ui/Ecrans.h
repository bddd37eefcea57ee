// The desktop's screens as the window's placement sees them.
#pragma once

#include <QPoint>
#include <QRect>

// Where a window wanted at `voulue` goes (PlaceFenetre) on the screens Qt knows now, each taken
// by its available area: its top left corner.
QPoint PlaceSurLesEcrans(const QRect &voulue);
