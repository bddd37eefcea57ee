// Where the main window opens.
#include "Placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

bool Contient(const TRectangle &zone, const TRectangle &r) {
    return r.X >= zone.X && r.Y >= zone.Y && r.X + r.Largeur <= zone.X + zone.Largeur &&
           r.Y + r.Hauteur <= zone.Y + zone.Hauteur;
}

// The place in `zone` nearest to `r`, r's size kept; its top left corner first where it is too
// large.
TRectangle AuPlusPres(const TRectangle &zone, TRectangle r) {
    r.X = std::max(zone.X, std::min(r.X, zone.X + zone.Largeur - r.Largeur));
    r.Y = std::max(zone.Y, std::min(r.Y, zone.Y + zone.Hauteur - r.Hauteur));
    return r;
}

long long Distance2(const TRectangle &a, const TRectangle &b) {
    const long long dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

} // namespace

TRectangle PlaceFenetre(const TRectangle &habituelle, const std::vector<TRectangle> &ecrans) {
    TRectangle meilleure = habituelle;
    long long plusCourte = std::numeric_limits<long long>::max();
    bool tient = false;
    for (const TRectangle &zone : ecrans) {
        if (zone.Largeur <= 0 || zone.Hauteur <= 0)
            continue;
        if (Contient(zone, habituelle))
            return habituelle;
        const TRectangle r = AuPlusPres(zone, habituelle);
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
