// `ivolane-labo lance`: where the five dice of a throw land, from a scripted list of draws.
#include "Commandes.h"
#include "Lancer.h"
#include "LignesJson.h"

#include <iostream>

namespace {

JsonOrdonne Repond(const Json &ligne) {
    TEtatJeu e;
    // The game always has 2 to 8 columns; one is accepted too, the ranges holding for it.
    e.NbJoueurs = static_cast<std::uint8_t>(Entier(ligne, "nb_joueurs", 1, MaxJoueurs));
    HasardListe hasard(ligne);
    const TPlaces p = ChoisitPlaces(e, hasard);
    DonnePlaces(e, p.Places);

    JsonOrdonne places = JsonOrdonne::array();
    for (std::size_t n = 1; n <= 5; ++n)
        places.push_back({e.Des[n].Cible, e.Des[n].Ligne});
    JsonOrdonne r;
    r["places"] = places;
    r["essais"] = p.Essais;
    r["tirages_utilises"] = p.Tirages;
    return r;
}

} // namespace

int CommandeLance(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("lance ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
