// The desktop's screens as the window's placement sees them.
#include "Ecrans.h"

#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

// Gathers the available area of the screens, without panels or docks, lets PlaceFenetre choose
// among them, and keeps only the corner of its answer, not the size.
QPoint PlaceSurLesEcrans(const QRect &voulue) {
    std::vector<TZoneEcran> zones;
    for (const QScreen *ecran : QGuiApplication::screens()) {
        const QRect z = ecran->availableGeometry();
        zones.push_back({z.x(), z.y(), z.width(), z.height()});
    }
    const TZoneEcran r =
        PlaceFenetre({voulue.x(), voulue.y(), voulue.width(), voulue.height()}, zones);
    return {r.X, r.Y};
}
