// Any bytes read as a state file must give a state in range that saves and reads back unchanged.
#include "FichierEtat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define EXIGE(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace {

bool DansBornes(std::int64_t v, std::int64_t mini, std::int64_t maxi) {
    return v >= mini && v <= maxi;
}

// Every cell of the mat belongs to one whole die block within the game's reach.
void VerifieTapis(const TEtatJeu &e) {
    std::array<bool, 6> vu{};
    int blocs = 0;
    for (int c = 0; c < TapisColonnes; ++c)
        for (int r = 0; r < TapisLignes; ++r) {
            if (e.Case(c, r) != 9)
                continue;
            EXIGE(DansBornes(c, 1, 29) && DansBornes(r, 1, 9));
            const int n = e.Case(c, r + 1);
            EXIGE(DansBornes(n, 1, 5) && !vu[static_cast<std::size_t>(n)]);
            vu[static_cast<std::size_t>(n)] = true;
            EXIGE(e.Case(c - 1, r) == 6 || e.Case(c - 1, r) == 7);
            EXIGE(DansBornes(e.Case(c - 1, r + 1), 17, 23));
            ++blocs;
        }
    // blocks cannot overlap, so this leaves no cell outside one
    EXIGE(std::count_if(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v != 0; }) ==
          4 * blocs);
}

void VerifieBornes(const TEtatJeu &e) {
    for (std::size_t r = 1; r <= 14; ++r)
        for (std::size_t j = 1; j <= 8; ++j)
            EXIGE(DansBornes(e.Scores[r][j], 0, 999));
    for (std::size_t i = 1; i <= 5; ++i) {
        EXIGE(DansBornes(e.Des[i].Valeur, 1, 6));
        EXIGE(e.DeDeCote[i] <= 1);
    }
    EXIGE(DansBornes(e.NumTour, 1, 14));
    EXIGE(DansBornes(e.JoueurCourant, 1, 8));
    EXIGE(DansBornes(e.NumLancer, 1, 5));
    EXIGE(e.DesEnJeu <= 5);
    if (e.NumLancer <= 4)
        EXIGE(e.DesEnJeu == std::count(e.DeDeCote.begin(), e.DeDeCote.end(), 0));
    EXIGE(DansBornes(e.EtapeOrdi, 0, 5));
    EXIGE(e.ListeEngages.size() <= 90);
    VerifieTapis(e);
}

void VerifieMemesChamps(const TEtatJeu &a, const TEtatJeu &b) {
    for (std::size_t r = 1; r <= 14; ++r)
        EXIGE(a.Scores[r] == b.Scores[r]);
    EXIGE(a.Tapis == b.Tapis);
    for (std::size_t i = 1; i <= 5; ++i)
        EXIGE(a.Des[i].Valeur == b.Des[i].Valeur);
    EXIGE(a.DeDeCote == b.DeDeCote);
    EXIGE(a.OptionSons == b.OptionSons && a.OptionMusique == b.OptionMusique);
    EXIGE(a.NumTour == b.NumTour && a.JoueurCourant == b.JoueurCourant);
    EXIGE(a.NumLancer == b.NumLancer && a.DesEnJeu == b.DesEnJeu);
    EXIGE(a.EtapeOrdi == b.EtapeOrdi);
}

// The 21 lines, each ended by CR LF, at their fixed lengths (the roster line excepted).
void VerifieDisposition(std::string_view texte) {
    std::size_t debut = 0;
    for (int ligne = 1; ligne <= 21; ++ligne) {
        const auto cr = texte.find('\r', debut);
        EXIGE(cr != std::string_view::npos && cr + 1 < texte.size() && texte[cr + 1] == '\n');
        const auto longueur = cr - debut;
        if (ligne <= 8)
            EXIGE(longueur == 42);
        else if (ligne >= 10 && ligne <= 20)
            EXIGE(longueur == 31);
        else if (ligne == 21)
            EXIGE(longueur == 18);
        debut = cr + 2;
    }
    EXIGE(debut == texte.size());
    EXIGE(texte.find('\x1a') == std::string_view::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    TEtatJeu e;
    LitContenuEtat(e, octets);

    // What the file reader keeps of the bytes, fed in pieces, reads the same.
    TTamponEtat tampon;
    for (std::size_t p = 0; p < octets.size() && tampon.Ajoute(octets.substr(p, 7)); p += 7) {
    }
    EXIGE(tampon.Texte().size() <= 21 * 92);
    TEtatJeu garde;
    LitContenuEtat(garde, tampon.Texte());
    EXIGE(garde == e);

    NormaliseEtat(e);
    VerifieBornes(e);
    // the dice set aside are those whose block says so; during a turn, only those
    for (int c = 1; c <= 29; ++c)
        for (int r = 1; r <= 9; ++r)
            if (e.Case(c, r) == 9)
                EXIGE((e.Case(c - 1, r) == 7) == (e.DeDeCote[e.Case(c, r + 1)] == 1));

    TEtatJeu encore = e;
    NormaliseEtat(encore);
    EXIGE(encore == e);

    // Names for the roster line: the pieces of the roster read, as a parse could give them,
    // and the first bytes of the input as a name typed with any character in it.
    TEtatJeu ecrit = e;
    std::string_view reste = e.ListeEngages;
    for (std::size_t k = 1; k <= 7 && !reste.empty(); ++k) {
        const auto virgule = std::min(reste.find(','), reste.size());
        ecrit.Joueurs[k] = reste.substr(0, virgule);
        reste.remove_prefix(std::min(virgule + 1, reste.size()));
    }
    ecrit.Joueurs[8] = octets.substr(0, 20);
    std::string roster;
    for (const auto &nom : ecrit.Joueurs)
        if (!nom.empty()) {
            for (char c : nom.str())
                roster += (c == '\r' || c == '\x1a') ? '?' : c;
            roster += ',';
        }
    roster += ' ';

    const std::string texte = ContenuEtat(ecrit, false);
    VerifieDisposition(texte);
    EXIGE(!EtatAbime(texte)); // what the game writes is never taken for damage
    EXIGE(texte.substr(8 * 44, roster.size()) == roster);

    TEtatJeu relu;
    LitContenuEtat(relu, texte);
    VerifieMemesChamps(relu, e); // already in range: nothing to mend
    EXIGE(relu.ListeEngages == std::string_view(roster).substr(0, 90));
    NormaliseEtat(relu);
    VerifieMemesChamps(relu, e);
    return 0;
}
