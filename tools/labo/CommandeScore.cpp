// `ivolane-labo score`: what a click on one row does to a column, as the game would show it.
#include "Commandes.h"
#include "LignesJson.h"
#include "Regles.h"
#include "TextesJeu.h"

#include <iostream>

namespace {

JsonOrdonne Repond(const Json &ligne) {
    TEtatJeu e;
    e.NbJoueurs = 2;
    e.JoueurCourant = 1;
    LitDes(ligne, e);
    LitFeuille(ligne, e);
    const int rang = static_cast<int>(Entier(ligne, "row", LigneAs, LigneChance));
    e.Joueurs[1] = Booleen(ligne, "human") ? std::string_view("Joueur") : NomOrdinateur;
    e.Joueurs[2] = NomRecord;

    const TMarque m = MarqueLigne(e, rang);
    if (!m.CaseRemplie)
        CalculeTotaux(e, 1); // nothing changed: the totals the column shows
    JsonOrdonne r;
    r["written"] = m.CaseRemplie;
    r["extra_turn"] = m.TourEnPlus;
    r["sheet"] = FeuilleJson(e);
    r["total1"] = e.Scores[LigneTotal1][1];
    r["total2"] = e.Scores[LigneTotal2][1];
    r["score"] = e.Totaux[1];
    const char *texte = TexteFrancais(m.Message);
    r["message"] = texte ? JsonOrdonne(texte) : JsonOrdonne(nullptr);
    return r;
}

} // namespace

int CommandeScore(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("score ne prend pas d'argument");
    return TraiteLignes(std::cin, std::cout, &Repond);
}
