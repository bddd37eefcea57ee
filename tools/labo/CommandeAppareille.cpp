// `ivolane-labo appareille`: the computer's wishes after twins of one face traded them.
#include "Commandes.h"
#include "LignesJson.h"
#include "Strategie.h"

#include <iostream>

namespace {

// Five flags: 0 or 1, or true or false; nothing else stands for a flag.
void LitDrapeaux(const Json &ligne, const char *nom, Tableau1<std::uint8_t, 5> &drapeaux) {
    const auto it = ligne.find(nom);
    // A missing key, a non-array or a wrong length leaves bon false, so the loop below never
    // indexes it.
    bool bon = it != ligne.end() && it->is_array() && it->size() == 5;
    for (std::size_t i = 1; bon && i <= 5; ++i) {
        const Json &v = (*it)[i - 1];
        if (v.is_boolean())
            drapeaux[i] = v.get<bool>() ? 1 : 0;
        else if (v.is_number_integer() && (v == 0 || v == 1))
            drapeaux[i] = v == 1 ? 1 : 0;
        else
            bon = false;
    }
    // Flags ahead of a bad one are already stored, but the exception leaves Repond before its
    // local state is used.
    if (!bon)
        throw ErreurEntree(std::string(nom) + " : cinq drapeaux 0 ou 1 sont attendus");
}

JsonOrdonne Repond(const Json &ligne) {
    TEtatJeu e;
    std::int64_t valeurs[5];
    LitEntiers(ligne, "valeurs", 5, 1, 6, "cinq faces de 1 à 6 sont attendues", valeurs);
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = static_cast<std::int32_t>(valeurs[i - 1]);
    LitDrapeaux(ligne, "de_cote", e.DeDeCote);
    LitDrapeaux(ligne, "voeux", e.DesAGarder);
    // Works on e in place, so faces, set-aside flags and wishes must all be loaded first; the
    // answer is read back from DesAGarder.
    AppareilleVoeux(e);
    JsonOrdonne voeux = JsonOrdonne::array();
    for (std::size_t i = 1; i <= 5; ++i)
        voeux.push_back(e.DesAGarder[i]);
    JsonOrdonne r;
    r["voeux"] = voeux;
    return r;
}

} // namespace

int CommandeAppareille(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("appareille ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
