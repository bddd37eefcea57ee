// The state file: its exact bytes, the round trip, the reading rules and the mending of hand-edited
// files.
#include "FichierEtat.h"
#include "FichierParDefaut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Nulle(42, '9');
const std::string MatVide(31, '0');

std::string Lignes(const std::vector<std::string> &lignes) {
    std::string texte;
    for (const auto &l : lignes)
        texte += l + "\r\n";
    return texte;
}

std::string LitOctets(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Ecrit(const fs::path &p, const std::string &octets) {
    std::ofstream f(p, std::ios::binary);
    f << octets;
}

// Puts a die block on the mat as the game writes it.
void PoseDe(TEtatJeu &e, int n, int c, int r, std::uint8_t droite, std::uint8_t pose) {
    e.Case(c, r) = 9;
    e.Case(c, r + 1) = static_cast<std::uint8_t>(n);
    e.Case(c - 1, r) = droite;
    e.Case(c - 1, r + 1) = pose;
}

// Alice and the computer in round 7: Alice's third throw, die 2 kept aside.
TEtatJeu PartieEnCours() {
    TEtatJeu e;
    EtatParDefaut(e);
    e.Joueurs[1] = "Alice";
    e.Joueurs[2] = "YAM";
    e.NbJoueurs = 2;
    e.Scores[1][1] = 0;
    e.Scores[6][1] = 24;
    e.Scores[12][1] = 50;
    e.Scores[13][2] = 998;
    e.Scores[14][2] = 80;
    e.Scores[3][8] = 5;
    e.Tapis.fill(0);
    PoseDe(e, 1, 5, 3, 6, 17);
    PoseDe(e, 2, 8, 6, 7, 18);
    PoseDe(e, 3, 12, 1, 6, 23);
    PoseDe(e, 4, 15, 9, 6, 17);
    PoseDe(e, 5, 2, 5, 6, 20);
    const int faces[] = {6, 2, 3, 4, 5};
    for (std::size_t i = 1; i <= 5; ++i) {
        e.Des[i].Valeur = faces[i - 1];
        e.DeDeCote[i] = 0;
    }
    e.DeDeCote[2] = 1;
    e.OptionSons = false;
    e.OptionMusique = true;
    e.NumTour = 7;
    e.JoueurCourant = 1;
    e.NumLancer = 3;
    e.DesEnJeu = 4;
    e.EtapeOrdi = 2;
    return e;
}

TEtatJeu Lu(std::string_view octets) {
    TEtatJeu e;
    LitContenuEtat(e, octets);
    NormaliseEtat(e);
    return e;
}

// Every field the file carries, except the roster, which is written from Joueurs and
// read into ListeEngages.
void AttendMemesChamps(const TEtatJeu &a, const TEtatJeu &b) {
    for (std::size_t r = 1; r <= 14; ++r)
        for (std::size_t j = 1; j <= 8; ++j)
            EXPECT_EQ(a.Scores[r][j], b.Scores[r][j]) << "Scores[" << r << "][" << j << "]";
    for (int c = 0; c < TapisColonnes; ++c)
        for (int r = 0; r < TapisLignes; ++r)
            EXPECT_EQ(a.Case(c, r), b.Case(c, r)) << "Tapis (" << c << ", " << r << ")";
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(a.Des[i].Valeur, b.Des[i].Valeur) << "Des[" << i << "]";
        EXPECT_EQ(a.DeDeCote[i], b.DeDeCote[i]) << "DeDeCote[" << i << "]";
    }
    EXPECT_EQ(a.OptionSons, b.OptionSons);
    EXPECT_EQ(a.OptionMusique, b.OptionMusique);
    EXPECT_EQ(a.NumTour, b.NumTour);
    EXPECT_EQ(a.JoueurCourant, b.JoueurCourant);
    EXPECT_EQ(a.NumLancer, b.NumLancer);
    EXPECT_EQ(a.DesEnJeu, b.DesEnJeu);
    EXPECT_EQ(a.EtapeOrdi, b.EtapeOrdi);
}

std::vector<std::string> Contenu(const fs::path &dossier) {
    std::vector<std::string> noms;
    for (const auto &f : fs::directory_iterator(dossier))
        noms.push_back(f.path().filename().string());
    return noms;
}

class FichierEtatDossier : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dossier = fs::temp_directory_path() /
                  ("ivolane-etat-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directory(dossier);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dossier, ec);
    }
    fs::path Fichier() const { return dossier / "ETAT.YAM"; }
    fs::path dossier;
};

} // namespace

TEST(FichierEtat, FormatNombreRemplitDeZerosSansJamaisCouper) {
    const struct {
        std::int64_t valeur;
        int largeur;
        const char *attendu;
    } cas[] = {{5, 3, "005"},     {999, 3, "999"}, {14, 2, "14"},
               {0, 3, "000"},     {1, 2, "01"},    {7, 1, "7"},
               {1234, 3, "1234"}, {0, 0, "0"},     {2147483647, 2, "2147483647"}};
    for (const auto &c : cas)
        EXPECT_EQ(FormatNombre(c.valeur, c.largeur), c.attendu) << c.valeur << " sur " << c.largeur;
}

