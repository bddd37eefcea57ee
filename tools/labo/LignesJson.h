// JSON Lines in and out: one answer per line read, a bad line answered with an error.
#pragma once

#include "Etat.h"
#include "Hasard.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

using Json = nlohmann::json;
using JsonOrdonne = nlohmann::ordered_json; // answers keep their fields in the documented order

// A line the lab cannot answer; its text becomes the line's {"erreur": ...}.
struct ErreurEntree : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deep a line may nest: an object of numbers and arrays of numbers, or with arrays of
// such objects too. Anything deeper is dropped while parsing, so no line builds a deep tree.
inline constexpr int ProfondeurPlate = 2;
inline constexpr int ProfondeurImbriquee = 3;

// Answers every line of `entree` with `repond`, one line out per line in, flushed at
// once so that a script can talk with the lab line by line. A line holding a NUL byte or
// longer than 64 KB is answered with an error line. Returns 0, or the code of
// ErreurSortie as soon as an answer cannot be written.
int TraiteLignes(std::istream &entree, std::ostream &sortie, JsonOrdonne (*repond)(const Json &),
                 int profondeurMax = ProfondeurPlate);

// Says on standard error that standard output refuses what is written; returns the
// exit code for it.
int ErreurSortie();

// One JSON value on one line; texts that are not UTF-8 are written with U+FFFD.
std::string EnLigne(const JsonOrdonne &j);
JsonOrdonne LigneErreur(const std::string &message);

// Field readers: each throws ErreurEntree with a message naming the field.
std::int64_t Entier(const Json &objet, const char *nom, std::int64_t min, std::int64_t max);
bool Booleen(const Json &objet, const char *nom);
// The five faces into Des[1..5].Valeur.
void LitDes(const Json &objet, TEtatJeu &e);
// Rows 1..14 of column 1 of Scores (999 for an empty cell).
void LitFeuille(const Json &objet, TEtatJeu &e);
// Rows 1..14 of column 1, as a JSON array.
JsonOrdonne FeuilleJson(const TEtatJeu &e);

// The game's Random(n) answered from a line's "tirages": tirages[i] mod n, i = 0, 1, 2 ... in
// the order the draws are made. Running out is the line's error. Reseeding changes nothing.
class HasardListe final : public IHasard {
  public:
    // Reads "tirages": an array of whole numbers from 0 up.
    explicit HasardListe(const Json &objet);
    int Tirage(int n) override;
    void Reinitialise() override {}

  private:
    std::vector<std::uint64_t> tirages_;
    std::size_t suivant_ = 0;
};

// An array of exactly `taille` whole numbers, each from min to max, into `valeurs`;
// otherwise throws ErreurEntree "<nom> : <attendu>".
void LitEntiers(const Json &objet, const char *nom, std::size_t taille, std::int64_t min,
                std::int64_t max, const char *attendu, std::int64_t *valeurs);
