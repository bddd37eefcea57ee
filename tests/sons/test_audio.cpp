// The sound form over the real players, heard through SDL's disk driver: what reaches the
// device, when the device opens, and where the MIDI bank is found.
#include "Audio.h"
#include "Bruits.h"
#include "Etat.h"
#include "Mesures.h"
#include "SortieDisque.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path Sons = IVOLANE_SONS;

// This process maps a library whose file name contains `nom`.
bool Charge(const char *nom) {
    std::ifstream cartes("/proc/self/maps");
    std::string ligne;
    while (std::getline(cartes, ligne))
        if (ligne.find(nom) != std::string::npos)
            return true;
    return false;
}
bool SdlCharge() { return Charge("libSDL2-2.0.so"); }

class SonEntendu : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        Jeu.MusiqueArretee = true;
    }
    void TearDown() override { QDir::setCurrent(ancien); }

    static void Copie(const fs::path &source, const char *nom) {
        fs::copy_file(source, nom, fs::copy_options::overwrite_existing);
    }
    static void Ecrit(const char *nom, const std::string &contenu) {
        std::ofstream(nom, std::ios::binary) << contenu;
    }

    // Waits, in real time, for the piece to play to its end; false after `ms`.
    static bool AttendFin(int ms) {
        for (int t = 0; t < ms; t += 20) {
            if (Audio().MusiqueFinie())
                return true;
            SortieDisque::Laisse(20);
        }
        return false;
    }

    QTemporaryDir dossier;
    QString ancien;
    // The game's music flag, which the sound form keeps.
    TEtatJeu Jeu;
};

// Start-up makes the sound form; only a sound opens the device (and loads SDL2).
TEST_F(SonEntendu, LaSortieNOuvreQuAuPremierSon) {
    const bool dejaCharge = SdlCharge();
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    // What a throw calls whatever the options: none of it opens anything.
    forme.Arrete();
    forme.Test2();
    forme.Arrete2();
    EXPECT_FALSE(fs::exists(sortie.Fichier())) << "the device was opened";
    if (!dejaCharge) {
        EXPECT_FALSE(SdlCharge()) << "SDL2 loaded before any sound";
    }

    EXPECT_TRUE(Audio().SortieDisponible());
    EXPECT_TRUE(fs::exists(sortie.Fichier()));
    EXPECT_TRUE(SdlCharge());
}

// A game with nothing to play never maps SDL2 and its twenty libraries: an option off, or its
// file missing. The first file there is mapped, off the caller's thread.
TEST_F(SonEntendu, LesLecteursNeSeChargentQuAvecUnFichierAJouer) {
    if (SdlCharge())
        GTEST_SKIP() << "SDL2 already mapped by an earlier test of this process";
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    PrepareLecteurs({"ivolane.wav", ""}); // the noise missing, the music off
    SortieDisque::Laisse(300);
    EXPECT_FALSE(SdlCharge());
    PrepareLecteurs({"ivolane.wav", "ivolane.mid"});
    for (int t = 0; t < 5000 && !SdlCharge(); t += 20)
        SortieDisque::Laisse(20);
    EXPECT_TRUE(SdlCharge());
}

// The throw's noise reaches the device; a missing or damaged file gives silence, and the
// call returns all the same.
TEST_F(SonEntendu, LeCliquetisSEntendUnFichierAbsentOuAbimeSeTait) {
    struct Cas {
        const char *quoi;
        const char *contenu; // nullptr: the real rattle; "" : no file
        bool entendu;
    };
    const Cas cas[] = {
        {"the rattle", nullptr, true},
        {"no file", "", false},
        {"not a wave file", "Ceci n'est pas un son.", false},
        {"a truncated wave header", "RIFF\x24\x00\x00\x00WAVEfmt ", false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove("ivolane.wav");
        if (!c.contenu)
            Copie(Sons / "ivolane.wav", "ivolane.wav");
        else if (*c.contenu)
            Ecrit("ivolane.wav", c.contenu);
        SortieDisque sortie;
        Tbruitage forme(nullptr, Jeu.MusiqueArretee);
        ASSERT_TRUE(Audio().SortieDisponible());
        forme.Envoi("ivolane.wav");
        SortieDisque::Laisse(400);
        forme.Arrete();
        const double energie = sortie.Energie();
        if (c.entendu)
            EXPECT_GT(energie, 100.0);
        else
            EXPECT_LT(energie, SortieDisque::Silence);
    }
}

// Arrete cuts the noise off: what follows it is silence.
TEST_F(SonEntendu, ArreteCoupeLeCliquetis) {
    Copie(Sons / "ivolane.wav", "ivolane.wav");
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(Audio().SortieDisponible());
    forme.Envoi("ivolane.wav");
    SortieDisque::Laisse(150);
    forme.Arrete();
    const std::size_t coupe = sortie.Echantillons().size();
    SortieDisque::Laisse(600);
    const std::vector<std::int16_t> e = (sortie.Energie(), sortie.Echantillons());
    ASSERT_GT(e.size(), coupe);
    // One device buffer may still have been on its way (1024 stereo frames, and one more).
    std::size_t dernier = 0;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i] != 0)
            dernier = i;
    EXPECT_LT(dernier, coupe + 2 * 2048) << "still sounding after Arrete";
}