TEST(FichierEtat, LitNombreSuitLesReglesDuFichier) {
    const struct {
        const char *texte;
        std::int64_t attendu;
    } cas[] = {{"005", 5},
               {"999", 999},
               {"7x", 7},
               {"x", 0},
               {"", 0},
               {"  7", 7},
               {" 7 8", 7},
               {"-5", 0},
               {"\t5", 0},
               {"+5", 0},
               {"12345678901234567890123", 2147483647}};
    for (const auto &c : cas)
        EXPECT_EQ(LitNombre(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(FichierEtat, LeFichierParDefautOctetPourOctet) {
    const TEtatJeu e = PartieEnCours(); // the default file owes nothing to the state
    const std::string texte = ContenuEtat(e, true);
    EXPECT_EQ(texte, FichierParDefaut);
    EXPECT_EQ(texte.size(), 8 * 44 + 5 + 11 * 33 + 19u);
    EXPECT_TRUE(texte.ends_with("\r\n11111111111114150\r\n"));
}

TEST(FichierEtat, LeFichierParDefautDonneLEtatParDefaut) {
    TEtatJeu attendu;
    EtatParDefaut(attendu);
    const TEtatJeu e = Lu(FichierParDefaut);
    AttendMemesChamps(e, attendu);
    EXPECT_EQ(e.ListeEngages, "YAM");
    EXPECT_EQ(e.EtapeOrdi, 0); // the absent 18th character
}

TEST(FichierEtat, ChaqueLigneDUnePartieEnCours) {
    const std::string texte = ContenuEtat(PartieEnCours(), false);
    std::vector<std::string> l(8, Nulle);
    l[0] = "000999999999999024999999999999999050999999";
    l[1] = "999999999999999999999999999999999999998080";
    l[7] = "999999005999999999999999999999999999999999";
    l.push_back("Alice,YAM, ");
    //       c = 0         10        20        30
    l.push_back("0000000000000000000000000000000"); // r = 0
    l.push_back("0000000000069000000000000000000"); // r = 1: die 3 at (12, 1)
    l.push_back("00000000000G3000000000000000000");
    l.push_back("0000690000000000000000000000000"); // die 1 at (5, 3)
    l.push_back("0000A10000000000000000000000000");
    l.push_back("0690000000000000000000000000000"); // die 5 at (2, 5)
    l.push_back("0D50000790000000000000000000000"); // die 2 kept at (8, 6)
    l.push_back("0000000B20000000000000000000000");
    l.push_back("0000000000000000000000000000000");
    l.push_back("0000000000000069000000000000000"); // die 4 at (15, 9)
    l.push_back("00000000000000A4000000000000000");
    l.push_back("623450100001071342");
    EXPECT_EQ(texte, Lignes(l));
}

TEST(FichierEtat, ChaqueChampRevientIdentique) {
    std::vector<std::pair<const char *, TEtatJeu>> etats;
    etats.emplace_back("en cours", PartieEnCours());
    TEtatJeu defaut;
    EtatParDefaut(defaut);
    etats.emplace_back("par défaut", defaut);
    TEtatJeu huit = PartieEnCours();
    for (std::size_t j = 1; j <= 8; ++j) {
        huit.Joueurs[j] = std::string(20, static_cast<char>('A' + j)); // 8 x 21 + 1 characters
        for (std::size_t r = 1; r <= 14; ++r)
            huit.Scores[r][j] = static_cast<std::int32_t>((r * 71 + j * 13) % 999);
    }
    huit.OptionSons = true;
    huit.OptionMusique = false;
    huit.JoueurCourant = 8;
    huit.NumLancer = 5;
    huit.DesEnJeu = 0;
    huit.EtapeOrdi = 5;
    huit.NumTour = 13;
    etats.emplace_back("huit joueurs", huit);
    TEtatJeu tous = PartieEnCours();
    tous.DeDeCote.remplir(1);
    for (auto [c, r] : {std::pair{4, 3}, {11, 1}, {14, 9}, {1, 5}})
        tous.Case(c, r) = 7; // every block is a kept place
    tous.DesEnJeu = 0;
    tous.NumLancer = 4;
    tous.NumTour = 1;
    tous.EtapeOrdi = 0;
    etats.emplace_back("tous les dés de côté", tous);

    for (const auto &[nom, e] : etats) {
        SCOPED_TRACE(nom);
        const std::string texte = ContenuEtat(e, false);
        const TEtatJeu relu = Lu(texte);
        AttendMemesChamps(relu, e);
        const std::string roster = texte.substr(8 * 44, texte.find("\r\n", 8 * 44) - 8 * 44);
        EXPECT_EQ(relu.ListeEngages, roster.substr(0, 90));
        // every line ends with CR LF, 21 of them
        std::size_t n = 0;
        for (std::size_t p = 0; (p = texte.find('\r', p)) != std::string::npos; ++p, ++n)
            EXPECT_EQ(texte[p + 1], '\n');
        EXPECT_EQ(n, 21u);
    }
}

TEST(FichierEtat, ExemplesDeChamps) {
    TEtatJeu e = PartieEnCours();
    e.Joueurs[1] = "Bob";
    e.Case(0, 0) = 17;
    e.OptionMusique = false;
    std::string texte = ContenuEtat(e, false);
    EXPECT_NE(texte.find("\r\nBob,YAM, \r\nA"), std::string::npos);
    EXPECT_EQ(texte.substr(texte.size() - 20, 18), "623450100000071342");
    // the stray 17 is written and read as it is, then cleared as no die's block
    TEtatJeu brut;
    LitContenuEtat(brut, texte);
    EXPECT_EQ(brut.Case(0, 0), 17);
    EXPECT_EQ(brut.Scores[1][1], 0);
    EXPECT_EQ(brut.Scores[2][1], 999);
    EXPECT_FALSE(brut.OptionMusique);

    // a comma in a name is saved as typed; the roster parse will see two names
    e.Joueurs[1] = "Jean,Luc";
    texte = ContenuEtat(e, false);
    EXPECT_EQ(Lu(texte).ListeEngages, "Jean,Luc,YAM, ");
}

TEST(FichierEtat, UnNomNePeutPasCasserLeFichier) {
    TEtatJeu e = PartieEnCours();
    e.Joueurs[1] = std::string("Al\rice\x1a") + "\n";
    const std::string texte = ContenuEtat(e, false);
    const TEtatJeu relu = Lu(texte);
    EXPECT_EQ(relu.ListeEngages, "Al?ice?\n,YAM, ");
    AttendMemesChamps(relu, PartieEnCours());
}

TEST(FichierEtat, LesLignesLonguesSontCoupeesSansDeborder) {
    std::vector<std::string> l(8, Nulle);
    l[0] = "001002003004005006007008009010011012013014" + std::string(100, '7');
    l.push_back(std::string(89, 'a') + "bcdefgh"); // 96 characters
    l.insert(l.end(), 11, MatVide);
    l[10] = MatVide + "69999999999999999999999999999"; // extra characters ignored
    l.push_back("11111111111114150");
    const TEtatJeu e = Lu(Lignes(l));
    for (std::size_t r = 1; r <= 14; ++r)
        EXPECT_EQ(e.Scores[r][1], static_cast<std::int32_t>(r));
    EXPECT_EQ(e.Scores[1][2], 999); // line 2 is still column 2
    EXPECT_EQ(e.ListeEngages, std::string(89, 'a') + "b");
    EXPECT_EQ(e.NumTour, 14); // the last line is still line 21
    EXPECT_TRUE(std::all_of(e.Tapis.begin(), e.Tapis.end(), [](auto v) { return v == 0; }));
}

TEST(FichierEtat, FinsDeLigne) {
    const std::string crlf = ContenuEtat(PartieEnCours(), false);
    std::string cr = crlf;
    for (std::size_t p; (p = cr.find("\r\n")) != std::string::npos;)
        cr.erase(p + 1, 1);
    std::string lf = crlf;
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);

    // a CR alone ends a line too
    const TEtatJeu parCr = Lu(cr);
    AttendMemesChamps(parCr, Lu(crlf));
    EXPECT_EQ(parCr.ListeEngages, "Alice,YAM, ");

    // an LF alone is an ordinary character: the whole file is one line
    const TEtatJeu parLf = Lu(lf);
    EXPECT_EQ(parLf.Scores[1][1], 0);
    EXPECT_EQ(parLf.Scores[14][1], 999);
    EXPECT_EQ(parLf.Scores[1][2], 999); // line 2 missing: empty cells
    EXPECT_EQ(parLf.ListeEngages, "YAM");

    // an LF inside the roster line stays in it and the next line is still the mat
    std::string texte = crlf;
    texte.replace(texte.find("Alice"), 5, "Al\nce");
    const TEtatJeu e = Lu(texte);
    EXPECT_EQ(e.ListeEngages, "Al\nce,YAM, ");
    AttendMemesChamps(e, PartieEnCours());

    // CR CR LF: the second CR ends an empty line, and the roster moves to line 10
    texte = crlf;
    texte.replace(texte.find("\r\n"), 2, "\r\r\n");
    EXPECT_EQ(Lu(texte).Scores[1][2], 999);
    EXPECT_EQ(Lu(texte).Scores[1][3], 999);
    EXPECT_EQ(Lu(texte).ListeEngages, "999999005" + std::string(33, '9'));
}

TEST(FichierEtat, LeCode26TermineLeFichier) {
    const std::string complet = ContenuEtat(PartieEnCours(), false);
    // after a complete file it changes nothing
    AttendMemesChamps(Lu(complet + "\x1a" + "999\r\n"), PartieEnCours());

    // in line 21, after the current player: the last three fields are the default file's
    std::string texte = complet;
    texte.insert(texte.size() - 5, "\x1a");
    TEtatJeu e;
    LitContenuEtat(e, texte);
    EXPECT_EQ(e.NumTour, 7);
    EXPECT_EQ(e.JoueurCourant, 1);
    EXPECT_EQ(e.NumLancer, 5);
    EXPECT_EQ(e.DesEnJeu, 0);
    EXPECT_EQ(e.EtapeOrdi, 0);

    // in line 1: every following line is missing
    texte = complet;
    texte.insert(6, "\x1a");
    LitContenuEtat(e, texte);
    EXPECT_EQ(e.Scores[1][1], 0);
    EXPECT_EQ(e.Scores[2][1], 999);
    EXPECT_EQ(e.Scores[3][1], 999);
    EXPECT_EQ(e.Scores[1][2], 999);
    EXPECT_EQ(e.ListeEngages, "YAM");
}

TEST(FichierEtat, LaDerniereLigneCourte) {
    const struct {
        const char *ligne;
        int etape;
        int numLancer;
        int numTour;
    } cas[] = {{"11111111111114150", 0, 5, 14}, {"111111111111141503", 3, 5, 14},
               {"1111111111111415", 0, 5, 14},  {"111111111111141", 0, 5, 14},
               {"1111111111110", 0, 5, 4}, // "0" then the default's "4"
               {"1111111111111", 0, 5, 14}};
    for (const auto &c : cas) {
        std::vector<std::string> l(8, Nulle);
        l.push_back("YAM");
        l.insert(l.end(), 11, MatVide);
        const std::string sansFin = Lignes(l) + c.ligne; // also without the final CR LF
        for (const auto &texte : {Lignes(l) + c.ligne + "\r\n", sansFin}) {
            TEtatJeu e;
            LitContenuEtat(e, texte);
            EXPECT_EQ(e.EtapeOrdi, c.etape) << c.ligne;
            EXPECT_EQ(e.NumLancer, c.numLancer) << c.ligne;
            EXPECT_EQ(e.NumTour, c.numTour) << c.ligne;
        }
    }
}

TEST(FichierEtat, LesCaracteresDeLaDerniereLigne) {
    const struct {
        const char *ligne;
        std::function<void(const TEtatJeu &)> verifie;
    } cas[] = {
        {"1234560000", [](const TEtatJeu &e) { EXPECT_EQ(e.Des[5].Valeur, 5); }},
        {"111110x1 0",
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.DeDeCote[1], 0);
             EXPECT_EQ(e.DeDeCote[2], 1); // anything but "0" is set aside
             EXPECT_EQ(e.DeDeCote[3], 1);
             EXPECT_EQ(e.DeDeCote[4], 1);
             EXPECT_EQ(e.DeDeCote[5], 0);
         }},
        {"1111100000x3",
         [](const TEtatJeu &e) {
             EXPECT_TRUE(e.OptionSons);
             EXPECT_TRUE(e.OptionMusique); // odd digit
         }},
        {"11111000000812",
         [](const TEtatJeu &e) {
             EXPECT_FALSE(e.OptionSons);
             EXPECT_FALSE(e.OptionMusique); // even digit
             EXPECT_EQ(e.NumTour, 12);
         }},
        {"11111000000x 9x",
         [](const TEtatJeu &e) {
             EXPECT_FALSE(e.OptionMusique); // not a digit
             EXPECT_EQ(e.NumTour, 9);
         }},
        {"1111100000119x", [](const TEtatJeu &e) { EXPECT_EQ(e.NumTour, 9); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        std::vector<std::string> l(20);
        l.push_back(c.ligne);
        TEtatJeu e;
        LitContenuEtat(e, Lignes(l));
        c.verifie(e);
    }
}

TEST(FichierEtat, LesFichiersEditesAlaMainSontRamenesDansLesBornes) {
    const auto Avec21 = [](const std::string &ligne) {
        std::vector<std::string> l(8, Nulle);
        l.push_back("YAM");
        l.insert(l.end(), 11, MatVide);
        l.push_back(ligne);
        return Lignes(l);
    };
    const struct {
        const char *nom;
        std::string texte;
        std::function<void(const TEtatJeu &)> verifie;
    } cas[] = {
        {"fichier vide", "",
         [](const TEtatJeu &e) {
             TEtatJeu defaut;
             EtatParDefaut(defaut);
             AttendMemesChamps(e, defaut);
             EXPECT_EQ(e.ListeEngages, "YAM");
         }},
        {"faces hors de 1..6", Avec21("0970911111111415"),
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.Des[1].Valeur, 1);
             EXPECT_EQ(e.Des[2].Valeur, 6);
             EXPECT_EQ(e.Des[3].Valeur, 6);
             EXPECT_EQ(e.Des[4].Valeur, 1);
             EXPECT_EQ(e.Des[5].Valeur, 6);
         }},
        {"compteurs trop grands", Avec21("666660000011999999"),
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.NumTour, 14);
             EXPECT_EQ(e.JoueurCourant, 1);
             EXPECT_EQ(e.NumLancer, 5);
             EXPECT_EQ(e.DesEnJeu, 5);
             EXPECT_EQ(e.EtapeOrdi, 1);
         }},
        {"compteurs nuls", Avec21("666660000011000000"),
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.NumTour, 1);
             EXPECT_EQ(e.JoueurCourant, 1);
             EXPECT_EQ(e.NumLancer, 1);
             EXPECT_EQ(e.DesEnJeu, 5); // five dice on the mat for the next throw
             EXPECT_EQ(e.EtapeOrdi, 0);
         }},
        {"dés de côté sans place sur le tapis pendant un tour", Avec21("666661010111073290"),
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.NumLancer, 2);
             EXPECT_EQ(e.DesEnJeu, 5); // none can be put back: all five are thrown next
             EXPECT_EQ(e.JoueurCourant, 3);
         }},
        {"dés en jeu d'un tour fini", Avec21("666661010111073530"),
         [](const TEtatJeu &e) { EXPECT_EQ(e.DesEnJeu, 3); }},
        {"signes et espaces dans les scores",
         Lignes({"-12 4  7x+9+" + std::string(30, '9'), "", "9  "}),
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.Scores[1][1], 0);
             EXPECT_EQ(e.Scores[2][1], 4);
             EXPECT_EQ(e.Scores[3][1], 7);
             EXPECT_EQ(e.Scores[4][1], 0);
             EXPECT_EQ(e.Scores[5][1], 999);
             EXPECT_EQ(e.Scores[1][2], 999); // an empty line: its cells are missing
             EXPECT_EQ(e.Scores[1][3], 9);
             EXPECT_EQ(e.Scores[2][3], 999);
         }},
        {"octets quelconques", std::string("\xff\x00\x80 \x7f\x1b", 6) + "\r\n\xe9\xe8\r\n",
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.Scores[1][1], 0);
             EXPECT_EQ(e.Scores[1][2], 0);
             EXPECT_EQ(e.NumLancer, 5);
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const TEtatJeu e = Lu(c.texte);
        c.verifie(e);
        // and a state mended once is a state the game writes: mending again changes nothing
        TEtatJeu encore = e;
        NormaliseEtat(encore);
        EXPECT_TRUE(encore == e);
        AttendMemesChamps(Lu(ContenuEtat(e, false)), e);
    }
}

