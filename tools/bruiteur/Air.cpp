// The tune: a musette waltz written bar by bar, note by note, as a MIDI file.
#include "Bruiteur.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bruiteur {
namespace {

constexpr int Division = 480;           // ticks per quarter note
constexpr int Croche = Division / 2;    // the unit of the melody's durations
constexpr int Mesure = 3 * Division;    // a bar of 3/4
constexpr std::uint32_t Tempo = 375000; // µs per quarter: 160 to the minute

// A bar: its chord and its tune, "note:eighths" (C4 is middle C, 'b' a flat, '-' a rest).
// A chord written "F." is struck once on the downbeat and held: the last bar.
struct MesureEcrite {
    const char *accord;
    const char *air;
};

// clang-format off
constexpr MesureEcrite Partition[] = {
    // A
    {"F",  "C5:2 F5:2 A5:2"},        {"F",  "A5:3 G5:1 F5:2"},
    {"Gm", "Bb4:2 D5:2 G5:2"},       {"C7", "G5:3 F5:1 E5:2"},
    {"C7", "C5:2 E5:2 G5:2"},        {"C7", "Bb5:3 A5:1 G5:2"},
    {"F",  "A5:2 F5:2 C5:2"},        {"F",  "F5:4 -:2"},
    // A, climbing higher
    {"F",  "C5:2 F5:2 A5:2"},        {"F",  "C6:3 Bb5:1 A5:2"},
    {"Gm", "G5:2 Bb5:2 D6:2"},       {"C7", "C6:3 Bb5:1 G5:2"},
    {"C7", "E5:1 F5:1 G5:2 Bb5:2"},  {"C7", "Bb5:2 G5:2 E5:2"},
    {"F",  "F5:2 A5:2 C6:2"},        {"F",  "F6:4 -:2"},
    // B, towards B flat
    {"Bb", "D6:2 C6:1 Bb5:1 A5:1 Bb5:1"}, {"Bb", "F5:4 D5:2"},
    {"F",  "C6:2 Bb5:1 A5:1 G5:1 A5:1"},  {"F",  "F5:4 C5:2"},
    {"G7", "B4:2 D5:2 F5:2"},        {"C7", "E5:2 G5:2 Bb5:2"},
    {"F",  "A5:2 C6:2 A5:2"},        {"C7", "G5:4 -:2"},
    // B again, brighter
    {"Bb", "D6:2 C6:1 Bb5:1 A5:1 Bb5:1"}, {"Bb", "F6:4 D6:2"},
    {"F",  "C6:2 A5:1 C6:1 F6:2"},   {"F",  "A5:4 -:2"},
    {"G7", "G5:2 B5:2 D6:2"},        {"C7", "C6:2 Bb5:2 G5:2"},
    {"C7", "E5:2 F5:1 G5:1 A5:1 Bb5:1"}, {"C7", "C6:4 -:2"},
    // A to close
    {"F",  "C5:2 F5:2 A5:2"},        {"F",  "C6:3 Bb5:1 A5:2"},
    {"Gm", "G5:2 Bb5:2 D6:2"},       {"C7", "C6:3 Bb5:1 G5:2"},
    {"C7", "E5:1 F5:1 G5:2 Bb5:2"},  {"C7", "Bb5:2 G5:2 E5:2"},
    {"F",  "F5:2 A5:2 C6:2"},        {"F",  "F6:2 C6:2 A5:2"},
    {"C7", "Bb5:2 G5:2 E5:2"},       {"F.", "F5:2 -:4"},
};
// clang-format on

struct Accord {
    std::string_view nom;
    int basse, quinte; // the tuba's root, and the note it alternates with
    int notes[3];      // the guitar's chord
};

constexpr Accord Accords[] = {
    {"F", 41, 36, {57, 60, 65}},  {"Gm", 43, 38, {55, 58, 62}}, {"C7", 36, 43, {55, 58, 64}},
    {"Bb", 46, 41, {53, 58, 62}}, {"G7", 43, 38, {53, 59, 62}},
};

const Accord &TrouveAccord(std::string_view nom) {
    for (const Accord &a : Accords)
        if (a.nom == nom)
            return a;
    throw std::invalid_argument("accord inconnu");
}

// "Bb5" → 70; -1 for a rest.
int Hauteur(std::string_view note) {
    if (note == "-")
        return -1;
    static constexpr int Degres[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int h = Degres[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == 'b')
        h -= 1, ++i;
    else if (note[i] == '#')
        h += 1, ++i;
    return 12 * (std::atoi(std::string(note.substr(i)).c_str()) + 1) + h;
}

struct Evenement {
    int instant;
    int ordre; // at the same instant: endings before beginnings, so a repeated note sounds
    Octets octets;
};

class Piste {
  public:
    void Ajoute(int instant, int ordre, Octets octets) {
        evenements_.push_back({instant, ordre, std::move(octets)});
    }
    void Note(int canal, int debut, int duree, int hauteur, int force) {
        Ajoute(debut, 1,
               {static_cast<std::uint8_t>(0x90 | canal), static_cast<std::uint8_t>(hauteur),
                static_cast<std::uint8_t>(force)});
        Ajoute(debut + duree, 0,
               {static_cast<std::uint8_t>(0x80 | canal), static_cast<std::uint8_t>(hauteur), 64});
    }
    void Texte(std::uint8_t type, std::string_view texte) {
        Octets o = {0xFF, type, static_cast<std::uint8_t>(texte.size())};
        o.insert(o.end(), texte.begin(), texte.end());
        Ajoute(0, -1, std::move(o));
    }
    void Reglages(int canal, int programme, int volume) {
        Ajoute(0, -1,
               {static_cast<std::uint8_t>(0xC0 | canal), static_cast<std::uint8_t>(programme)});
        Ajoute(0, -1,
               {static_cast<std::uint8_t>(0xB0 | canal), 7, static_cast<std::uint8_t>(volume)});
    }

    // The MTrk chunk, ending at `fin`.
    Octets Bloc(int fin) {
        std::stable_sort(
            evenements_.begin(), evenements_.end(), [](const Evenement &a, const Evenement &b) {
                return a.instant != b.instant ? a.instant < b.instant : a.ordre < b.ordre;
            });
        Octets corps;
        int avant = 0;
        for (const Evenement &e : evenements_) {
            Delai(corps, e.instant - avant);
            avant = e.instant;
            corps.insert(corps.end(), e.octets.begin(), e.octets.end());
        }
        Delai(corps, fin - avant);
        corps.insert(corps.end(), {0xFF, 0x2F, 0x00});
        Octets bloc = {'M', 'T', 'r', 'k'};
        Mot(bloc, static_cast<std::uint32_t>(corps.size()), 4);
        bloc.insert(bloc.end(), corps.begin(), corps.end());
        return bloc;
    }

    static void Mot(Octets &o, std::uint32_t v, int octets) {
        for (int i = octets - 1; i >= 0; --i)
            o.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
    }

  private:
    // A variable-length quantity: seven bits a byte, high bit set on all but the last.
    static void Delai(Octets &o, int ticks) {
        auto v = static_cast<std::uint32_t>(ticks);
        std::uint8_t tampon[5];
        int n = 0;
        do {
            tampon[n++] = static_cast<std::uint8_t>(v & 0x7Fu);
            v >>= 7;
        } while (v);
        while (n > 1)
            o.push_back(static_cast<std::uint8_t>(tampon[--n] | 0x80u));
        o.push_back(tampon[0]);
    }

    std::vector<Evenement> evenements_;
};

} // namespace

Octets Air() {
    constexpr int Melodie = 0, Basse = 1, Guitare = 2, Batterie = 9;
    Piste conducteur, air, basse, guitare, batterie;
    conducteur.Texte(0x03, "Ivolane 2010 - valse");
    conducteur.Ajoute(0, -1, {0xFF, 0x58, 0x04, 3, 2, 24, 8}); // 3/4
    conducteur.Ajoute(0, -1,
                      {0xFF, 0x51, 0x03, (Tempo >> 16) & 0xFF, (Tempo >> 8) & 0xFF, Tempo & 0xFF});
    conducteur.Ajoute(0, -1, {0xFF, 0x59, 0x02, 0xFF, 0x00}); // F major: one flat
    air.Texte(0x03, "Accordeon");
    air.Reglages(Melodie, 21, 100);
    basse.Texte(0x03, "Tuba");
    basse.Reglages(Basse, 58, 92);
    guitare.Texte(0x03, "Guitare");
    guitare.Reglages(Guitare, 24, 80);
    batterie.Texte(0x03, "Batterie");
    batterie.Ajoute(0, -1, {0xB9, 7, 70});

    int debut = 0;
    int numero = 0;
    for (const MesureEcrite &m : Partition) {
        std::string_view nom = m.accord;
        const bool derniere = nom.ends_with('.');
        if (derniere)
            nom.remove_suffix(1);
        const Accord &a = TrouveAccord(nom);

        // The tune, slightly detached so that repeated notes are heard.
        int t = debut;
        std::string_view reste = m.air;
        while (!reste.empty()) {
            const std::size_t espace = reste.find(' ');
            const std::string_view jeton = reste.substr(0, espace);
            reste =
                espace == std::string_view::npos ? std::string_view{} : reste.substr(espace + 1);
            const std::size_t deux = jeton.find(':');
            const int hauteur = Hauteur(jeton.substr(0, deux));
            const int duree = std::atoi(std::string(jeton.substr(deux + 1)).c_str()) * Croche;
            if (hauteur >= 0)
                air.Note(Melodie, t, duree - duree / 10, hauteur, t == debut ? 100 : 88);
            t += duree;
        }
        if (t - debut != Mesure)
            throw std::logic_error("mesure incomplète");

        // Oom-pah-pah: the tuba on the downbeat, alternating root and fifth bar by bar, the
        // guitar's chord on beats two and three, the drum keeping the waltz underneath.
        if (derniere) {
            basse.Note(Basse, debut, Mesure - Croche, a.basse, 96);
            for (int n : a.notes)
                guitare.Note(Guitare, debut, Mesure - Croche, n, 80);
            batterie.Note(Batterie, debut, Croche, 36, 90);
            batterie.Note(Batterie, debut, Mesure, 49, 70); // a crash cymbal to finish
        } else {
            basse.Note(Basse, debut, Division - Croche / 3, numero % 2 ? a.quinte : a.basse, 92);
            for (int temps = 1; temps <= 2; ++temps) {
                for (int n : a.notes)
                    guitare.Note(Guitare, debut + temps * Division, Croche, n,
                                 temps == 1 ? 70 : 62);
                batterie.Note(Batterie, debut + temps * Division, Croche / 2, 42, 46);
            }
            batterie.Note(Batterie, debut, Croche, 36, 78);
        }
        debut += Mesure;
        ++numero;
    }

    Octets fichier = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    Piste *pistes[] = {&conducteur, &air, &basse, &guitare, &batterie};
    Piste::Mot(fichier, std::size(pistes), 2);
    Piste::Mot(fichier, Division, 2);
    for (Piste *p : pistes) {
        const Octets bloc = p->Bloc(debut);
        fichier.insert(fichier.end(), bloc.begin(), bloc.end());
    }
    return fichier;
}

} // namespace bruiteur
