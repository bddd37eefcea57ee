// Writing, reading and mending the state file ETAT.YAM.
#include "FichierEtat.h"
#include "Tapis.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <system_error>

namespace {

constexpr std::string_view FinDeLigne = "\r\n";
constexpr char FinDeFichier = 26; // a character of this code ends the file
constexpr int NbLignesFichier = 21;

char Chiffre(std::int64_t valeur) { return static_cast<char>(48 + valeur); }

// A CR would end the roster line early and a code 26 would end the file there, shifting
// or losing everything after it; such a character in a name is stored as '?'.
void AjouteNom(std::string &ligne, std::string_view nom) {
    for (char c : nom)
        ligne += (c == '\r' || c == FinDeFichier) ? '?' : c;
}

// Splits the file into its lines: a CR ends a line and an LF right after it belongs
// to that end; an LF alone is an ordinary character. Lines beyond the end are empty.
std::array<std::string_view, NbLignesFichier> DecoupeLignes(std::string_view octets) {
    if (const auto fin = octets.find(FinDeFichier); fin != std::string_view::npos)
        octets = octets.substr(0, fin);
    std::array<std::string_view, NbLignesFichier> lignes{};
    std::size_t pos = 0;
    for (auto &ligne : lignes) {
        if (pos >= octets.size())
            break;
        const auto cr = octets.find('\r', pos);
        if (cr == std::string_view::npos) {
            ligne = octets.substr(pos);
            pos = octets.size();
        } else {
            ligne = octets.substr(pos, cr - pos);
            pos = cr + 1;
            if (pos < octets.size() && octets[pos] == '\n')
                ++pos;
        }
    }
    return lignes;
}

// Characters premier..premier+nombre-1 (from 1) of a line, fewer when it is shorter.
std::string_view Caracteres(std::string_view ligne, std::size_t premier, std::size_t nombre) {
    if (premier > ligne.size())
        return {};
    return ligne.substr(premier - 1, nombre);
}

// The bytes of the file, or nothing when it cannot be opened. A read error later keeps what
// came before it: the saved game on disk must not be replaced because of it.
std::optional<std::string> LitFichier(const std::filesystem::path &chemin) {
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec))
        return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    if (!f.is_open())
        return std::nullopt;
    std::string octets;
    std::array<char, 4096> tampon;
    while (f.read(tampon.data(), tampon.size()) || f.gcount() > 0)
        octets.append(tampon.data(), static_cast<std::size_t>(f.gcount()));
    return octets;
}

std::string SuffixeAleatoire() {
    std::uint64_t graine =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device rd;
        graine ^= (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        // the clock alone still makes a name that exclusive creation checks
    }
    std::mt19937_64 gen(graine);
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(gen()));
    return texte;
}

// Creates a temporary file that did not exist before, in the folder of the state file.
std::FILE *CreeTemporaire(const std::filesystem::path &dossier, std::filesystem::path &chemin) {
    for (int essai = 0; essai < 16; ++essai) {
        chemin = dossier / (std::string(NomFichierEtat) + "." + SuffixeAleatoire() + ".tmp");
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(chemin, ec)))
            continue;
        // "x": never follows or reuses a name someone else created meanwhile
        if (std::FILE *f = std::fopen(chemin.c_str(), "wbx"))
            return f;
        if (!std::filesystem::is_directory(dossier, ec))
            return nullptr;
    }
    return nullptr;
}

std::uint8_t Borne(std::int64_t valeur, std::int64_t mini, std::int64_t maxi) {
    return static_cast<std::uint8_t>(std::clamp(valeur, mini, maxi));
}

} // namespace

std::string FormatNombre(std::int64_t valeur, int largeur) {
    const bool negatif = valeur < 0;
    // built from the unsigned magnitude so that the smallest value has a text too
    std::uint64_t reste = negatif ? 0 - static_cast<std::uint64_t>(valeur) : valeur;
    std::string chiffres;
    do {
        chiffres.insert(chiffres.begin(), static_cast<char>('0' + reste % 10));
        reste /= 10;
    } while (reste != 0);
    const auto voulu = static_cast<std::size_t>(std::max(largeur - (negatif ? 1 : 0), 0));
    if (chiffres.size() < voulu)
        chiffres.insert(0, voulu - chiffres.size(), '0');
    return negatif ? "-" + chiffres : chiffres;
}

std::int64_t LitNombre(std::string_view caracteres) {
    constexpr std::int64_t Plafond = std::numeric_limits<std::int32_t>::max();
    std::size_t i = 0;
    while (i < caracteres.size() && caracteres[i] == ' ')
        ++i;
    std::int64_t valeur = 0;
    for (; i < caracteres.size() && caracteres[i] >= '0' && caracteres[i] <= '9'; ++i)
        valeur = std::min(valeur * 10 + (caracteres[i] - '0'), Plafond);
    return valeur;
}

std::string ContenuEtat(const TEtatJeu &e, bool Defaut) {
    std::string texte;
    if (Defaut) {
        for (int j = 1; j <= MaxJoueurs; ++j)
            (texte += std::string(42, '9')) += FinDeLigne;
        (texte += "YAM") += FinDeLigne;
        for (int r = 0; r < TapisLignes; ++r)
            (texte += std::string(TapisColonnes, '0')) += FinDeLigne;
        (texte += "11111111111114150") += FinDeLigne;
        return texte;
    }
    for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
        for (std::size_t r = 1; r <= 14; ++r)
            texte += FormatNombre(e.Scores[r][j], 3);
        texte += FinDeLigne;
    }
    for (const auto &nom : e.Joueurs)
        if (!nom.empty()) {
            AjouteNom(texte, nom);
            texte += ',';
        }
    (texte += ' ') += FinDeLigne;
    for (int r = 0; r < TapisLignes; ++r) {
        for (int c = 0; c < TapisColonnes; ++c)
            texte += Chiffre(e.Case(c, r));
        texte += FinDeLigne;
    }
    for (std::size_t i = 1; i <= 5; ++i)
        texte += Chiffre(e.Des[i].Valeur);
    for (std::size_t i = 1; i <= 5; ++i)
        texte += e.DeDeCote[i] ? '1' : '0';
    texte += e.OptionSons ? '1' : '0';
    texte += e.OptionMusique ? '1' : '0';
    texte += FormatNombre(e.NumTour, 2);
    texte += Chiffre(e.JoueurCourant);
    texte += Chiffre(e.NumLancer);
    texte += Chiffre(e.DesEnJeu);
    texte += Chiffre(e.EtapeOrdi);
    texte += FinDeLigne;
    return texte;
}