TEST(FichierEtat, SeulsLesBlocsDeDesEntiersRestentSurLeTapis) {
    TEtatJeu propre = PartieEnCours();
    const std::string texte = ContenuEtat(propre, false);
    const auto Ligne = [&texte](int r) { return texte.find("\r\n", 8 * 44) + 2 + 33 * r; };
    const struct {
        const char *nom;
        int c, r;
        char code;
        bool bloc1Garde; // die 1's block at (5, 3)
    } cas[] = {
        {"un 6 seul", 20, 2, '6', true},
        {"un code jamais écrit", 20, 2, '8', true},
        {"un espace", 20, 2, ' ', true},
        {"une ancre au bord", 30, 0, '9', true},
        {"un numéro de dé abîmé", 5, 4, '6', false},
        {"une pose abîmée", 4, 4, '0', false},
        {"une pose au-delà de 23", 4, 4, 'H', false},
        {"une pose en deçà de 17", 4, 4, '@', false},
        {"une ancre abîmée", 5, 3, ':', false},
        {"un numéro hors de 1..5", 5, 4, '7', false},
        {"un côté droit abîmé", 4, 3, '9', false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        std::string abime = texte;
        abime[Ligne(c.r) + static_cast<std::size_t>(c.c)] = c.code;
        const TEtatJeu e = Lu(abime);
        TEtatJeu attendu = propre;
        if (!c.bloc1Garde)
            for (auto [dc, dr] : {std::pair{5, 3}, {5, 4}, {4, 3}, {4, 4}})
                attendu.Case(dc, dr) = 0;
        for (int cc = 0; cc < TapisColonnes; ++cc)
            for (int rr = 0; rr < TapisLignes; ++rr)
                EXPECT_EQ(e.Case(cc, rr), attendu.Case(cc, rr)) << cc << ", " << rr;
    }

    // a die with two blocks keeps the one the game finds first, scanning from column 1,
    // and that block shows the die where its flag says (die 1 lies on the mat)
    TEtatJeu double_ = propre;
    PoseDe(double_, 3, 20, 4, 6, 17);
    PoseDe(double_, 1, 1, 1, 7, 18);
    const TEtatJeu e = Lu(ContenuEtat(double_, false));
    EXPECT_EQ(e.Case(1, 1), 9);
    EXPECT_EQ(e.Case(1, 2), 1);
    EXPECT_EQ(e.Case(0, 1), 6);
    EXPECT_EQ(e.Case(5, 3), 0);
    EXPECT_EQ(e.Case(5, 4), 0);
    EXPECT_EQ(e.Case(20, 4), 0);
    EXPECT_EQ(e.Case(12, 2), 3);

    // a block whose anchor lies in row 0 or 10 is out of the game's reach
    TEtatJeu bord = propre;
    bord.Tapis.fill(0);
    PoseDe(bord, 1, 3, 0, 6, 17);
    bord.Case(10, 10) = 9;
    const auto tapis = Lu(ContenuEtat(bord, false)).Tapis;
    EXPECT_TRUE(std::all_of(tapis.begin(), tapis.end(), [](auto v) { return v == 0; }));
}

TEST(FichierEtat, NormaliseUnEtatQuelconque) {
    TEtatJeu e = PartieEnCours();
    e.Scores[15][1] = 5000; // totals are recomputed elsewhere
    e.DeDeCote[4] = 2;
    e.EtapeOrdi = -3;
    e.Des[2].Valeur = -40;
    NormaliseEtat(e);
    EXPECT_EQ(e.Scores[15][1], 5000);
    EXPECT_EQ(e.DeDeCote[4], 1);
    EXPECT_EQ(e.Case(14, 9), 7); // its block follows
    EXPECT_EQ(e.DesEnJeu, 3);
    EXPECT_EQ(e.EtapeOrdi, 1);
    EXPECT_EQ(e.Des[2].Valeur, 1);

    // what the game writes is left alone
    for (const TEtatJeu &bon : {PartieEnCours(), Lu(FichierParDefaut)}) {
        TEtatJeu copie = bon;
        NormaliseEtat(copie);
        EXPECT_TRUE(copie == bon);
    }
}

TEST_F(FichierEtatDossier, SansFichierLeFichierParDefautEstCree) {
    TEtatJeu e;
    ASSERT_TRUE(LireEtat(e, dossier));
    EXPECT_EQ(LitOctets(Fichier()), FichierParDefaut);
    TEtatJeu attendu;
    EtatParDefaut(attendu);
    AttendMemesChamps(e, attendu);
    EXPECT_EQ(e.ListeEngages, "YAM");
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
}

TEST_F(FichierEtatDossier, QuitterPuisRelancer) {
    const TEtatJeu avant = PartieEnCours();
    Ecrit(Fichier(), "ancien contenu, plus long que rien du tout" + std::string(2000, 'x'));
    ASSERT_TRUE(EcrireEtat(avant, false, dossier));
    EXPECT_EQ(LitOctets(Fichier()), ContenuEtat(avant, false));
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    TEtatJeu apres;
    ASSERT_TRUE(LireEtat(apres, dossier));
    AttendMemesChamps(apres, avant);
    EXPECT_EQ(apres.ListeEngages, "Alice,YAM, ");
    // the computer's wishes are not in the file: a turn read at its dice-moving step must decide
    // them again
    for (const std::int32_t etape : {1, 2, 3, 4, 5}) {
        TEtatJeu ordi = avant;
        ordi.EtapeOrdi = etape;
        ASSERT_TRUE(EcrireEtat(ordi, false, dossier));
        TEtatJeu relu;
        ASSERT_TRUE(LireEtat(relu, dossier));
        EXPECT_EQ(relu.VoeuxOublies, etape == EtapeBouger) << etape;
    }
    // the replaced file keeps the rights the player gave the old one
    fs::permissions(Fichier(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(EcrireEtat(avant, false, dossier));
    EXPECT_EQ(fs::status(Fichier()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // the default file replaces a game on request
    ASSERT_TRUE(EcrireEtat(avant, true, dossier));
    EXPECT_EQ(LitOctets(Fichier()), FichierParDefaut);
}

TEST_F(FichierEtatDossier, UnDossierOuLOnNePeutPasEcrire) {
    const TEtatJeu e = PartieEnCours();
    // a folder whose path goes through a regular file cannot hold anything
    Ecrit(dossier / "fichier", "x");
    EXPECT_FALSE(EcrireEtat(e, false, dossier / "fichier"));
    EXPECT_FALSE(EcrireEtat(e, true, dossier / "absent"));
    TEtatJeu lu;
    EXPECT_FALSE(LireEtat(lu, dossier / "fichier"));
    EXPECT_EQ(LitOctets(dossier / "fichier"), "x");

    // a folder named ETAT.YAM is neither read nor replaced
    fs::create_directory(Fichier());
    Ecrit(Fichier() / "dedans", "garde");
    EXPECT_FALSE(EcrireEtat(e, false, dossier));
    EXPECT_FALSE(LireEtat(lu, dossier));
    EXPECT_TRUE(fs::is_directory(Fichier()));
    EXPECT_EQ(LitOctets(Fichier() / "dedans"), "garde");
    auto noms = Contenu(dossier);
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"ETAT.YAM", "fichier"}));
}

TEST_F(FichierEtatDossier, UneEcritureInterrompueLaisseLAncienFichier) {
    const std::string ancien = ContenuEtat(PartieEnCours(), false);
    Ecrit(Fichier(), ancien);
    TEtatJeu e = PartieEnCours();
    e.NumTour = 9;

    // a file size limit makes the disk refuse the new content midway, even for root
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    auto *ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petit = avant;
    petit.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petit), 0);
    const TResultatEtat ecrit = EcrireEtat(e, false, dossier);
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_FALSE(ecrit);
    EXPECT_EQ(ecrit.CodeSysteme, EFBIG);
    EXPECT_EQ(MessageSauvegarde(ecrit), "Partie non enregistrée : disque plein !");
    EXPECT_EQ(LitOctets(Fichier()), ancien);
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    ASSERT_TRUE(EcrireEtat(e, false, dossier)); // and once the disk has room again
    EXPECT_EQ(Lu(LitOctets(Fichier())).NumTour, 9);
}

