// Where the main window opens.
#include "Placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

bool Contient(const TZoneEcran &zone, const TZoneEcran &r) {
    return r.X >= zone.X && r.Y >= zone.Y && r.X + r.Largeur <= zone.X + zone.Largeur &&
           r.Y + r.Hauteur <= zone.Y + zone.Hauteur;
}

// The place in `zone` nearest to `r`, r's size kept; its top left corner first where it is too
// large.
TZoneEcran AuPlusPres(const TZoneEcran &zone, TZoneEcran r) {
    r.X = std::max(zone.X, std::min(r.X, zone.X + zone.Largeur - r.Largeur));
    r.Y = std::max(zone.Y, std::min(r.Y, zone.Y + zone.Hauteur - r.Hauteur));
    return r;
}

long long Distance2(const TZoneEcran &a, const TZoneEcran &b) {
    const long long dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

} // namespace

TZoneEcran PlaceFenetre(const TZoneEcran &habituelle, const std::vector<TZoneEcran> &ecrans) {
    TZoneEcran meilleure = habituelle;
    long long plusCourte = std::numeric_limits<long long>::max();
    bool tient = false;
    for (const TZoneEcran &zone : ecrans) {
        if (zone.Largeur <= 0 || zone.Hauteur <= 0)
            continue;
        if (Contient(zone, habituelle))
            return habituelle;
        const TZoneEcran r = AuPlusPres(zone, habituelle);
        const bool ici = Contient(zone, r);
        // A screen that holds the window wins over any that does not.
        if (tient && !ici)
            continue;
        const long long d = Distance2(r, habituelle);
        if ((ici && !tient) || d < plusCourte) {
            meilleure = r;
            plusCourte = d;
            tient = ici;
        }
    }
    return meilleure;
}