// FluidSynth plays it in a process of its own: its libraries and its bank are never this one's.
TEST_F(SonEntendu, LAirMidiSonneParFluidSynthAvecLaBanqueDuSysteme) {
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(Audio().SortieDisponible());
    forme.Envoi2("ivolane.mid");
    EXPECT_FALSE(Jeu.MusiqueArretee);
    EXPECT_TRUE(forme.MusiqueTrouvee);
    EXPECT_TRUE(Audio().MusiqueEnCours());
    SortieDisque::Laisse(1200);
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee) << "a 47 s piece counted as ended";
    forme.Arrete2();
    EXPECT_FALSE(Audio().MusiqueEnCours());
    EXPECT_GT(sortie.Energie(), 100.0);
    EXPECT_FALSE(Charge("libfluidsynth"));
    EXPECT_FALSE(Charge("libSDL2_mixer"));
}

// The piece is loaded once: stopped and asked for again, it starts again from its top at once,
// and is heard.
TEST_F(SonEntendu, LAirArreteRepartAussitot) {
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(Audio().SortieDisponible());
    forme.Envoi2("ivolane.mid");
    SortieDisque::Laisse(800);
    forme.Arrete2();
    EXPECT_FALSE(Audio().MusiqueEnCours());
    const std::size_t avant = sortie.Echantillons().size();
    forme.Envoi2("ivolane.mid");
    EXPECT_TRUE(Audio().MusiqueEnCours());
    SortieDisque::Laisse(800);
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    sortie.Energie(); // closes the device: every buffer is on disk
    const std::vector<std::int16_t> apres = sortie.Echantillons();
    ASSERT_GT(apres.size(), avant);
    double somme = 0;
    for (std::size_t i = avant; i < apres.size(); ++i)
        somme += static_cast<double>(apres[i]) * apres[i];
    EXPECT_GT(std::sqrt(somme / static_cast<double>(apres.size() - avant)), 100.0);
}

bool SurTmpfs(const fs::path &dossier) {
    struct statfs systeme {};
    return statfs(dossier.c_str(), &systeme) == 0 && systeme.f_type == TMPFS_MAGIC;
}

// The files this process holds open in `dossier` that no listing shows any more.
int FichiersCachesDans(const fs::path &dossier) {
    int n = 0;
    std::error_code e;
    for (const auto &f : fs::directory_iterator("/proc/self/fd", e)) {
        const std::string cible = fs::read_symlink(f.path(), e).string();
        n += cible.rfind(dossier.string() + "/", 0) == 0 && cible.ends_with(" (deleted)");
    }
    return n;
}

// The MIDI piece rendered once is kept in a hidden file beside it (pages the system may take
// back) where the folder allows, in memory elsewhere (tmpfs here, as a read-only folder or a
// full disk): the player hears the same samples either way. The silent frames are left out of
// the comparison: a rendering held up by a busy machine lets the device play silence meanwhile.
TEST_F(SonEntendu, LAirRenduSurDisqueOuEnMemoireSonnePareil) {
    const fs::path memoire = "/dev/shm";
    if (!SurTmpfs(memoire) || access(memoire.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no tmpfs to render the piece in memory";
    const auto Entendu = [this](const fs::path &dossier, int *caches) {
        fs::copy_file(Sons / "ivolane.mid", dossier / "ivolane.mid",
                      fs::copy_options::overwrite_existing);
        const std::string piece = (dossier / "ivolane.mid").string();
        SortieDisque sortie;
        Tbruitage forme(nullptr, Jeu.MusiqueArretee);
        EXPECT_TRUE(Audio().SortieDisponible());
        forme.Envoi2(piece.c_str());
        SortieDisque::Laisse(1500);
        *caches = FichiersCachesDans(dossier);
        forme.Arrete2();
        sortie.Energie(); // closes the device: every buffer is on disk
        const std::vector<std::int16_t> e = sortie.Echantillons();
        std::vector<std::int16_t> sons;
        for (std::size_t i = 0; i + 1 < e.size() && sons.size() < 44100; i += 2)
            if (e[i] != 0 || e[i + 1] != 0)
                sons.insert(sons.end(), {e[i], e[i + 1]});
        return sons;
    };
    int caches = 0;
    const std::vector<std::int16_t> surDisque = Entendu(dossier.path().toStdString(), &caches);
    if (!SurTmpfs(dossier.path().toStdString())) {
        EXPECT_EQ(caches, 1) << "no hidden rendering beside the piece";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.path().toStdString()),
                            fs::directory_iterator{}),
              1)
        << "the rendering left a file in the play folder";

    QTemporaryDir ailleurs(QString::fromStdString((memoire / "ivolane-XXXXXX").string()));
    ASSERT_TRUE(ailleurs.isValid());
    const std::vector<std::int16_t> enMemoire = Entendu(ailleurs.path().toStdString(), &caches);
    EXPECT_EQ(caches, 0) << "a rendering on tmpfs is memory all the same";

    ASSERT_EQ(surDisque.size(), 44100u) << "less than half a second heard";
    EXPECT_TRUE(surDisque == enMemoire) << "the piece sounds otherwise from the disk";
}

