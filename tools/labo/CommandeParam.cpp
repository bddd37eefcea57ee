// `ivolane-labo param`: the players and the roster line the validate button of the dialog gives.
#include "Commandes.h"
#include "LignesJson.h"
#include "Parametres.h"

#include <iostream>

namespace {

// Eight texts, each character one Latin-1 code; one that Latin-1 cannot hold becomes "?",
// as it does when typed into the dialog.
TNomsSaisis HuitTextes(const Json &ligne, const char *champ, std::size_t longueurMax) {
    const auto it = ligne.find(champ);
    if (it == ligne.end() || !it->is_array() || it->size() != MaxJoueurs)
        throw ErreurEntree(std::string(champ) + " : huit textes sont attendus");
    TNomsSaisis textes;
    for (std::size_t k = 1; k <= MaxJoueurs; ++k) {
        const Json &t = (*it)[k - 1];
        if (!t.is_string())
            throw ErreurEntree(std::string(champ) + " : huit textes sont attendus");
        textes[k] = VersLatin1(t.get<std::string>());
        if (textes[k].size() > longueurMax)
            throw ErreurEntree(std::string(champ) + " : au plus " + std::to_string(longueurMax) +
                               " caractères par nom");
    }
    return textes;
}

JsonOrdonne Repond(const Json &ligne) {
    // The players before the dialog are names of the game: 20 characters at most.
    const TNomsSaisis avant = HuitTextes(ligne, "joueurs", NomJoueur::capacite());
    const TNomsSaisis noms = HuitTextes(ligne, "noms", std::string::npos);
    Tableau1<NomJoueur, MaxJoueurs> joueurs;
    for (std::size_t k = 1; k <= MaxJoueurs; ++k)
        joueurs[k] = avant[k];

    const TEngagesSaisis r = EngagesValides(joueurs, noms);
    JsonOrdonne apres = JsonOrdonne::array();
    for (const auto &j : r.Joueurs)
        apres.push_back(DepuisLatin1(j));
    JsonOrdonne reponse;
    reponse["joueurs"] = apres;
    reponse["liste"] = DepuisLatin1(r.ListeEngages);
    reponse["remise"] = r.RemiseAZero ? 1 : 0;
    return reponse;
}

} // namespace

int CommandeParam(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("param ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
