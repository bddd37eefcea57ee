// `ivolane-labo roster`: the columns a roster line gives and the face each player is drawn with.
#include "Commandes.h"
#include "Engages.h"
#include "LignesJson.h"

#include <iostream>

namespace {

JsonOrdonne Repond(const Json &ligne) {
    const auto it = ligne.find("line");
    if (it == ligne.end() || !it->is_string())
        throw ErreurEntree("line : une ligne d'engagés (texte) est attendue");
    // Each character is one Latin-1 byte; one that Latin-1 cannot hold is stored as "?".
    const std::string octets = VersLatin1(it->get<std::string>());
    if (octets.size() > LigneEngages::capacite())
        throw ErreurEntree("line : au plus 90 caractères");

    TEtatJeu e;
    e.ListeEngages = octets;
    const std::uint8_t n = AnalyseEngages(e);
    JsonOrdonne noms = JsonOrdonne::array(), visages = JsonOrdonne::array();
    for (std::size_t b = 1; b <= n; ++b) {
        RegleNomOrdinateur(e.Joueurs[b]);
        noms.push_back(DepuisLatin1(e.Joueurs[b]));
        visages.push_back(ChoixVisage(e.Joueurs[b]));
    }
    JsonOrdonne r;
    r["names"] = noms;
    r["faces"] = visages;
    return r;
}

} // namespace

int CommandeRoster(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("roster ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