// A wave file will do as well as a MIDI piece: one of 0.6 s shows the end being noticed by
// the next throw and the music starting again from the top.
TEST_F(SonEntendu, LaMusiqueFinieRepartAuLancerSuivant) {
    Copie(Sons / "ivolane.wav", "court.wav");
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(Audio().SortieDisponible());
    forme.Envoi2("court.wav");
    ASSERT_FALSE(Jeu.MusiqueArretee);
    ASSERT_TRUE(AttendFin(10000));
    EXPECT_FALSE(Jeu.MusiqueArretee) << "only Test2 notices the end";
    forme.Test2();
    EXPECT_TRUE(Jeu.MusiqueArretee);
    // The throw's step 12: the music is on and stopped, so it starts again.
    forme.Envoi2("court.wav");
    EXPECT_FALSE(Jeu.MusiqueArretee);
    EXPECT_TRUE(Audio().MusiqueEnCours());
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
}

// Refused at once or read as a piece that ends at once, a damaged tune is silence, and the
// next throw finds the music stopped and tries again.
TEST_F(SonEntendu, UneMusiqueAbimeeSeTaitEtEstReessayee) {
    const char abime[] = "MThd\0\0\0\x06\0\x01\0\x05\x01\xe0MTrk\xff\xff";
    Ecrit("ivolane.mid", std::string(abime, sizeof abime - 1));
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(Audio().SortieDisponible());
    forme.Envoi2("ivolane.mid");
    EXPECT_TRUE(forme.MusiqueTrouvee);
    SortieDisque::Laisse(300);
    forme.Test2();
    EXPECT_TRUE(Jeu.MusiqueArretee) << "the music would stay off for good";
    EXPECT_LT(sortie.Energie(), SortieDisque::Silence);
}

// The processes this one started and has not waited for: ended or not, they are its children.
int Enfants() {
    int n = 0;
    std::error_code e;
    for (const auto &p : fs::directory_iterator("/proc", e)) {
        const std::string nom = p.path().filename().string();
        if (nom.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::vector<std::string> champs = ChampsDeStat(std::stoll(nom));
        n += champs.size() > 1 && champs[1] == std::to_string(getpid());
    }
    return n;
}

// The synthesiser goes with the piece, ended or let go midway: no process left behind, no
// zombie.
TEST_F(SonEntendu, LeSynthetiseurNeSurvitPasALaPiece) {
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    for (const int ms : {100, 4000}) {
        SCOPED_TRACE(ms);
        SortieDisque sortie;
        Tbruitage forme(nullptr, Jeu.MusiqueArretee);
        ASSERT_TRUE(Audio().SortieDisponible());
        forme.Envoi2("ivolane.mid");
        SortieDisque::Laisse(ms);
        forme.Arrete2();
        sortie.Energie(); // lets the piece go
        EXPECT_EQ(Enfants(), 0);
    }
}

// No synthesiser to start, or none that takes the piece: silence, the cause named at the next
// throw, and the throw goes on.
TEST_F(SonEntendu, SansSynthetiseurLaMusiqueSeTaitEtDitPourquoi) {
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    const struct {
        const char *programme;
        TPanneSon panne;
    } cas[] = {
        {"/nulle/part/ivolane-rendu", TPanneSon::SansSynthese},
        {"/bin/false", TPanneSon::FichierRefuse}, // it refused the piece
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.programme);
        SortieDisque sortie;
        ChoisirRendu(c.programme);
        Tbruitage forme(nullptr, Jeu.MusiqueArretee);
        ASSERT_TRUE(Audio().SortieDisponible());
        forme.Envoi2("ivolane.mid");
        ASSERT_TRUE(AttendFin(5000));
        forme.Test2();
        EXPECT_TRUE(Jeu.MusiqueArretee);
        forme.Envoi2("ivolane.mid");
        EXPECT_EQ(forme.PanneMusique, c.panne);
        EXPECT_FALSE(Audio().MusiqueEnCours());
        EXPECT_LT(sortie.Energie(), SortieDisque::Silence);
    }
}

// SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game could
// no longer be ended from outside once it had made a sound.
TEST_F(SonEntendu, LaSortieLaisseLesSignauxAuProgramme) {
    struct sigaction avantTerm {
    }, avantInt{}, apres{};
    sigaction(SIGTERM, nullptr, &avantTerm);
    sigaction(SIGINT, nullptr, &avantInt);
    SortieDisque sortie;
    ASSERT_TRUE(Audio().SortieDisponible());
    sigaction(SIGTERM, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, avantTerm.sa_handler);
    sigaction(SIGINT, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, avantInt.sa_handler);
}

// An environment variable set for the time of a test, and put back.
class VariableTemporaire {
  public:
    VariableTemporaire(const char *nom, const char *valeur) : nom_(nom) {
        if (const char *avant = std::getenv(nom))
            avant_ = avant;
        setenv(nom, valeur, 1);
    }
    ~VariableTemporaire() {
        if (avant_)
            setenv(nom_, avant_->c_str(), 1);
        else
            unsetenv(nom_);
    }
    VariableTemporaire(const VariableTemporaire &) = delete;
    VariableTemporaire &operator=(const VariableTemporaire &) = delete;

  private:
    const char *nom_;
    std::optional<std::string> avant_;
};

// A wave file the real players refuse: silence, and the file named as unreadable.
TEST_F(SonEntendu, UnCliquetisRefuseEstNomme) {
    Ecrit("ivolane.wav", "Ceci n'est pas un son.");
    SortieDisque sortie;
    Tbruitage forme(nullptr, Jeu.MusiqueArretee);
    ASSERT_TRUE(forme.SortieDisponible());
    forme.Envoi("ivolane.wav");
    EXPECT_EQ(forme.PanneEffet, TPanneSon::FichierRefuse);
    EXPECT_EQ(forme.ProblemeSon(), "ivolane.wav illisible");
    SortieDisque::Laisse(200);
    forme.Arrete();
    EXPECT_LT(sortie.Energie(), SortieDisque::Silence);
}

