// `ivolane-labo simule`: many solo games of the computer, summed up in one JSON line.
#include "Commandes.h"
#include "LignesJson.h"
#include "PartieSolo.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>

namespace {

// The game's Random(n) over a 64-bit Mersenne Twister: exact and the same on every
// platform for a given seed (the standard distributions are not).
class TGenerateur {
  public:
    explicit TGenerateur(std::uint64_t graine) : mt_(graine) {}
    // Maps a 32-bit draw onto 0..n-1 by multiplying it by n and keeping the high half of the
    // product. A low half under 2^32 mod n is drawn again, which leaves each result the same
    // number of draws. For n = 6 the threshold is 4, and each face keeps exactly 715827882 draws.
    // With n = 0 the product is 0 and so is the result, without reaching the modulo.
    int operator()(int n) {
        const auto borne = static_cast<std::uint32_t>(n);
        std::uint64_t p = Tire() * borne;
        auto bas = static_cast<std::uint32_t>(p);
        if (bas < borne) {
            // Unsigned negation gives 2^32 - borne, whose remainder equals 2^32 mod borne. It is
            // smaller than borne, so the test above spares the division for most draws when n is
            // small.
            const std::uint32_t seuil = static_cast<std::uint32_t>(-borne) % borne;
            while (bas < seuil) {
                p = Tire() * borne;
                bas = static_cast<std::uint32_t>(p);
            }
        }
        return static_cast<int>(p >> 32);
    }

  private:
    // Keeps the high 32 bits, so that the product with a 32-bit bound fits in 64 bits.
    std::uint64_t Tire() { return mt_() >> 32; }
    std::mt19937_64 mt_;
};

// Accepts only digits, over the whole text: "12x", "+5", "-1", an empty text or a number past 64
// bits gives false.
bool LitNombre(const std::string &texte, std::uint64_t &x) {
    const char *fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, x);
    return ec == std::errc() && p == fin && !texte.empty();
}

// Rounded to a number of decimals, so that the line shows them and no more.
double Arrondi(double x, double decimales) { return std::round(x * decimales) / decimales; }

} // namespace

int CommandeSimule(const Arguments &arguments) {
    // At this many games, sommeCarres stays within 64 bits as long as the totals' root mean square
    // is below about 3000.
    constexpr std::uint64_t PartiesMax = 1'000'000'000'000;
    std::uint64_t parties = 0;
    std::uint64_t graine = 0;
    bool grainDonnee = false;
    // Options come in name and value pairs; when one is repeated, its last value wins.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string &nom = arguments[i];
        if (i + 1 >= arguments.size())
            throw ErreurEntree(nom + " : une valeur est attendue");
        const std::string &valeur = arguments[i + 1];
        if (nom == "--parties") {
            if (!LitNombre(valeur, parties) || parties < 1 || parties > PartiesMax)
                throw ErreurEntree("--parties : un entier de 1 à 1000000000000 est attendu");
        } else if (nom == "--graine") {
            if (!LitNombre(valeur, graine))
                throw ErreurEntree("--graine : un entier positif est attendu");
            grainDonnee = true;
        } else {
            throw ErreurEntree("argument inconnu : " + nom);
        }
    }
    // The loop refuses an explicit 0, so 0 here means the option was not given.
    if (parties == 0)
        throw ErreurEntree("--parties est attendu");
    if (!grainDonnee) {
        graine =
            (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The drawn seed goes to standard error: the run can be replayed with --graine, and
        // standard output holds only the JSON line.
        std::cerr << "graine " << graine << '\n';
    }

    TGenerateur hasard(graine);
    TEtatJeu e;
    std::int64_t somme = 0, sommeCarres = 0;
    std::int32_t minimum = 0, maximum = 0;
    std::uint64_t bonus = 0, yams = 0, secondsYams = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (std::uint64_t n = 0; n < parties; ++n) {
        const TBilanPartie b = JouePartieSolo(e, hasard);
        somme += b.Total;
        // Widened before multiplying, so the square is computed in 64 bits.
        sommeCarres += static_cast<std::int64_t>(b.Total) * b.Total;
        // The first game sets both extremes; otherwise the starting 0 would remain the minimum of
        // positive totals.
        if (n == 0 || b.Total < minimum)
            minimum = b.Total;
        if (n == 0 || b.Total > maximum)
            maximum = b.Total;
        bonus += b.BonusHaut;
        yams += b.Yam;
        secondsYams += b.SecondYam;
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;

    const auto nb = static_cast<long double>(parties);
    const long double moyenne = static_cast<long double>(somme) / nb;
    // Mean of the squares minus square of the mean: totals 200 and 300 give 65000 - 62500 = 2500,
    // a deviation of 50. Rounding can leave a tiny negative value, hence the clamp before the
    // root.
    const long double variance = static_cast<long double>(sommeCarres) / nb - moyenne * moyenne;
    const double ecart = std::sqrt(static_cast<double>(variance > 0 ? variance : 0));
    const double vitesse = static_cast<double>(parties) / std::max(duree.count(), 1e-9);

    JsonOrdonne r;
    r["parties"] = parties;
    // Arrondi takes a power of ten, not a count: 1e4 keeps four decimals.
    r["moyenne"] = Arrondi(static_cast<double>(moyenne), 1e4);
    r["ecart_type"] = Arrondi(ecart, 1e4);
    r["minimum"] = minimum;
    r["maximum"] = maximum;
    r["part_bonus"] = Arrondi(static_cast<double>(bonus) / static_cast<double>(parties), 1e6);
    r["part_yam"] = Arrondi(static_cast<double>(yams) / static_cast<double>(parties), 1e6);
    r["part_second_yam"] =
        Arrondi(static_cast<double>(secondsYams) / static_cast<double>(parties), 1e6);
    r["parties_par_seconde"] = static_cast<std::int64_t>(std::llround(vitesse));
    std::cout << EnLigne(r) << '\n' << std::flush;
    return std::cout ? 0 : ErreurSortie();
}
