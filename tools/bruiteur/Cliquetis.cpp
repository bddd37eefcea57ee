// The dice rattle: clicks of noise rung through resonances, written as a WAV file.
#include "Bruiteur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace bruiteur {
namespace {

constexpr int Frequence = 22050;
constexpr int Echantillons = Frequence * 62 / 100; // 0.62 s
constexpr double Pi = 3.14159265358979323846;

// xorshift32: the same numbers on every machine, unlike the standard distributions.
class Bruit {
  public:
    double Uniforme() { // [0, 1)
        etat_ ^= etat_ << 13;
        etat_ ^= etat_ >> 17;
        etat_ ^= etat_ << 5;
        return static_cast<double>(etat_ >> 8) / 16777216.0;
    }
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

  private:
    std::uint32_t etat_ = 0x1DE5u;
};

// Cosine by its series, with the four operations only: libm's may differ in the last bit
// from one machine to the next, and a regenerated file must match the committed one.
double Cosinus(double x) {
    double terme = 1, somme = 1;
    for (int k = 1; k <= 14; ++k) {
        terme = -terme * x * x / static_cast<double>((2 * k - 1) * (2 * k));
        somme += terme;
    }
    return somme;
}

struct Mode {
    double frequence; // Hz
    double duree;     // decay time constant, s
    double gain;
};

// One hit: a millisecond of decaying noise into a few two-pole resonators.
void Choc(std::vector<double> &son, Bruit &bruit, double instant, double force, const Mode *modes,
          int nbModes) {
    const int debut = static_cast<int>(instant * Frequence);
    constexpr int Excitation = 22;
    for (int m = 0; m < nbModes; ++m) {
        const Mode &mode = modes[m];
        const double r = 1.0 - 1.0 / (mode.duree * Frequence);
        const double c = Cosinus(2 * Pi * mode.frequence / Frequence);
        const int fin =
            std::min<int>(Echantillons, debut + static_cast<int>(mode.duree * 6 * Frequence));
        double y1 = 0, y2 = 0;
        for (int n = debut; n < fin; ++n) {
            double x = 0;
            if (n - debut < Excitation)
                x = bruit.Entre(-1, 1) * static_cast<double>(Excitation - (n - debut)) / Excitation;
            const double y = x + 2 * r * c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            // (1 − r) keeps long and short ringing at comparable loudness.
            son[static_cast<std::size_t>(n)] += force * mode.gain * (1 - r) * y;
            // The crack of the impact itself, heard before the ringing builds up.
            if (m == 0)
                son[static_cast<std::size_t>(n)] += force * 0.25 * x;
        }
    }
}

void Ajoute16(Octets &o, std::uint32_t v, int octets) {
    for (int i = 0; i < octets; ++i)
        o.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
}

void AjouteTexte(Octets &o, const char *t) {
    for (; *t; ++t)
        o.push_back(static_cast<std::uint8_t>(*t));
}

} // namespace

Octets Cliquetis() {
    std::vector<double> son(Echantillons, 0.0);
    Bruit bruit;

    // In the cup: quick, dense knocks, dice against dice (high) and against the cup (low).
    double t = 0.012;
    while (t < 0.30) {
        const Mode de[] = {{bruit.Entre(2600, 3900), bruit.Entre(0.004, 0.009), 1.0},
                           {bruit.Entre(4300, 5600), bruit.Entre(0.003, 0.006), 0.6}};
        const Mode godet[] = {{bruit.Entre(750, 1150), bruit.Entre(0.008, 0.016), 1.0},
                              {bruit.Entre(1700, 2300), bruit.Entre(0.005, 0.010), 0.5}};
        const bool contreGodet = bruit.Uniforme() < 0.35;
        Choc(son, bruit, t, bruit.Entre(0.45, 0.85), contreGodet ? godet : de, 2);
        t += bruit.Entre(0.012, 0.034);
    }
    // On the mat: five dice land and bounce, each hop shorter and softer than the last.
    for (int de = 0; de < 5; ++de) {
        double rebond = 0.31 + 0.028 * de + bruit.Entre(0, 0.02);
        double force = bruit.Entre(0.8, 1.0);
        double ecart = bruit.Entre(0.035, 0.05);
        const double aigu = bruit.Entre(2400, 3400);
        for (int n = 0; n < 4 && rebond < 0.55; ++n) {
            const Mode modes[] = {{aigu, bruit.Entre(0.006, 0.011), 1.0},
                                  {aigu * bruit.Entre(1.55, 1.85), bruit.Entre(0.004, 0.007), 0.55},
                                  {bruit.Entre(500, 800), 0.012, 0.35}};
            Choc(son, bruit, rebond, force, modes, 3);
            rebond += ecart;
            ecart *= 0.72;
            force *= 0.55;
        }
    }

    double crete = 0;
    for (double v : son)
        crete = std::max(crete, std::fabs(v));
    const double echelle = crete > 0 ? 0.6 * 32767 / crete : 0;

    Octets o;
    const auto donnees = static_cast<std::uint32_t>(Echantillons * 2);
    AjouteTexte(o, "RIFF");
    Ajoute16(o, 36 + donnees, 4);
    AjouteTexte(o, "WAVE");
    AjouteTexte(o, "fmt ");
    Ajoute16(o, 16, 4);
    Ajoute16(o, 1, 2); // PCM
    Ajoute16(o, 1, 2); // mono
    Ajoute16(o, Frequence, 4);
    Ajoute16(o, Frequence * 2, 4);
    Ajoute16(o, 2, 2);
    Ajoute16(o, 16, 2);
    AjouteTexte(o, "data");
    Ajoute16(o, donnees, 4);
    for (double v : son) {
        const double e = std::floor(v * echelle + 0.5);
        const auto s = static_cast<std::int16_t>(std::clamp(e, -32768.0, 32767.0));
        Ajoute16(o, static_cast<std::uint16_t>(s), 2);
    }
    return o;
}

} // namespace bruiteur