// Root reads every file whatever its permissions: for the time of a test it then plays
// the ordinary user "nobody", so the test runs the same on a developer's machine and in CI.
class CommeUnUtilisateurOrdinaire {
  public:
    CommeUnUtilisateurOrdinaire() { actif_ = geteuid() == 0 && seteuid(65534) == 0; }
    ~CommeUnUtilisateurOrdinaire() {
        if (actif_ && seteuid(0) != 0)
            std::abort();
    }
    CommeUnUtilisateurOrdinaire(const CommeUnUtilisateurOrdinaire &) = delete;
    CommeUnUtilisateurOrdinaire &operator=(const CommeUnUtilisateurOrdinaire &) = delete;

  private:
    bool actif_ = false;
};

TEST_F(FichierEtatDossier, UnFichierIlisibleNEstJamaisRemplace) {
    const std::string partie = ContenuEtat(PartieEnCours(), false);
    Ecrit(Fichier(), partie);
    fs::permissions(Fichier(), fs::perms::none);
    fs::permissions(dossier, fs::perms::all);
    TEtatJeu e;
    TResultatEtat resultat;
    {
        CommeUnUtilisateurOrdinaire utilisateur;
        if (std::ifstream(Fichier()).is_open())
            GTEST_SKIP() << "permissions do not keep this user from reading";
        resultat = LireEtat(e, dossier);
    }
    EXPECT_EQ(resultat.Erreur, TErreurEtat::Illisible);
    EXPECT_EQ(resultat.CodeSysteme, EACCES);
    EXPECT_TRUE(e == TEtatJeu{});
    EXPECT_EQ(fs::status(Fichier()).permissions(), fs::perms::none);
    fs::permissions(Fichier(), fs::perms::owner_read);
    EXPECT_EQ(LitOctets(Fichier()), partie);
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    EXPECT_EQ(MessageDemarrage(resultat, dossier),
              "Ivolane : impossible de lire ETAT.YAM dans " + dossier.string() +
                  " (permission refusée) ; la partie enregistrée est conservée.");
}

