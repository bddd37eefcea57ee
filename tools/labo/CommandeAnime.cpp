// `ivolane-labo anime`: the throw's animation step by step, from dice set up for it.
#include "Commandes.h"
#include "Lancer.h"
#include "LignesJson.h"

#include <iostream>

namespace {

// A die as the set-up leaves it. A thrown die needs a landing place the game's scans find;
// a set-aside die takes no part and may carry whatever an earlier throw (or none) left.
void LitDe(const Json &objet, std::size_t n, TEtatJeu &e) {
    if (!objet.is_object())
        throw ErreurEntree("des : cinq objets sont attendus");
    const Json::const_iterator cote = objet.find("de_cote");
    // A missing key, 2 or 1.0 is refused here, so the conversion below meets only true, false, 0
    // or 1.
    if (cote == objet.end() ||
        !(cote->is_boolean() || (cote->is_number_integer() && (*cote == 0 || *cote == 1))))
        throw ErreurEntree("de_cote : true, false, 0 ou 1 est attendu");
    const bool deCote = cote->is_boolean() ? cote->get<bool>() : *cote == 1;
    e.DeDeCote[n] = deCote ? 1 : 0;
    TDe &d = e.Des[n];
    d.Valeur = static_cast<std::int32_t>(Entier(objet, "valeur", 1, 6));
    // Zero passes for a set-aside die only: in a thrown one, allure, ligne and cible all start at
    // 1.
    d.Allure = static_cast<std::int32_t>(Entier(objet, "allure", deCote ? 0 : 1, 3));
    d.Ligne = static_cast<std::int32_t>(Entier(objet, "ligne", deCote ? 0 : 1, 9));
    d.Cible = static_cast<std::int32_t>(Entier(objet, "cible", deCote ? 0 : 1, 29));
    d.Pas = static_cast<std::int32_t>(Entier(objet, "pas", 0, 1'000'000));
    d.Arrive = false;
    d.Colonne = 1;
}

JsonOrdonne Repond(const Json &ligne) {
    const auto des = ligne.find("des");
    // The size is settled before the loop, which indexes the array without checking.
    if (des == ligne.end() || !des->is_array() || des->size() != 5)
        throw ErreurEntree("des : cinq objets sont attendus");
    TEtatJeu e;
    TAnimation a;
    for (std::size_t n = 1; n <= 5; ++n) {
        LitDe((*des)[n - 1], n, e);
        // Adds one for each thrown die: de_cote flags 0, 1, 0, 0, 1 add 3.
        a.DesRoulants = static_cast<std::uint8_t>(a.DesRoulants + (e.DeDeCote[n] == 0));
    }
    HasardListe hasard(ligne);

    JsonOrdonne etapes = JsonOrdonne::array();
    // Each call moves e and a on by one step. An empty result ends the loop whether the throw has
    // finished or jammed, and a.Coincee tells the two apart afterwards.
    while (const auto etape = EtapeSuivante(e, a, hasard))
        etapes.push_back({etape->n, etape->Colonne, etape->Pose, etape->Face, etape->AttenteMs});
    if (a.Coincee)
        throw ErreurEntree("des : un dé reste bloqué derrière un autre, le lancer ne finit pas");

    JsonOrdonne pas = JsonOrdonne::array();
    // Read after the loop, so these are the values the animation leaves, not those of the request.
    for (std::size_t n = 1; n <= 5; ++n)
        pas.push_back(e.Des[n].Pas);
    JsonOrdonne tapis = JsonOrdonne::array();
    // Goes column by column and skips free cells, so tapis lists just the occupied ones, as
    // [column, row, content].
    for (int c = 0; c < TapisColonnes; ++c)
        for (int r = 0; r < TapisLignes; ++r)
            if (e.Case(c, r) != CaseLibre)
                tapis.push_back({c, r, e.Case(c, r)});
    JsonOrdonne r;
    r["etapes"] = etapes;
    r["pas"] = pas;
    r["tapis"] = tapis;
    return r;
}

} // namespace

int CommandeAnime(const Arguments &arguments) {
    if (!arguments.empty())
        throw ErreurEntree("anime ne prend pas d'argument");
    // The dice are objects inside an array inside the line's object, hence the depth argument.
    return TraiteLignes(std::cin, std::cout, &Repond, ProfondeurImbriquee);
}
