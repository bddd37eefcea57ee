// Reading JSON lines, checking their fields, writing the answers.
#include "LignesJson.h"

#include <istream>
#include <ostream>

namespace {

// Inputs are flat: an object of numbers and arrays of numbers. Anything nested deeper is
// dropped while parsing, so that no line can build a deep tree.
constexpr int ProfondeurMax = 2;

const Json &Champ(const Json &objet, const char *nom) {
    const auto it = objet.find(nom);
    if (it == objet.end())
        throw ErreurEntree(std::string("champ manquant : ") + nom);
    return *it;
}

bool EntierEntre(const Json &v, std::int64_t min, std::int64_t max, std::int64_t &x) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max))
            return false;
        x = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        x = v.get<std::int64_t>();
    } else {
        return false;
    }
    return x >= min && x <= max;
}

void LitTableau(const Json &objet, const char *nom, std::size_t taille, std::int64_t min,
                std::int64_t max, const char *attendu, std::int64_t *valeurs) {
    const Json &t = Champ(objet, nom);
    bool bon = t.is_array() && t.size() == taille;
    for (std::size_t i = 0; bon && i < taille; ++i)
        bon = EntierEntre(t[i], min, max, valeurs[i]);
    if (!bon)
        throw ErreurEntree(std::string(nom) + " : " + attendu);
}

} // namespace

std::string EnLigne(const JsonOrdonne &j) {
    return j.dump(-1, ' ', false, JsonOrdonne::error_handler_t::replace);
}

JsonOrdonne LigneErreur(const std::string &message) {
    JsonOrdonne j;
    j["erreur"] = message;
    return j;
}

int TraiteLignes(std::istream &entree, std::ostream &sortie, JsonOrdonne (*repond)(const Json &)) {
    std::string ligne;
    while (std::getline(entree, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        JsonOrdonne reponse;
        try {
            const Json lu = Json::parse(ligne, [](int profondeur, Json::parse_event_t, Json &) {
                return profondeur <= ProfondeurMax;
            });
            if (!lu.is_object())
                throw ErreurEntree("chaque ligne doit être un objet JSON");
            reponse = repond(lu);
        } catch (const Json::parse_error &x) {
            reponse = LigneErreur("ligne JSON illisible (octet " + std::to_string(x.byte) + ")");
        } catch (const std::exception &x) {
            reponse = LigneErreur(x.what());
        }
        sortie << EnLigne(reponse) << '\n' << std::flush;
    }
    return 0;
}

std::int64_t Entier(const Json &objet, const char *nom, std::int64_t min, std::int64_t max) {
    std::int64_t x = 0;
    if (!EntierEntre(Champ(objet, nom), min, max, x))
        throw ErreurEntree(std::string(nom) + " : un entier de " + std::to_string(min) + " à " +
                           std::to_string(max) + " est attendu");
    return x;
}

bool Booleen(const Json &objet, const char *nom) {
    const Json &v = Champ(objet, nom);
    if (!v.is_boolean())
        throw ErreurEntree(std::string(nom) + " : true ou false est attendu");
    return v.get<bool>();
}

void LitDes(const Json &objet, TEtatJeu &e) {
    std::int64_t des[5];
    LitTableau(objet, "dice", 5, 1, 6, "cinq faces de 1 à 6 sont attendues", des);
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = static_cast<std::int32_t>(des[i - 1]);
}

void LitFeuille(const Json &objet, TEtatJeu &e) {
    std::int64_t lignes[14];
    LitTableau(objet, "sheet", 14, 0, CaseVide,
               "quatorze entiers de 0 à 999 sont attendus (999 pour une case vide)", lignes);
    for (std::size_t k = 1; k <= 14; ++k)
        e.Scores[k][1] = static_cast<std::int32_t>(lignes[k - 1]);
}

JsonOrdonne FeuilleJson(const TEtatJeu &e) {
    JsonOrdonne t = JsonOrdonne::array();
    for (std::size_t k = 1; k <= 14; ++k)
        t.push_back(e.Scores[k][1]);
    return t;
}

void LitEntiers(const Json &objet, const char *nom, std::size_t taille, std::int64_t min,
                std::int64_t max, const char *attendu, std::int64_t *valeurs) {
    LitTableau(objet, nom, taille, min, max, attendu, valeurs);
}
