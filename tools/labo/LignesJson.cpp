// Reading JSON lines, checking their fields, writing the answers.
#include "LignesJson.h"

#include <iostream>
#include <istream>
#include <ostream>

namespace {

// No answer needs a longer line; a longer one is refused without being kept whole.
constexpr std::size_t LongueurMaxLigne = 64 * 1024;

// Fin means that no byte at all was left. An empty line, or a last line without its LF, is still
// Lue and gets an answer.
enum class TLigne { Lue, TropLongue, Fin };

// The next line without its LF, keeping at most LongueurMaxLigne + 1 bytes of it.
TLigne LitLigne(std::istream &entree, std::string &ligne) {
    ligne.clear();
    // Reading straight from the buffer bypasses the stream's own state, which is why the
    // end-of-file bit is set by hand below.
    std::streambuf *tampon = entree.rdbuf();
    bool lu = false;
    for (;;) {
        const auto c = tampon->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            entree.setstate(std::ios::eofbit);
            break;
        }
        lu = true;
        if (c == '\n')
            break;
        // One byte past the limit is enough to mark the line as too long. The rest is still
        // consumed, so the next call starts on the next line.
        if (ligne.size() <= LongueurMaxLigne)
            ligne += static_cast<char>(c);
    }
    if (!lu)
        return TLigne::Fin;
    // Drops the CR of a CRLF ending. In an overlong line the last byte kept may be a CR from its
    // middle; removing it would bring the size back to the limit and let a truncated line pass as
    // Lue.
    if (!ligne.empty() && ligne.back() == '\r' && ligne.size() <= LongueurMaxLigne)
        ligne.pop_back();
    return ligne.size() > LongueurMaxLigne ? TLigne::TropLongue : TLigne::Lue;
}

// The reference points into `objet` and lives no longer than it does.
const Json &Champ(const Json &objet, const char *nom) {
    const auto it = objet.find(nom);
    if (it == objet.end())
        throw ErreurEntree(std::string("champ manquant : ") + nom);
    return *it;
}

// Parsed numbers from 0 up are stored as unsigned. They are compared with max before the cast, so
// 2^63 or more cannot wrap to a negative; this needs max >= 0. A number written 3.0 is a float and
// is refused. x may already be overwritten when the result is false.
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

// `valeurs` must have room for `taille` entries. They are written as they are checked, so a throw
// can leave the array partly filled; LitDes and LitFeuille read into local arrays first, and the
// game state changes only once all values are good.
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

int ErreurSortie() {
    std::cerr << "ivolane-labo : écriture impossible sur la sortie standard\n";
    return 1;
}

std::string EnLigne(const JsonOrdonne &j) {
    return j.dump(-1, ' ', false, JsonOrdonne::error_handler_t::replace);
}

JsonOrdonne LigneErreur(const std::string &message) {
    JsonOrdonne j;
    j["erreur"] = message;
    return j;
}

int TraiteLignes(std::istream &entree, std::ostream &sortie, JsonOrdonne (*repond)(const Json &),
                 int profondeurMax) {
    std::string ligne;
    for (TLigne etat; (etat = LitLigne(entree, ligne)) != TLigne::Fin;) {
        JsonOrdonne reponse;
        try {
            if (etat == TLigne::TropLongue)
                throw ErreurEntree("ligne trop longue (plus de " +
                                   std::to_string(LongueurMaxLigne) + " octets)");
            // the JSON reader would take a NUL for the end of the line and answer the rest
            if (const auto nul = ligne.find('\0'); nul != std::string::npos)
                throw ErreurEntree("octet nul dans la ligne (octet " + std::to_string(nul) + ")");
            // The line's own object is at depth 0, its fields at 1 and the items of their arrays
            // at 2. With a limit of 2, {"a":[[1]]} loses its 1, at depth 3, and the inner array
            // arrives empty.
            const Json lu =
                Json::parse(ligne, [profondeurMax](int profondeur, Json::parse_event_t, Json &) {
                    return profondeur <= profondeurMax;
                });
            if (!lu.is_object())
                throw ErreurEntree("chaque ligne doit être un objet JSON");
            reponse = repond(lu);
        } catch (const Json::parse_error &x) {
            // This handler must stay ahead of the general one, since parse_error derives from
            // std::exception and would otherwise be answered with the library's own text.
            reponse = LigneErreur("ligne JSON illisible (octet " + std::to_string(x.byte) + ")");
        } catch (const std::exception &x) {
            // Whatever `repond` throws as a std::exception becomes this line's answer, and the
            // loop goes on to the next line.
            reponse = LigneErreur(x.what());
        }
        sortie << EnLigne(reponse) << '\n' << std::flush;
        if (!sortie)
            return ErreurSortie();
    }
    // Lines answered with an error do not change the exit code.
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

// Shifts the 0-based JSON array to dice 1..5. Only Valeur is set; the other fields of each die
// keep what they had.
void LitDes(const Json &objet, TEtatJeu &e) {
    std::int64_t des[5];
    LitTableau(objet, "dice", 5, 1, 6, "cinq faces de 1 à 6 sont attendues", des);
    for (std::size_t i = 1; i <= 5; ++i)
        e.Des[i].Valeur = static_cast<std::int32_t>(des[i - 1]);
}

// Checks the range only, not whether a score is possible for its row.
void LitFeuille(const Json &objet, TEtatJeu &e) {
    std::int64_t lignes[14];
    LitTableau(objet, "sheet", 14, 0, CaseVide,
               "quatorze entiers de 0 à 999 sont attendus (999 pour une case vide)", lignes);
    for (std::size_t k = 1; k <= 14; ++k)
        e.Scores[k][1] = static_cast<std::int32_t>(lignes[k - 1]);
}

// Same rows in the same order as LitFeuille reads, so the array can be sent back as the next
// line's "sheet".
JsonOrdonne FeuilleJson(const TEtatJeu &e) {
    JsonOrdonne t = JsonOrdonne::array();
    for (std::size_t k = 1; k <= 14; ++k)
        t.push_back(e.Scores[k][1]);
    return t;
}

HasardListe::HasardListe(const Json &objet) {
    const Json &t = Champ(objet, "tirages");
    if (!t.is_array())
        throw ErreurEntree("tirages : une liste d'entiers positifs ou nuls est attendue");
    tirages_.reserve(t.size());
    for (const Json &v : t) {
        if (v.is_number_unsigned())
            tirages_.push_back(v.get<std::uint64_t>());
        else if (v.is_number_integer() && v.get<std::int64_t>() >= 0)
            tirages_.push_back(static_cast<std::uint64_t>(v.get<std::int64_t>()));
        else
            throw ErreurEntree("tirages : une liste d'entiers positifs ou nuls est attendue");
    }
}

// Takes the next value even when n <= 0, where the answer is 0, so each call uses up one entry.
// Values 7 then 10 with n = 6 give 1 then 4.
int HasardListe::Tirage(int n) {
    if (suivant_ >= tirages_.size())
        throw ErreurEntree("tirages : la liste est épuisée avant la fin du lancer");
    const std::uint64_t v = tirages_[suivant_++];
    return n <= 0 ? 0 : static_cast<int>(v % static_cast<std::uint64_t>(n));
}

// Gives the other files access to LitTableau, which is local to this one.
void LitEntiers(const Json &objet, const char *nom, std::size_t taille, std::int64_t min,
                std::int64_t max, const char *attendu, std::int64_t *valeurs) {
    LitTableau(objet, nom, taille, min, max, attendu, valeurs);
}