// The play folder refuses new files, the file itself is writable: it is rewritten in place.
TEST_F(FichierEtatDossier, UnDossierFermeMaisUnFichierOuvertSeRecritSurPlace) {
    Ecrit(Fichier(), "ancien contenu bien plus long que le nouveau" + std::string(3000, 'x'));
    fs::permissions(Fichier(), fs::perms::all);
    fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    TEtatJeu e = PartieEnCours();
    e.NumTour = 9;
    TResultatEtat resultat;
    {
        CommeUnUtilisateurOrdinaire utilisateur;
        if (std::ofstream(dossier / "essai").is_open())
            GTEST_SKIP() << "permissions do not keep this user from creating files";
        resultat = EcrireEtat(e, false, dossier);
    }
    EXPECT_TRUE(resultat) << static_cast<int>(resultat.Erreur) << " " << resultat.CodeSysteme;
    EXPECT_EQ(LitOctets(Fichier()), ContenuEtat(e, false));
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
}

TEST_F(FichierEtatDossier, UnFichierEnLectureSeuleNEstNiEcraseNiRenduInscriptible) {
    const std::string ancien = ContenuEtat(PartieEnCours(), false);
    Ecrit(Fichier(), ancien);
    fs::permissions(Fichier(), fs::perms::owner_read | fs::perms::group_read);
    TEtatJeu e = PartieEnCours();
    e.NumTour = 9;
    const TResultatEtat resultat = EcrireEtat(e, false, dossier); // root included
    EXPECT_EQ(resultat.Erreur, TErreurEtat::LectureSeule);
    EXPECT_EQ(MessageSauvegarde(resultat), "Partie non enregistrée : fichier protégé");
    EXPECT_EQ(LitOctets(Fichier()), ancien);
    EXPECT_EQ(fs::status(Fichier()).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    // and it still starts the game it holds
    TEtatJeu lu;
    ASSERT_TRUE(LireEtat(lu, dossier));
    EXPECT_EQ(lu.NumTour, 7);
}

// Only the names of the game's own temporary files go; anything else in the folder stays.
TEST_F(FichierEtatDossier, LesTemporairesDUneSauvegardeInterrompueSontRetiresAuDemarrage) {
    const std::string partie = ContenuEtat(PartieEnCours(), false);
    Ecrit(Fichier(), partie);
    for (const char *nom : {"ETAT.YAM.0123456789abcdef.tmp", "ETAT.YAM.fedcba9876543210.tmp"})
        Ecrit(dossier / nom, partie.substr(0, 100));
    const std::vector<std::string> gardes = {"ETAT.YAM.0123456789ABCDEF.tmp",
                                             "ETAT.YAM.0123456789abcde.tmp",
                                             "ETAT.YAM.0123456789abcdefa.tmp",
                                             "ETAT.YAM.0123456789abcdeg.tmp",
                                             "autre.tmp",
                                             "ETAT.YAM.0123456789abcdef.tmp.bak",
                                             "etat.yam.0123456789abcdef.tmp"};
    for (const auto &nom : gardes)
        Ecrit(dossier / nom, "à moi");
    fs::create_directory(dossier / "ETAT.YAM.aaaaaaaaaaaaaaaa.tmp");
    TEtatJeu e;
    ASSERT_TRUE(LireEtat(e, dossier));
    EXPECT_EQ(e.NumTour, 7);
    auto noms = Contenu(dossier);
    std::sort(noms.begin(), noms.end());
    auto attendus = gardes;
    attendus.push_back("ETAT.YAM");
    attendus.push_back("ETAT.YAM.aaaaaaaaaaaaaaaa.tmp");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(noms, attendus);
    EXPECT_EQ(LitOctets(Fichier()), partie);
}

// A pipe would hang the reader and /dev/zero would fill the memory: neither is read, and
// nothing takes their place.
TEST_F(FichierEtatDossier, CeQuiNEstPasUnFichierOrdinaireEstRefuseSansAttendre) {
    const struct {
        const char *nom;
        std::function<void(const fs::path &)> cree;
    } cas[] = {
        {"un tube", [](const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }},
        {"un lien vers /dev/zero", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }},
        {"un dossier", [](const fs::path &p) { fs::create_directory(p); }},
        {"un lien vers rien", [](const fs::path &p) { fs::create_symlink("absent", p); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(Fichier());
        c.cree(Fichier());
        const auto type = fs::symlink_status(Fichier()).type();
        TEtatJeu e;
        const TResultatEtat lu = LireEtat(e, dossier);
        EXPECT_EQ(lu.Erreur, TErreurEtat::PasUnFichier);
        EXPECT_TRUE(e == TEtatJeu{});
        const std::string message = MessageDemarrage(lu, dossier);
        EXPECT_TRUE(message.starts_with("Ivolane : ETAT.YAM dans " + dossier.string() +
                                        " n'est pas un fichier ordinaire"))
            << message;
        EXPECT_EQ(EcrireEtat(PartieEnCours(), false, dossier).Erreur, TErreurEtat::PasUnFichier);
        EXPECT_EQ(fs::symlink_status(Fichier()).type(), type);
        EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    }

    // a link to a regular file is followed
    const std::string partie = ContenuEtat(PartieEnCours(), false);
    fs::remove_all(Fichier());
    Ecrit(dossier / "ailleurs", partie);
    fs::create_symlink("ailleurs", Fichier());
    TEtatJeu e;
    ASSERT_TRUE(LireEtat(e, dossier));
    EXPECT_EQ(e.NumTour, 7);
}

// A saved game kept in another folder (a synchronised one) and linked into the play folder: the
// save replaces the file the link leads to, from a temporary file beside it, and the link stays,
// written relative or absolute. The file keeps its permissions; nothing is left in either folder.
TEST_F(FichierEtatDossier, UnLienVersUnFichierDUnAutreDossierResteUnLien) {
    for (const bool absolu : {false, true}) {
        SCOPED_TRACE(absolu ? "lien absolu" : "lien relatif");
        fs::remove_all(dossier);
        fs::create_directories(dossier / "jeu");
        fs::create_directories(dossier / "synchro");
        const fs::path jeu = dossier / "jeu", fichier = dossier / "synchro" / "partie.yam";
        Ecrit(fichier, ContenuEtat(PartieEnCours(), false));
        fs::permissions(fichier,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const fs::path lien = absolu ? fichier : fs::path("../synchro/partie.yam");
        fs::create_symlink(lien, jeu / "ETAT.YAM");
        // an interrupted save through the link left its temporary file beside the linked one
        Ecrit(dossier / "synchro" / "ETAT.YAM.0123456789abcdef.tmp", "coupé");

        TEtatJeu e;
        ASSERT_TRUE(LireEtat(e, jeu));
        EXPECT_EQ(e.NumTour, 7);
        EXPECT_EQ(Contenu(dossier / "synchro"), std::vector<std::string>{"partie.yam"});
        e.NumTour = 9;
        ASSERT_TRUE(EcrireEtat(e, false, jeu));

        EXPECT_TRUE(fs::is_symlink(jeu / "ETAT.YAM"));
        EXPECT_EQ(fs::read_symlink(jeu / "ETAT.YAM"), lien);
        EXPECT_EQ(LitOctets(fichier), ContenuEtat(e, false));
        EXPECT_EQ(fs::status(fichier).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(Contenu(jeu), std::vector<std::string>{"ETAT.YAM"});
        EXPECT_EQ(Contenu(dossier / "synchro"), std::vector<std::string>{"partie.yam"});
        TEtatJeu relu;
        ASSERT_TRUE(LireEtat(relu, jeu));
        EXPECT_EQ(relu.NumTour, 9);
    }
}

// A damaged file reached through a link: its copy keeps its bytes after the save has replaced
// the linked file (a copy that were a second name of the link would show the new game).
TEST_F(FichierEtatDossier, UnFichierAbimeDerriereUnLienGardeSaCopieApresLaSauvegarde) {
    fs::create_directories(dossier / "synchro");
    std::string abime = ContenuEtat(PartieEnCours(), false);
    abime.replace(abime.size() - 200, 3, "\x00\x01\xfe", 3);
    Ecrit(dossier / "synchro" / "partie.yam", abime);
    fs::create_symlink("synchro/partie.yam", Fichier());
    TEtatJeu e;
    const TResultatEtat lu = LireEtat(e, dossier);
    ASSERT_TRUE(lu);
    ASSERT_TRUE(lu.Abime);
    EXPECT_TRUE(lu.CopieFaite);
    e.NumTour = 9;
    ASSERT_TRUE(EcrireEtat(e, false, dossier));
    EXPECT_TRUE(fs::is_symlink(Fichier()));
    EXPECT_EQ(LitOctets(dossier / "synchro" / "partie.yam"), ContenuEtat(e, false));
    EXPECT_EQ(LitOctets(dossier / "ETAT.YAM.abime"), abime);
}

// Only 21 lines of at most 90 characters are kept: a huge file costs no memory, and the
// kept bytes read as the whole file does.
TEST(FichierEtat, LaLectureNeGardeQueCeQuiSeraLu) {
    std::string enorme;
    for (int l = 0; l < 25; ++l)
        enorme += std::string(200000, static_cast<char>('0' + l % 10)) + (l % 2 ? "\r\n" : "\r");
    TTamponEtat tampon;
    bool encore = true;
    for (std::size_t p = 0; encore && p < enorme.size(); p += 4096)
        encore = tampon.Ajoute(std::string_view(enorme).substr(p, 4096));
    EXPECT_FALSE(encore); // nothing after the 21st line is looked at
    EXPECT_LE(tampon.Texte().size(), 21u * 92u);
    TEtatJeu entier, garde;
    LitContenuEtat(entier, enorme);
    LitContenuEtat(garde, tampon.Texte());
    EXPECT_TRUE(entier == garde);

    // the same for the files the game writes and its line ends, cut anywhere into pieces
    for (std::string texte : {ContenuEtat(PartieEnCours(), false), std::string(FichierParDefaut),
                              std::string("12\r\r\n\n34\x1a\r\n56")}) {
        for (std::size_t morceau : {1u, 2u, 3u, 7u, 1000u}) {
            TTamponEtat t;
            for (std::size_t p = 0; p < texte.size(); p += morceau)
                t.Ajoute(std::string_view(texte).substr(p, morceau));
            TEtatJeu a, b;
            LitContenuEtat(a, texte);
            LitContenuEtat(b, t.Texte());
            EXPECT_TRUE(a == b) << morceau;
        }
    }
}

TEST_F(FichierEtatDossier, UnFichierGeantSeLitSansLeCharger) {
    // 64 MB of holes: no disk space, and a reader that kept it all would show in the memory
    const std::string partie = ContenuEtat(PartieEnCours(), false);
    Ecrit(Fichier(), partie);
    ASSERT_EQ(truncate(Fichier().c_str(), 64 << 20), 0);
    TEtatJeu e;
    ASSERT_TRUE(LireEtat(e, dossier));
    AttendMemesChamps(e, Lu(partie));
}

// A file cut short anywhere still gives a game to play: what is missing is the default
// file's, so an empty cell stays empty and the dice are never all set aside with no throw
// to come.
TEST(FichierEtat, UnFichierCoupeSeLitCommeLeFichierParDefautLaOuIlManque) {
    const TEtatJeu complet = PartieEnCours();
    const std::string texte = ContenuEtat(complet, false);
    for (std::size_t coupe = 0; coupe <= texte.size(); ++coupe) {
        SCOPED_TRACE(coupe);
        const TEtatJeu e = Lu(texte.substr(0, coupe));
        for (std::size_t r = 1; r <= 14; ++r)
            for (std::size_t j = 1; j <= 8; ++j)
                if (complet.Scores[r][j] == 999) {
                    ASSERT_EQ(e.Scores[r][j], 999) << r << ", " << j;
                }
        ASSERT_TRUE(e.NumLancer == 5 || e.DesEnJeu > 0);
    }

    const struct {
        const char *nom;
        std::size_t coupe; // characters kept
        std::function<void(const TEtatJeu &)> verifie;
    } cas[] = {
        {"après quatre cases de la ligne 1", 12,
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.Scores[1][1], 0);
             EXPECT_EQ(e.Scores[4][1], 999);
             EXPECT_EQ(e.Scores[6][1], 999);
             EXPECT_EQ(e.Scores[13][2], 999);
             EXPECT_EQ(e.ListeEngages, "YAM");
             EXPECT_EQ(e.NumTour, 14);
             EXPECT_EQ(e.NumLancer, 5);
             EXPECT_EQ(e.DesEnJeu, 0);
             EXPECT_EQ(e.EtapeOrdi, 0);
         }},
        {"au milieu du tapis", 8 * 44 + 13 + 4 * 33 + 3,
         [&complet](const TEtatJeu &e) {
             EXPECT_EQ(e.Scores[6][1], 24);
             EXPECT_EQ(e.ListeEngages, "Alice,YAM, ");
             EXPECT_EQ(e.Case(12, 1), 9); // die 3's block lies above the cut
             EXPECT_EQ(e.Case(5, 3), 0);  // die 1's is cut in two
             EXPECT_EQ(e.Des[1].Valeur, 1);
             for (std::size_t i = 1; i <= 5; ++i)
                 EXPECT_EQ(e.DeDeCote[i], 1);
             EXPECT_EQ(e.NumTour, 14); // a finished game: the next throw starts a new one
             EXPECT_EQ(e.JoueurCourant, 1);
             EXPECT_EQ(e.NumLancer, 5);
             (void)complet;
         }},
        {"après les dés de côté", texte.size() - 10,
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.Des[1].Valeur, 6);
             EXPECT_EQ(e.DeDeCote[2], 1);
             EXPECT_EQ(e.DeDeCote[1], 0);
             EXPECT_TRUE(e.OptionSons);
             EXPECT_TRUE(e.OptionMusique);
             EXPECT_EQ(e.NumTour, 14);
             EXPECT_EQ(e.NumLancer, 5);
         }},
        {"la ligne 21 de 17 caractères", texte.size() - 3,
         [](const TEtatJeu &e) {
             EXPECT_EQ(e.NumTour, 7);
             EXPECT_EQ(e.NumLancer, 3);
             EXPECT_EQ(e.DesEnJeu, 4);
             EXPECT_EQ(e.EtapeOrdi, 0);
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        c.verifie(Lu(texte.substr(0, c.coupe)));
    }
}

// The set-aside flags and the mat agree, whatever the file said: a die is taken off the mat
// once, and the count of dice to throw neither wraps nor passes 5.
TEST(FichierEtat, LesDesDeCoteSAccordentAvecLeTapis) {
    const struct {
        const char *nom;
        std::function<void(TEtatJeu &)> abime;
        std::array<int, 5> cote;
        std::uint8_t numLancer;
        std::uint8_t desEnJeu;
    } cas[] = {
        {"un dé de côté resté sur le tapis",
         [](TEtatJeu &e) { e.DeDeCote[1] = 1; },
         {1, 1, 0, 0, 0},
         3,
         3},
        {"un dé sur le tapis à sa place gardée",
         [](TEtatJeu &e) { e.DeDeCote[2] = 0; },
         {0, 0, 0, 0, 0},
         3,
         5},
        {"tous de côté, tous sur le tapis",
         [](TEtatJeu &e) { e.DeDeCote.remplir(1); },
         {1, 1, 1, 1, 1},
         3,
         0},
        {"un dé de côté sans place pendant un tour",
         [](TEtatJeu &e) {
             for (auto [c, r] : {std::pair{5, 3}, {5, 4}, {4, 3}, {4, 4}})
                 e.Case(c, r) = 0;
             e.DeDeCote[1] = 1;
         },
         {0, 1, 0, 0, 0},
         3,
         4},
        {"un dé de côté sans place au dernier lancer",
         [](TEtatJeu &e) {
             e.Tapis.fill(0);
             e.NumLancer = 4;
         },
         {0, 0, 0, 0, 0},
         4,
         5},
        {"le tour fini garde le plateau tel quel",
         [](TEtatJeu &e) {
             e.Tapis.fill(0);
             e.DeDeCote.remplir(1);
             e.NumLancer = 5;
             e.DesEnJeu = 0;
         },
         {1, 1, 1, 1, 1},
         5,
         0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TEtatJeu e = PartieEnCours();
        c.abime(e);
        e = Lu(ContenuEtat(e, false));
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(e.DeDeCote[i], c.cote[i - 1]) << i;
        EXPECT_EQ(e.NumLancer, c.numLancer);
        EXPECT_EQ(e.DesEnJeu, c.desEnJeu);
        // every block's upper-right cell shows its die's flag
        for (int col = 1; col <= 29; ++col)
            for (int r = 1; r <= 9; ++r)
                if (e.Case(col, r) == 9) {
                    EXPECT_EQ(e.Case(col - 1, r), e.DeDeCote[e.Case(col, r + 1)] ? 7 : 6);
                }
    }
}

TEST(FichierEtat, UnePartieFinieRevientAuJoueurUn) {
    TEtatJeu e = PartieEnCours();
    e.NumTour = 14;
    e.JoueurCourant = 2;
    EXPECT_EQ(Lu(ContenuEtat(e, false)).JoueurCourant, 1);
    e.NumTour = 13;
    EXPECT_EQ(Lu(ContenuEtat(e, false)).JoueurCourant, 2);
}

TEST(FichierEtat, LesMessagesDisentPourquoiEnFrancais) {
    const auto Caracteres = [](const std::string &t) {
        return std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    const struct {
        TResultatEtat resultat;
        const char *sauvegarde;
    } cas[] = {
        {{TErreurEtat::Creation, ENOSPC}, "Partie non enregistrée : disque plein !"},
        {{TErreurEtat::Creation, EFBIG}, "Partie non enregistrée : disque plein !"},
        {{TErreurEtat::Creation, EACCES}, "Partie non enregistrée : accès refusé !"},
        {{TErreurEtat::Creation, EROFS}, "Partie non enregistrée : accès refusé !"},
        {{TErreurEtat::Creation, EIO}, "Partie non enregistrée : erreur disque !"},
        {{TErreurEtat::LectureSeule, EACCES}, "Partie non enregistrée : fichier protégé"},
        {{TErreurEtat::PasUnFichier, EISDIR}, "Partie non enregistrée : ETAT.YAM bloqué"},
    };
    for (const auto &c : cas) {
        const std::string texte = MessageSauvegarde(c.resultat);
        EXPECT_EQ(texte, c.sauvegarde);
        EXPECT_LE(Caracteres(texte), 40) << texte; // the message window's one line
        const std::string demarrage = MessageDemarrage(c.resultat, "/jeu/ivolane");
        EXPECT_TRUE(demarrage.starts_with("Ivolane : ")) << demarrage;
        EXPECT_NE(demarrage.find("ETAT.YAM dans /jeu/ivolane"), std::string::npos) << demarrage;
        EXPECT_EQ(demarrage.find('\n'), std::string::npos);
        EXPECT_TRUE(demarrage.ends_with(".")) << demarrage;
    }
    EXPECT_EQ(MessageDemarrage({TErreurEtat::Creation, EACCES}, "/jeu/ivolane/"),
              "Ivolane : impossible de créer ETAT.YAM dans /jeu/ivolane (permission refusée) ; "
              "sans lui, aucune partie ne peut être enregistrée.");
    EXPECT_EQ(TexteErreurSysteme(ENOSPC), "disque plein");
    EXPECT_EQ(TexteErreurSysteme(12345), "erreur système n° 12345");
}

// Damage is what the game never writes: a broken layout or binary bytes. A file edited by
// hand that keeps the layout, however wild its values, is only brought back into range.
TEST(FichierEtat, CeQuiEstAbimeEtCeQuiNeLEstPas) {
    const std::string partie = ContenuEtat(PartieEnCours(), false);
    const auto Remplace = [&partie](std::size_t ou, std::string_view par) {
        std::string t = partie;
        t.replace(ou, par.size(), par);
        return t;
    };
    const std::size_t ligneTapis = 8 * 44 + 13; // the first mat line, after "Alice,YAM, "
    ASSERT_EQ(partie.substr(ligneTapis - 2, 2), "\r\n");
    std::string lf = partie;
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    // a roster line longer than the reader keeps
    TEtatJeu huit = PartieEnCours();
    for (std::size_t k = 1; k <= 8; ++k)
        huit.Joueurs[k] = std::string(20, static_cast<char>('a' + k));
    const struct {
        const char *quoi;
        std::string octets;
        bool abime;
    } cas[] = {
        {"a game the game wrote", partie, false},
        {"the default file", ContenuEtat(PartieEnCours(), true), false},
        {"eight names of 20 characters", ContenuEtat(huit, false), false},
        {"a die of 9, round 99, player 9", Remplace(partie.size() - 20, "963999999999999999"),
         false},
        {"letters in a score, a mat code out of range", Remplace(3, "abc"), false},
        {"a mat code out of range", Remplace(ligneTapis + 4, "Z~"), false},
        {"empty", "", true},
        {"cut in the last line", partie.substr(0, partie.size() - 5), true},
        {"cut before the last line end", partie.substr(0, partie.size() - 2), true},
        {"cut after line 20", partie.substr(0, partie.size() - 20), true},
        {"a 22nd line", partie + "0\r\n", true},
        {"bytes after the last line", partie + "x", true},
        {"a code 26 at the end", partie + "\x1a", true},
        {"lines ended by LF alone", lf, true},
        {"a NUL in a score", Remplace(10, std::string(1, '\0')), true},
        {"a high byte in the mat", Remplace(ligneTapis + 3, "\xff"), true},
        {"a tab in the last line", Remplace(partie.size() - 10, "\t"), true},
        {"a score line one short", Remplace(0, "99").erase(41, 1), true},
        {"a last line of 19", partie.substr(0, partie.size() - 2) + "0\r\n", true},
        {"a CR alone in the roster", Remplace(8 * 44 + 2, "\r"), true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(EtatAbime(c.octets), c.abime) << c.quoi;
    std::string noms = partie;
    noms.replace(8 * 44, 11, "Zo\xe9,A b,YAM, ");
    EXPECT_FALSE(EtatAbime(noms));
}

// A damaged file still starts a game; its bytes are kept as ETAT.YAM.abime, which the next
// save does not touch, and the file itself is left for that save.
TEST_F(FichierEtatDossier, UnFichierAbimeEstGardeDeCotePuisRepare) {
    std::string abime = ContenuEtat(PartieEnCours(), false);
    abime.replace(abime.size() - 200, 7, "\x00\x01\xfe\xff\x1b\x7f\x80", 7);
    Ecrit(Fichier(), abime);
    TEtatJeu e;
    const TResultatEtat lu = LireEtat(e, dossier);
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu.Abime);
    EXPECT_TRUE(lu.CopieFaite);
    AttendMemesChamps(e, Lu(abime));
    EXPECT_EQ(LitOctets(Fichier()), abime);
    EXPECT_EQ(LitOctets(dossier / "ETAT.YAM.abime"), abime);
    EXPECT_EQ(MessageEtatAbime(lu, dossier),
              "Ivolane : ETAT.YAM dans " + dossier.string() +
                  " était abîmé ; la partie reprend avec ce qui a pu en être lu, et le fichier "
                  "d'origine est copié dans ETAT.YAM.abime.");

    // the quit button's save
    e.NumTour = 9;
    ASSERT_TRUE(EcrireEtat(e, false, dossier));
    EXPECT_EQ(LitOctets(dossier / "ETAT.YAM.abime"), abime);
    TEtatJeu relu;
    const TResultatEtat sain = LireEtat(relu, dossier);
    ASSERT_TRUE(sain);
    EXPECT_FALSE(sain.Abime);
    EXPECT_EQ(MessageEtatAbime(sain, dossier), "");
    EXPECT_EQ(relu.NumTour, 9);
    EXPECT_EQ(LitOctets(dossier / "ETAT.YAM.abime"), abime);

    // a later damaged file replaces the older copy
    Ecrit(Fichier(), "coupé");
    ASSERT_TRUE(LireEtat(relu, dossier).Abime);
    EXPECT_EQ(LitOctets(dossier / "ETAT.YAM.abime"), "coupé");
    EXPECT_EQ(LitOctets(Fichier()), "coupé");
}

TEST_F(FichierEtatDossier, UnFichierEditeALaMainOuAuxLongsNomsNeLaissePasDeCopie) {
    std::string edite = ContenuEtat(PartieEnCours(), false);
    edite.replace(edite.size() - 20, 5, "99999");
    TEtatJeu huit = PartieEnCours();
    for (std::size_t k = 1; k <= 8; ++k)
        huit.Joueurs[k] = std::string(20, static_cast<char>('a' + k));
    for (const std::string &octets : {edite, ContenuEtat(huit, false)}) {
        Ecrit(Fichier(), octets);
        TEtatJeu e;
        const TResultatEtat lu = LireEtat(e, dossier);
        ASSERT_TRUE(lu);
        EXPECT_FALSE(lu.Abime);
        EXPECT_EQ(e.Des[1].Valeur, 6); // brought back into range as ever
        EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
        EXPECT_EQ(LitOctets(Fichier()), octets);
    }
}

// A folder where no copy can be made: the game still starts from what it read, says that the
// file is kept only until the next save, and touches nothing.
TEST_F(FichierEtatDossier, UnFichierAbimeSansPlacePourSaCopie) {
    const std::string abime = "999\r\n\x01\x02";
    Ecrit(Fichier(), abime);
    fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    TEtatJeu e;
    TResultatEtat lu;
    {
        CommeUnUtilisateurOrdinaire utilisateur;
        if (std::ofstream(dossier / "essai").is_open())
            GTEST_SKIP() << "permissions do not keep this user from creating files";
        lu = LireEtat(e, dossier);
    }
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu.Abime);
    EXPECT_FALSE(lu.CopieFaite);
    EXPECT_EQ(lu.CodeCopie, EACCES);
    AttendMemesChamps(e, Lu(abime));
    EXPECT_EQ(LitOctets(Fichier()), abime);
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"ETAT.YAM"});
    EXPECT_EQ(MessageEtatAbime(lu, dossier),
              "Ivolane : ETAT.YAM dans " + dossier.string() +
                  " était abîmé ; la partie reprend avec ce qui a pu en être lu, mais sa copie "
                  "ETAT.YAM.abime n'a pu être faite (permission refusée) : il reste tel quel "
                  "jusqu'au prochain enregistrement.");
}

// The default files come from the first folder that has each, with their bytes, mode and times;
// whatever holds a name in the play folder stays, even a broken link, and a folder that has none
// of them brings nothing.
TEST_F(FichierEtatDossier, LesFichiersManquantsArriventSansRienRemplacer) {
    const fs::path jeu = dossier / "jeu", a = dossier / "a", b = dossier / "b";
    for (const fs::path &d : {jeu, a, b})
        fs::create_directory(d);
    Ecrit(b / "corvane.exe", "programme");
    fs::permissions(b / "corvane.exe", fs::perms::owner_all);
    const auto date = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(b / "corvane.exe", date);
    Ecrit(a / "ivolane.wav", "bruit de a");
    Ecrit(b / "ivolane.wav", "bruit de b");
    fs::create_directory(a / "ivolane.mid"); // not a file: the next folder's is taken
    Ecrit(b / "ivolane.mid", "air");
    Ecrit(jeu / "ivolane.mid", "l'air du joueur");
    fs::create_symlink(dossier / "nulle-part", jeu / "ivolane.wav");

    EXPECT_TRUE(CopieLesFichiersManquants({"corvane.exe", "ivolane.wav", "ivolane.mid", "autre"},
                                          {dossier / "absent", a, b}, jeu)
                    .empty());
    EXPECT_EQ(LitOctets(jeu / "corvane.exe"), "programme");
    EXPECT_EQ(fs::status(jeu / "corvane.exe").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::last_write_time(jeu / "corvane.exe"), date);
    EXPECT_TRUE(fs::is_symlink(jeu / "ivolane.wav"));
    EXPECT_FALSE(fs::exists(dossier / "nulle-part"));
    EXPECT_EQ(LitOctets(jeu / "ivolane.mid"), "l'air du joueur");
    EXPECT_FALSE(fs::exists(jeu / "autre"));

    fs::remove(jeu / "ivolane.wav");
    EXPECT_TRUE(CopieLesFichiersManquants({"ivolane.wav"}, {a, b}, jeu).empty());
    EXPECT_EQ(LitOctets(jeu / "ivolane.wav"), "bruit de a");
}

// A copy that fails (here, past the size a process may write) leaves nothing behind and says
// which file, in the words the launcher's players know.
TEST_F(FichierEtatDossier, UneCopieCoupeeNeResteQueDansLeMessage) {
    const fs::path jeu = dossier / "jeu", sons = dossier / "sons";
    fs::create_directory(jeu);
    fs::create_directory(sons);
    Ecrit(sons / "ivolane.wav", std::string(5000, 'x'));
    Ecrit(sons / "ivolane.mid", "court");
    std::vector<std::string> echecs;
    {
        const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
        rlimit avant{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
        rlimit limite = avant;
        limite.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        echecs = CopieLesFichiersManquants({"ivolane.wav", "ivolane.mid"}, {sons}, jeu);
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, ancien);
    }
    EXPECT_EQ(echecs, std::vector<std::string>{"Ivolane : impossible de copier ivolane.wav dans " +
                                               jeu.string() + " ; le jeu démarre sans lui."});
    EXPECT_EQ(Contenu(jeu), std::vector<std::string>{"ivolane.mid"});
}
