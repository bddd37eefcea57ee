// Writing, reading and mending the state file ETAT.YAM.
#include "FichierEtat.h"
#include "Traduction.h"
#include "Tapis.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view FinDeLigne = "\r\n";
constexpr char FinDeFichier = 26; // a character of this code ends the file
constexpr int NbLignesFichier = 21;
constexpr std::size_t LongueurMaxLigne = 90; // the roster line's; no field lies further

// What a missing character reads as: the default file's character at the same place.
constexpr std::string_view ScoresParDefaut = "999999999999999999999999999999999999999999";
constexpr std::string_view EngagesParDefaut = NomOrdinateur;
constexpr std::string_view TapisParDefaut = "0000000000000000000000000000000";
constexpr std::string_view DerniereLigneParDefaut = "11111111111114150";

char Chiffre(std::int64_t valeur) { return static_cast<char>(48 + valeur); }

// A CR would end the roster line early and a code 26 would end the file there, shifting
// or losing everything after it; such a character in a name is stored as '?'.
void AjouteNom(std::string &ligne, std::string_view nom) {
    for (char c : nom)
        ligne += (c == '\r' || c == FinDeFichier) ? '?' : c;
}

// Splits the file into its lines: a CR ends a line and an LF right after it belongs
// to that end; an LF alone is an ordinary character. Lines beyond the end are empty;
// `presentes` counts the lines the file has.
std::array<std::string_view, NbLignesFichier> DecoupeLignes(std::string_view octets,
                                                            std::size_t &presentes) {
    presentes = 0;
    if (const auto fin = octets.find(FinDeFichier); fin != std::string_view::npos)
        octets = octets.substr(0, fin);
    std::array<std::string_view, NbLignesFichier> lignes{};
    std::size_t pos = 0;
    for (auto &ligne : lignes) {
        if (pos >= octets.size())
            break;
        ++presentes;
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

// The line with each missing character taken from the default line.
std::string Complete(std::string_view ligne, std::string_view defaut) {
    std::string complete(ligne);
    if (complete.size() < defaut.size())
        complete += defaut.substr(complete.size());
    return complete;
}

TResultatEtat Echec(TErreurEtat erreur, int code = errno) { return {erreur, code}; }

// Longer than any file the game writes (21 lines, the roster's of eight names at most).
constexpr std::size_t TailleMaxEcrite = 4096;

// The kept bytes of the file, read through a descriptor that never waits: a pipe or a
// device in the file's place is refused before anything is read from it. `debut` gets the
// file's first bytes as they are, up to one more than TailleMaxEcrite, to judge them by.
TResultatEtat LitFichier(const std::filesystem::path &chemin, std::string &octets,
                         std::string &debut) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        struct stat lien {};
        // no file there (and no link to nothing): the only case where the caller creates
        // the default file, hence Creation
        if ((code == ENOENT || code == ENOTDIR) && ::lstat(chemin.c_str(), &lien) != 0)
            return Echec(TErreurEtat::Creation, code);
        if (code == ENOENT)
            return Echec(TErreurEtat::PasUnFichier, 0); // a link to nothing
        return Echec(TErreurEtat::Illisible, code);
    }
    struct stat infos {};
    if (::fstat(fd, &infos) != 0 || !S_ISREG(infos.st_mode)) {
        const int code = S_ISDIR(infos.st_mode) ? EISDIR : 0;
        ::close(fd);
        return Echec(TErreurEtat::PasUnFichier, code);
    }
    TTamponEtat tampon;
    bool encore = true;
    debut.clear();
    std::array<char, 4096> morceau;
    while (encore || debut.size() <= TailleMaxEcrite) {
        const ssize_t lu = ::read(fd, morceau.data(), morceau.size());
        if (lu < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (lu < 0) {
            // part of a saved game is no reason to replace the rest of it
            const int code = errno;
            ::close(fd);
            return Echec(TErreurEtat::Illisible, code);
        }
        if (lu == 0)
            break;
        const std::string_view lus(morceau.data(), static_cast<std::size_t>(lu));
        if (debut.size() <= TailleMaxEcrite)
            debut += lus.substr(0, TailleMaxEcrite + 1 - debut.size());
        encore = encore && tampon.Ajoute(lus);
    }
    ::close(fd);
    octets = tampon.Texte();
    return {};
}

bool Imprimable(std::string_view ligne) {
    return std::all_of(ligne.begin(), ligne.end(), [](char c) { return c >= ' ' && c <= '~'; });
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

bool EstTemporaire(const std::string &nom) {
    const std::string debut = std::string(NomFichierEtat) + ".";
    if (nom.size() != debut.size() + 16 + 4 || !nom.starts_with(debut) || !nom.ends_with(".tmp"))
        return false;
    return std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(debut.size()), nom.end() - 4,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Creates a temporary file that did not exist before, in the folder of the state file.
// Returns its descriptor, or -1 with errno set.
int CreeTemporaire(const std::filesystem::path &dossier, std::filesystem::path &chemin) {
    for (int essai = 0; essai < 16; ++essai) {
        chemin = dossier / (std::string(NomFichierEtat) + "." + SuffixeAleatoire() + ".tmp");
        // O_EXCL: never follows or reuses a name someone else created meanwhile
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes the whole text; false with errno set on any failure.
bool EcritLeTexte(int fd, std::string_view texte) {
    while (!texte.empty()) {
        const ssize_t ecrit = ::write(fd, texte.data(), texte.size());
        if (ecrit < 0 && errno == EINTR)
            continue;
        if (ecrit <= 0) {
            if (ecrit == 0)
                errno = EIO;
            return false;
        }
        texte.remove_prefix(static_cast<std::size_t>(ecrit));
    }
    return true;
}

// Writes the whole text and flushes it to the disk; false with errno set on any failure.
bool EcritTout(int fd, std::string_view texte) {
    return EcritLeTexte(fd, texte) && ::fsync(fd) == 0;
}

// The older way, for a folder where no new file can be made: the file itself is rewritten.
TResultatEtat EcritSurPlace(const std::filesystem::path &chemin, std::string_view texte) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Echec(TErreurEtat::Creation);
    bool reussi = EcritTout(fd, texte) && ::ftruncate(fd, static_cast<off_t>(texte.size())) == 0 &&
                  ::fsync(fd) == 0;
    const int code = errno;
    reussi = ::close(fd) == 0 && reussi;
    return reussi ? TResultatEtat{} : Echec(TErreurEtat::Creation, code);
}

// Flushes the folder's entries, so that a rename in it survives a power cut. Some file
// systems cannot flush a folder; the file itself is on the disk by then.
void FlusheDossier(const std::filesystem::path &dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save replaces: ETAT.YAM, or the file its link leads to, so that a link the player
// made (to a saved game kept in a synchronised folder, say) stays a link and its file is the one
// saved. A link to nothing gives ETAT.YAM itself.
std::filesystem::path FichierReel(const std::filesystem::path &chemin) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(chemin, ec))
        return chemin;
    auto reel = std::filesystem::canonical(chemin, ec);
    return ec ? chemin : reel;
}

// Removes what an interrupted save left behind: only the game's own temporary names.
void RetireTemporaires(const std::filesystem::path &dossier) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::error_code ec2;
        if (EstTemporaire(it->path().filename().string()) && it->is_regular_file(ec2) &&
            !it->is_symlink(ec2))
            std::filesystem::remove(it->path(), ec2);
    }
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
        (texte += NomOrdinateur) += FinDeLigne;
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

TResultatEtat EcrireEtat(const TEtatJeu &e, bool Defaut, const std::filesystem::path &dossier) {
    const std::string texte = ContenuEtat(e, Defaut);
    const auto chemin = FichierReel(dossier / NomFichierEtat);
    const auto ou = chemin.has_parent_path() ? chemin.parent_path() : ".";
    struct stat ancien {};
    const bool existe = ::stat(chemin.c_str(), &ancien) == 0;
    if (!existe && ::lstat(chemin.c_str(), &ancien) == 0)
        return Echec(TErreurEtat::PasUnFichier, 0); // a link to nothing is the player's
    if (existe && !S_ISREG(ancien.st_mode))
        return Echec(TErreurEtat::PasUnFichier, S_ISDIR(ancien.st_mode) ? EISDIR : 0);
    // Read-only by the player's choice, even for the administrator: kept as it is.
    if (existe && (::access(chemin.c_str(), W_OK) != 0 || (ancien.st_mode & 0222) == 0))
        return Echec(TErreurEtat::LectureSeule, EACCES);

    std::filesystem::path temporaire;
    const int fd = CreeTemporaire(ou, temporaire);
    if (fd < 0) {
        const int code = errno;
        if (existe && (code == EACCES || code == EPERM))
            return EcritSurPlace(chemin, texte);
        return Echec(TErreurEtat::Creation, code);
    }
    bool reussi = EcritTout(fd, texte);
    int code = errno;
    // whoever could read the old file still can; the game itself must read it back
    if (reussi && existe)
        ::fchmod(fd, (ancien.st_mode & 07777) | S_IRUSR | S_IWUSR);
    if (::close(fd) != 0 && reussi) {
        reussi = false;
        code = errno;
    }
    if (reussi && ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        reussi = false;
        code = errno;
    }
    if (!reussi) {
        ::unlink(temporaire.c_str());
        return Echec(TErreurEtat::Creation, code);
    }
    FlusheDossier(ou);
    return {};
}

bool TTamponEtat::Ajoute(std::string_view morceau) {
    for (const char c : morceau) {
        if (fini_)
            break;
        if (c == FinDeFichier) {
            fini_ = true;
        } else if (apresCr_ && c == '\n') {
            apresCr_ = false; // part of the line end
        } else if (c == '\r') {
            texte_ += "\r\n";
            dansLigne_ = 0;
            apresCr_ = true;
            fini_ = ++lignes_ == NbLignesFichier;
        } else {
            apresCr_ = false;
            if (dansLigne_ < LongueurMaxLigne)
                texte_ += c;
            ++dansLigne_;
        }
    }
    return !fini_;
}

void LitContenuEtat(TEtatJeu &e, std::string_view octets) {
    std::size_t presentes = 0;
    const auto lignes = DecoupeLignes(octets, presentes);
    for (std::size_t j = 1; j <= MaxJoueurs; ++j) {
        const auto ligne = Complete(lignes[j - 1], ScoresParDefaut);
        for (std::size_t r = 1; r <= 14; ++r)
            e.Scores[r][j] = static_cast<std::int32_t>(LitNombre(Caracteres(ligne, 3 * r - 2, 3)));
    }
    // LigneEngages keeps the first 90 characters
    e.ListeEngages = presentes > 8 ? lignes[8] : EngagesParDefaut;
    for (int r = 0; r < TapisLignes; ++r) {
        const auto ligne = Complete(lignes[static_cast<std::size_t>(9 + r)], TapisParDefaut);
        for (int c = 0; c < TapisColonnes; ++c)
            // any character is taken as it is, code - 48
            e.Case(c, r) = static_cast<std::uint8_t>(
                static_cast<unsigned char>(ligne[static_cast<std::size_t>(c)]) - 48);
    }
    // The default line has 17 characters: a missing 18th reads as no digit, 0.
    const auto ligne = Complete(lignes[20], DerniereLigneParDefaut);
    const auto Nombre = [&ligne](std::size_t premier, std::size_t nombre) {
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

namespace {

// After the mat is mended: the mat says where each die is. A die's block shows it set
// aside (7) exactly when its flag says so, so that no die can be taken off the mat twice
// and DesEnJeu, counted from the flags, can neither wrap below 0 nor pass 5. A die set
// aside without a block during a turn could never be put back (nor could the computer,
// which would try for ever): it is taken as lying on the mat and the next throw rolls it.
// Once the turn is over the flags only show the tray until the next throw empties it, so
// they are kept, as the default file's five dice set aside on an empty mat are.
void AccordeDesEtTapis(TEtatJeu &e) {
    std::array<bool, 6> bloc{};
    for (int c = 1; c <= TapisColonnes - 2; ++c)
        for (int r = 1; r <= TapisLignes - 2; ++r)
            if (e.Case(c, r) == CaseAncre) {
                const auto n = static_cast<std::size_t>(e.Case(c, r + 1));
                bloc[n] = true;
                e.Case(c - 1, r) = e.DeDeCote[n] ? CaseGardee : CaseSurTapis;
            }
    if (e.NumLancer <= LancersEpuises)
        for (std::size_t n = 1; n <= 5; ++n)
            if (!bloc[n])
                e.DeDeCote[n] = 0;
}

} // namespace

void NormaliseEtat(TEtatJeu &e) {
    for (auto &de : e.Des)
        de.Valeur = std::clamp<std::int32_t>(de.Valeur, 1, 6);
    for (auto &cote : e.DeDeCote)
        cote = cote ? 1 : 0;
    NormaliseTapis(e);
    e.NumTour = Borne(e.NumTour, 1, 14);
    // The columns beyond the roster are known once it is parsed; see NormaliseJoueurCourant.
    if (e.JoueurCourant < 1 || e.JoueurCourant > MaxJoueurs || e.NumTour == 14)
        e.JoueurCourant = 1; // a finished game: player 1's next throw starts a new one
    e.NumLancer = Borne(e.NumLancer, PremierLancer, TourMarque);
    AccordeDesEtTapis(e);
    if (e.NumLancer <= LancersEpuises)
        e.DesEnJeu = static_cast<std::uint8_t>(std::count(e.DeDeCote.begin(), e.DeDeCote.end(), 0));
    else
        e.DesEnJeu = Borne(e.DesEnJeu, 0, 5);
    if (e.EtapeOrdi < 0 || e.EtapeOrdi > EtapeRetour)
        e.EtapeOrdi = EtapeLancer;
}

bool EtatAbime(std::string_view octets) {
    for (int n = 1; n <= NbLignesFichier; ++n) {
        const auto fin = octets.find(FinDeLigne);
        if (fin == std::string_view::npos)
            return true;
        const std::string_view ligne = octets.substr(0, fin);
        octets.remove_prefix(fin + FinDeLigne.size());
        if (n == 9) { // the names are the players': any 8-bit character but a line end
            if (ligne.find('\r') != std::string_view::npos ||
                ligne.find(FinDeFichier) != ligne.npos)
                return true;
            continue;
        }
        const std::size_t longueur = n <= 8 ? ScoresParDefaut.size() : TapisParDefaut.size();
        const bool bonneLongueur = n == NbLignesFichier
                                       ? ligne.size() == DerniereLigneParDefaut.size() ||
                                             ligne.size() == DerniereLigneParDefaut.size() + 1
                                       : ligne.size() == longueur;
        if (!bonneLongueur || !Imprimable(ligne))
            return true;
    }
    return !octets.empty();
}

TResultatEtat LireEtat(TEtatJeu &e, const std::filesystem::path &dossier) {
    RetireTemporaires(dossier);
    const auto chemin = dossier / NomFichierEtat;
    // a save through a link leaves them beside the file it leads to
    if (const auto reel = FichierReel(chemin); reel != chemin)
        RetireTemporaires(reel.parent_path());
    std::string octets, debut;
    TResultatEtat resultat;
    if (const TResultatEtat lu = LitFichier(chemin, octets, debut); !lu) {
        if (lu.Erreur != TErreurEtat::Creation)
            return lu;
        // No file at all: the default one, which is known without reading it back.
        if (const TResultatEtat ecrit = EcrireEtat(e, true, dossier); !ecrit)
            return ecrit;
        octets = ContenuEtat(e, true);
    } else if (debut.size() > TailleMaxEcrite || EtatAbime(debut)) {
        // The next save replaces the file: what is left of the game in it is kept aside.
        resultat.Abime = true;
        const auto copie = dossier / NomCopieAbimee;
        std::error_code ec;
        std::filesystem::remove(copie, ec);
        // A second name for the same bytes costs nothing, however big the file: a save
        // puts a new file in place of ETAT.YAM and leaves this one as it is. Through a link,
        // the name goes to the file it leads to, which the save replaces, not to the link.
        if (::linkat(AT_FDCWD, chemin.c_str(), AT_FDCWD, copie.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            resultat.CopieFaite = true;
        } else {
            resultat.CopieFaite = std::filesystem::copy_file(chemin, copie, ec);
            resultat.CodeCopie = ec.value();
        }
    }
    LitContenuEtat(e, octets);
    NormaliseEtat(e);
    e.VoeuxOublies = e.EtapeOrdi == EtapeBouger;
    return resultat;
}

namespace {
// A sentence of the state file's, in the player's language.
std::string T(const char *texte) { return Traduit("Etat", texte); }
} // namespace

std::string TexteErreurSysteme(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
        return T(QT_TRANSLATE_NOOP("Etat", "permission refusée"));
    case ENOSPC:
    case EDQUOT:
        return T(QT_TRANSLATE_NOOP("Etat", "disque plein"));
    case EFBIG:
        return T(QT_TRANSLATE_NOOP("Etat", "taille de fichier limitée"));
    case EROFS:
        return T(QT_TRANSLATE_NOOP("Etat", "disque en lecture seule"));
    case EIO:
        return T(QT_TRANSLATE_NOOP("Etat", "erreur d'entrée-sortie"));
    case ENOENT:
    case ENOTDIR:
        return T(QT_TRANSLATE_NOOP("Etat", "dossier introuvable"));
    case EISDIR:
        return T(QT_TRANSLATE_NOOP("Etat", "c'est un dossier"));
    case ELOOP:
        return T(QT_TRANSLATE_NOOP("Etat", "trop de liens symboliques"));
    case ENAMETOOLONG:
        return T(QT_TRANSLATE_NOOP("Etat", "nom trop long"));
    case EMFILE:
    case ENFILE:
        return T(QT_TRANSLATE_NOOP("Etat", "trop de fichiers ouverts"));
    default:
        return Remplit(T(QT_TRANSLATE_NOOP("Etat", "erreur système n° %1")),
                       {std::to_string(code)});
    }
}

namespace {

// The folder as the player knows it: absolute, without a trailing "/".
std::string DossierAffiche(const std::filesystem::path &dossier) {
    std::error_code ec;
    std::string ou = std::filesystem::absolute(dossier, ec).lexically_normal().string();
    if (ou.size() > 1 && ou.back() == '/')
        ou.pop_back();
    return ou;
}

} // namespace

std::string MessageDemarrage(const TResultatEtat &resultat, const std::filesystem::path &dossier) {
    const std::string ou = DossierAffiche(dossier);
    const std::string raison =
        resultat.CodeSysteme != 0 ? " (" + TexteErreurSysteme(resultat.CodeSysteme) + ")" : "";
    switch (resultat.Erreur) {
    case TErreurEtat::Aucune:
        return {};
    case TErreurEtat::Illisible:
        return Remplit(T(QT_TRANSLATE_NOOP("Etat", "Ivolane : impossible de lire ETAT.YAM dans "
                                                   "%1%2 ; la partie enregistrée est conservée.")),
                       {ou, raison});
    case TErreurEtat::PasUnFichier:
        return Remplit(
            T(QT_TRANSLATE_NOOP("Etat", "Ivolane : ETAT.YAM dans %1 n'est pas un "
                                        "fichier ordinaire%2 ; il est laissé tel quel.")),
            {ou, raison});
    case TErreurEtat::LectureSeule:
    case TErreurEtat::Creation:
        break;
    }
    return Remplit(
        T(QT_TRANSLATE_NOOP("Etat", "Ivolane : impossible de créer ETAT.YAM dans %1%2 ; "
                                    "sans lui, aucune partie ne peut être enregistrée.")),
        {ou, raison});
}

std::string MessageEtatAbime(const TResultatEtat &resultat, const std::filesystem::path &dossier) {
    if (!resultat || !resultat.Abime)
        return {};
    const std::string ou = DossierAffiche(dossier);
    const std::string copie(NomCopieAbimee);
    if (resultat.CopieFaite)
        return Remplit(T(QT_TRANSLATE_NOOP("Etat", "Ivolane : ETAT.YAM dans %1 était abîmé ; la "
                                                   "partie reprend avec ce qui a pu en être lu, et "
                                                   "le fichier d'origine est copié dans %2.")),
                       {ou, copie});
    const std::string raison =
        resultat.CodeCopie != 0 ? " (" + TexteErreurSysteme(resultat.CodeCopie) + ")" : "";
    return Remplit(T(QT_TRANSLATE_NOOP(
                       "Etat", "Ivolane : ETAT.YAM dans %1 était abîmé ; la partie reprend "
                               "avec ce qui a pu en être lu, mais sa copie %2 n'a pu être "
                               "faite%3 : il reste tel quel jusqu'au prochain enregistrement.")),
                   {ou, copie, raison});
}

std::string MessageDejaOuvert(const std::filesystem::path &dossier) {
    return Remplit(T(QT_TRANSLATE_NOOP("Etat", "Ivolane : le jeu est déjà ouvert dans %1 ; une "
                                               "seule partie à la fois par dossier.")),
                   {DossierAffiche(dossier)});
}

namespace {

// One file made anew (O_EXCL: whatever holds the name stays as it is), with the source's mode
// and times as `cp -p` gives them. Returns 0, or the system's error number.
int CopieUnFichier(const std::filesystem::path &source, const std::filesystem::path &cible) {
    const int de = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (de < 0)
        return errno;
    struct stat s {};
    if (::fstat(de, &s) != 0 || !S_ISREG(s.st_mode)) {
        const int erreur = S_ISREG(s.st_mode) ? errno : EINVAL;
        ::close(de);
        return erreur;
    }
    const int vers =
        ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (vers < 0) {
        const int erreur = errno;
        ::close(de);
        return erreur;
    }
    int erreur = 0;
    std::array<char, 65536> tampon;
    for (;;) {
        const ssize_t lus = ::read(de, tampon.data(), tampon.size());
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus <= 0) {
            erreur = lus < 0 ? errno : 0;
            break;
        }
        if (!EcritLeTexte(vers, std::string_view(tampon.data(), static_cast<std::size_t>(lus)))) {
            erreur = errno;
            break;
        }
    }
    const struct timespec temps[2] = {s.st_atim, s.st_mtim};
    if (erreur == 0 && (::fchmod(vers, s.st_mode & 07777) != 0 || ::futimens(vers, temps) != 0))
        erreur = errno;
    if (::close(vers) != 0 && erreur == 0)
        erreur = errno;
    ::close(de);
    if (erreur != 0)
        ::unlink(cible.c_str());
    return erreur;
}

} // namespace

std::vector<std::string>
CopieLesFichiersManquants(const std::vector<std::string> &noms,
                          const std::vector<std::filesystem::path> &sources,
                          const std::filesystem::path &dossier) {
    std::vector<std::string> echecs;
    for (const std::string &nom : noms) {
        struct stat s {};
        const std::filesystem::path cible = dossier / nom;
        if (::lstat(cible.c_str(), &s) == 0 || errno != ENOENT)
            continue;
        for (const std::filesystem::path &source : sources) {
            struct stat d {};
            if (::stat((source / nom).c_str(), &d) != 0 || !S_ISREG(d.st_mode))
                continue;
            if (CopieUnFichier(source / nom, cible) != 0)
                echecs.push_back(
                    Remplit(T(QT_TRANSLATE_NOOP("Etat", "Ivolane : impossible de copier %1 dans "
                                                        "%2 ; le jeu démarre sans lui.")),
                            {nom, DossierAffiche(dossier)}));
            break;
        }
    }
    return echecs;
}

std::string MessageAppelEtranger() {
    return T(QT_TRANSLATE_NOOP("Etat", "Ivolane : l'adresse d'appel du jeu ouvert est prise par un "
                                       "programme d'un autre utilisateur ; sa fenêtre n'a pas pu "
                                       "être mise au premier plan."));
}

std::string MessageSauvegarde(const TResultatEtat &resultat) {
    if (resultat.Erreur == TErreurEtat::LectureSeule)
        return T(QT_TRANSLATE_NOOP("Etat", "Partie non enregistrée : fichier protégé"));
    if (resultat.Erreur == TErreurEtat::PasUnFichier)
        return T(QT_TRANSLATE_NOOP("Etat", "Partie non enregistrée : ETAT.YAM bloqué"));
    switch (resultat.CodeSysteme) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return T(QT_TRANSLATE_NOOP("Etat", "Partie non enregistrée : disque plein !"));
    case EACCES:
    case EPERM:
    case EROFS:
        return T(QT_TRANSLATE_NOOP("Etat", "Partie non enregistrée : accès refusé !"));
    default:
        return T(QT_TRANSLATE_NOOP("Etat", "Partie non enregistrée : erreur disque !"));
    }
}