bool EcrireEtat(const TEtatJeu &e, bool Defaut, const std::filesystem::path &dossier) {
    const std::string texte = ContenuEtat(e, Defaut);
    std::filesystem::path temporaire;
    std::FILE *f = CreeTemporaire(dossier, temporaire);
    if (!f)
        return false;
    bool reussi = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
    reussi = std::fflush(f) == 0 && reussi;
    reussi = !std::ferror(f) && reussi;
    reussi = std::fclose(f) == 0 && reussi;
    std::error_code ec;
    // whoever could read the old file still can; the game itself must read it back
    const auto ancien = std::filesystem::status(dossier / NomFichierEtat, ec);
    if (reussi && !ec && std::filesystem::is_regular_file(ancien))
        std::filesystem::permissions(temporaire,
                                     ancien.permissions() | std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write,
                                     ec);
    if (reussi) {
        std::filesystem::rename(temporaire, dossier / NomFichierEtat, ec);
        reussi = !ec;
    }
    if (!reussi)
        std::filesystem::remove(temporaire, ec);
    return reussi;
}

void LitContenuEtat(TEtatJeu &e, std::string_view octets) {
    const auto lignes = DecoupeLignes(octets);
    for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
        const auto ligne = lignes[j - 1];
        for (std::size_t r = 1; r <= 14; ++r)
            e.Scores[r][j] = static_cast<std::int32_t>(LitNombre(Caracteres(ligne, 3 * r - 2, 3)));
    }
    e.ListeEngages = lignes[8]; // LigneEngages keeps the first 90 characters
    for (int r = 0; r < TapisLignes; ++r) {
        const auto ligne = lignes[static_cast<std::size_t>(9 + r)];
        for (int c = 0; c < TapisColonnes; ++c) {
            // a missing character is a free cell; any other is taken as it is, code - 48
            const auto i = static_cast<std::size_t>(c);
            e.Case(c, r) =
                i < ligne.size()
                    ? static_cast<std::uint8_t>(static_cast<unsigned char>(ligne[i]) - 48)
                    : CaseLibre;
        }
    }
    const auto ligne = lignes[20];
    const auto Nombre = [ligne](std::size_t premier, std::size_t nombre) {
        return LitNombre(Caracteres(ligne, premier, nombre));
    };
    for (std::size_t i = 1; i <= 5; ++i) {
        e.Des[i].Valeur = static_cast<std::int32_t>(Nombre(i, 1));
        e.DeDeCote[i] = Caracteres(ligne, 5 + i, 1) == "0" ? 0 : 1;
    }
    e.OptionSons = Caracteres(ligne, 11, 1) != "0";
    e.OptionMusique = Nombre(12, 1) % 2 == 1;
    e.NumTour = static_cast<std::uint8_t>(Nombre(13, 2));
    e.JoueurCourant = static_cast<std::uint8_t>(Nombre(15, 1));
    e.NumLancer = static_cast<std::uint8_t>(Nombre(16, 1));
    e.DesEnJeu = static_cast<std::uint8_t>(Nombre(17, 1));
    e.EtapeOrdi = static_cast<std::int32_t>(Nombre(18, 1));
}

void NormaliseEtat(TEtatJeu &e) {
    // A cell the game cannot have written is taken as empty, so it can still be played.
    for (std::size_t r = 1; r <= 14; ++r)
        for (auto &valeur : e.Scores[r])
            if (valeur < 0 || valeur > CaseVide)
                valeur = CaseVide;
    for (auto &de : e.Des)
        de.Valeur = std::clamp<std::int32_t>(de.Valeur, 1, 6);
    for (auto &cote : e.DeDeCote)
        cote = cote ? 1 : 0;
    NormaliseTapis(e);
    e.NumTour = Borne(e.NumTour, 1, 14);
    if (e.JoueurCourant < 1 || e.JoueurCourant > MaxJoueurs)
        e.JoueurCourant = 1;
    e.NumLancer = Borne(e.NumLancer, 1, 5);
    if (e.NumLancer <= 4)
        e.DesEnJeu = static_cast<std::uint8_t>(std::count(e.DeDeCote.begin(), e.DeDeCote.end(), 0));
    else
        e.DesEnJeu = Borne(e.DesEnJeu, 0, 5);
    if (e.EtapeOrdi < 0 || e.EtapeOrdi > 5)
        e.EtapeOrdi = 1;
}

bool LireEtat(TEtatJeu &e, const std::filesystem::path &dossier) {
    const auto chemin = dossier / NomFichierEtat;
    auto octets = LitFichier(chemin);
    if (!octets) {
        if (!EcrireEtat(e, true, dossier))
            return false;
        octets = LitFichier(chemin);
        // just written; should it vanish at once, its content is known anyway
        if (!octets)
            octets = ContenuEtat(e, true);
    }
    LitContenuEtat(e, *octets);
    NormaliseEtat(e);
    return true;
}