// No General MIDI bank anywhere, whether SDL_SOUNDFONTS names missing banks or nothing names
// any: the tune stays silent, is tried again at the next throw, and the package to install is
// named; the throw's noise is not concerned.
TEST_F(SonEntendu, SansBanqueGeneralMidiLaMusiqueSeTaitEtNommeLePaquet) {
    Copie(Sons / "ivolane.mid", "ivolane.mid");
    Copie(Sons / "ivolane.wav", "ivolane.wav");
    if (fs::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
        GTEST_SKIP() << "the last bank the synthesis tries (FluidR3_GM) is installed";
    const VariableTemporaire donnees("XDG_DATA_DIRS", "/nulle/part");
    for (const char *banques : {"/nulle/part/banque.sf2", ""}) {
        SCOPED_TRACE(banques);
        const VariableTemporaire nommees("SDL_SOUNDFONTS", banques);
        SortieDisque sortie;
        Tbruitage forme(nullptr, Jeu.MusiqueArretee);
        Jeu.MusiqueArretee = true;
        ASSERT_TRUE(forme.SortieDisponible());
        forme.Envoi("ivolane.wav");
        forme.Envoi2("ivolane.mid");
        EXPECT_EQ(forme.PanneEffet, TPanneSon::Aucune);
        EXPECT_EQ(forme.PanneMusique, TPanneSon::SansBanque);
        EXPECT_TRUE(Jeu.MusiqueArretee);
        EXPECT_FALSE(Audio().MusiqueEnCours());
        EXPECT_EQ(forme.ProblemeSon(), "Musique muette : installez timgm6mb-soundfont");
        forme.Arrete();
    }
}

// An audio driver that cannot open: no output, said as such, and nothing is played.
TEST(SortieAbsente, SansSortieAudioLeJeuSeTaitEtLeDit) {
    const VariableTemporaire pilote("SDL_AUDIODRIVER", "pilote-absent");
    AudioSdl lecteurs;
    ChoisirAudio(&lecteurs);
    {
        bool musiqueArretee = true;
        Tbruitage forme(nullptr, musiqueArretee);
        EXPECT_FALSE(forme.SortieDisponible());
        EXPECT_EQ(Audio().DernierePanne(), TPanneSon::SansSortie);
        EXPECT_EQ(forme.PanneSortie, TPanneSon::SansSortie);
        EXPECT_EQ(forme.ProblemeSon(), "Aucune sortie audio");
        // asked again at the next throw, and still none
        EXPECT_FALSE(forme.SortieDisponible());
    }
    ChoisirAudio(nullptr);
}

// SDL's threads of this process still looking for audio devices.
int FilsDeRechercheDePeripheriques() {
    int n = 0;
    for (const auto &fil : fs::directory_iterator("/proc/self/task")) {
        std::string nom;
        std::getline(std::ifstream(fil.path() / "comm"), nom);
        n += nom.rfind("SDLHotplug", 0) == 0;
    }
    return n;
}

// With no device to open, nothing keeps looking for one (SDL's hot-plug thread would, for as long
// as the game runs); the device is still asked for again later.
TEST(SortieAbsente, RienNeCherchePlusDePeripheriqueApresUnRefus) {
    const VariableTemporaire pilote("SDL_AUDIODRIVER", "alsa");
    const VariableTemporaire peripherique("AUDIODEV", "hw:99,0");
    AudioSdl lecteurs;
    ChoisirAudio(&lecteurs);
    EXPECT_FALSE(lecteurs.SortieDisponible());
    if (lecteurs.DernierePanne() == TPanneSon::SansBibliotheque)
        GTEST_SKIP() << "no SDL2";
    int fils = FilsDeRechercheDePeripheriques();
    for (int t = 0; t < 3000 && fils > 0; t += 20) {
        SortieDisque::Laisse(20);
        fils = FilsDeRechercheDePeripheriques();
    }
    EXPECT_EQ(fils, 0);
    EXPECT_FALSE(lecteurs.SortieDisponible());
    EXPECT_EQ(lecteurs.DernierePanne(), TPanneSon::SansSortie);
    ChoisirAudio(nullptr);
}

TEST(BanqueDeSons, LaBanqueParDefautDuSystemeAvantLesAutres) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const fs::path a = fs::path(racine.path().toStdString()) / "a";
    const fs::path b = fs::path(racine.path().toStdString()) / "b";
    const auto Pose = [](const fs::path &p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "sfbk";
    };
    const std::string dossiers = a.string() + ":" + b.string();

    EXPECT_EQ(BanqueDeSons(dossiers), "");
    Pose(b / "sounds/sf2/TimGM6mb.sf2");
    EXPECT_EQ(BanqueDeSons(dossiers), (b / "sounds/sf2/TimGM6mb.sf2").string());
    Pose(a / "soundfonts/default.sf2");
    EXPECT_EQ(BanqueDeSons(dossiers), (a / "soundfonts/default.sf2").string());
    // Debian's alternative for the default bank, in any data directory, comes first.
    Pose(b / "sounds/sf2/TimGM6mb-copie.sf2");
    fs::create_symlink(b / "sounds/sf2/TimGM6mb-copie.sf2", b / "sounds/sf2/default-GM.sf2");
    EXPECT_EQ(BanqueDeSons(dossiers), (b / "sounds/sf2/default-GM.sf2").string());
    // An alternative left dangling is passed over.
    fs::remove(b / "sounds/sf2/TimGM6mb-copie.sf2");
    EXPECT_EQ(BanqueDeSons(dossiers), (a / "soundfonts/default.sf2").string());
    // Empty entries in the list are skipped, not read as the current directory.
    EXPECT_EQ(BanqueDeSons(":" + b.string() + ":"), (b / "sounds/sf2/TimGM6mb.sf2").string());
}

} // namespace

namespace {

TEST(BanqueDeSons, UneBanqueNommeeParSdlSoundfontsDoitExister) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const std::string bonne = racine.filePath(QStringLiteral("b.sf2")).toStdString();
    std::ofstream(bonne) << "sfbk";
    EXPECT_FALSE(BanqueDisponible("/nulle/part.sf2", "/nulle/part"));
    EXPECT_TRUE(BanqueDisponible(("/nulle/part.sf2;" + bonne).c_str(), "/nulle/part"));
    // named, it is the only place looked at
    EXPECT_FALSE(BanqueDisponible("/nulle/part.sf2", racine.path().toStdString()));
}

} // namespace
