// The path of the computer's pointer glide, pass by pass.
#include "Glisse.h"

namespace {

constexpr std::int64_t Unite = 64; // 1/64 pixel

// One axis, one step toward its target; a step never carries it past the target.
void Avance(std::int64_t &p, std::int64_t pas, std::int32_t cible) {
    if (cible > p / Unite)
        p += pas;
    if (cible < p / Unite)
        p -= pas;
}

} // namespace

TGlisse::TGlisse(TPointFenetre depart, TPointFenetre but)
    : cible(but), px(Unite * depart.X), py(Unite * depart.Y) {
    // 64-bit: two 32-bit coordinates can lie 2^32 apart, and 64 times that.
    const std::int64_t dx = std::int64_t{depart.X} - but.X;
    const std::int64_t dy = std::int64_t{depart.Y} - but.Y;
    const std::int64_t lx = dx < 0 ? -dx : dx;
    const std::int64_t ly = dy < 0 ? -dy : dy;
    if (lx == ly) {
        pasX = pasY = Unite; // also when both are 0
    } else if (lx > ly) {
        pasX = Unite;
        pasY = Unite * ly / lx;
    } else {
        pasY = Unite;
        pasX = Unite * lx / ly;
    }
}

TPointFenetre TGlisse::Passe() {
    Avance(px, pasX, cible.X);
    Avance(py, pasY, cible.Y);
    ++passes;
    // The position stays between the start and the target, so it fits in 32 bits.
    return {static_cast<std::int32_t>(px / Unite), static_cast<std::int32_t>(py / Unite)};
}

bool TGlisse::Arretee() const {
    const bool dansBande = (px / Unite) / BandeGlisse == cible.X / BandeGlisse &&
                           (py / Unite) / BandeGlisse == cible.Y / BandeGlisse;
    return dansBande || passes >= PassesMaxGlisse;
}

std::vector<TPointFenetre> CheminGlisse(TPointFenetre depart, TPointFenetre cible) {
    TGlisse g(depart, cible);
    std::vector<TPointFenetre> chemin;
    do
        chemin.push_back(g.Passe());
    while (!g.Arretee());
    return chemin;
}
