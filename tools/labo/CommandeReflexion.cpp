// `ivolane-labo reflexion`: what the computer decides for the dice and sheet of each line.
#include "Commandes.h"
#include "LignesJson.h"
#include "Regles.h"
#include "Strategie.h"

#include <iostream>

namespace {

JsonOrdonne Repond(const Json &ligne) {
    TEtatJeu e;
    e.NbJoueurs = 2;
    e.Joueurs[1] = NomOrdinateur;
    e.Joueurs[2] = NomRecord;
    e.JoueurCourant = 1;
    LitDes(ligne, e);
    LitFeuille(ligne, e);
    e.NumTour = static_cast<std::uint8_t>(Entier(ligne, "num_tour", 1, 13));
    // The strategy runs after a throw: 2 and 3 leave throws, 4 is after the third.
    e.NumLancer = static_cast<std::uint8_t>(Entier(ligne, "num_lancer", 2, 4));
    e.SeuilSomme = static_cast<std::uint8_t>(Entier(ligne, "seuil_somme", 0, 255));
    e.TourSeuilBas = static_cast<std::uint8_t>(Entier(ligne, "tour_seuil_bas", 0, 255));
    e.TourSeuilHaut = static_cast<std::uint8_t>(Entier(ligne, "tour_seuil_haut", 0, 255));
    if (LigneDeSacrifice(e) == 0)
        throw ErreurEntree("sheet : aucune case libre parmi les lignes 1 à 13");
    const TDecision d = Reflexion(e);

    JsonOrdonne r;
    if (d.Marquer) {
        r["score"] = d.Ligne;
    } else {
        JsonOrdonne garde = JsonOrdonne::array();
        for (std::size_t i = 1; i <= 5; ++i)
            garde.push_back(d.Garder[i]);
        r["keep"] = garde;
    }
    return r;
}

} // namespace

int CommandeReflexion(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("reflexion ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
