// `ivolane-labo glisse`: every point the computer's pointer is put at on its way to a target.
#include "Commandes.h"
#include "Glisse.h"
#include "LignesJson.h"

#include <iostream>
#include <limits>

namespace {

// Window coordinates are 32-bit in the game; the glide works in 64 bits, so any of them
// is safe, however far apart.
TPointFenetre LitPoint(const Json &ligne, const char *nom) {
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    std::int64_t xy[2];
    LitEntiers(ligne, nom, 2, min, max,
               "deux entiers [x, y] de -2147483648 à 2147483647 sont attendus", xy);
    return {static_cast<std::int32_t>(xy[0]), static_cast<std::int32_t>(xy[1])};
}

JsonOrdonne Repond(const Json &ligne) {
    const TPointFenetre depart = LitPoint(ligne, "depart");
    const TPointFenetre cible = LitPoint(ligne, "cible");
    JsonOrdonne points = JsonOrdonne::array();
    for (const TPointFenetre &p : CheminGlisse(depart, cible))
        points.push_back({p.X, p.Y});
    JsonOrdonne r;
    r["points"] = points;
    return r;
}

} // namespace

int CommandeGlisse(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("glisse ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
