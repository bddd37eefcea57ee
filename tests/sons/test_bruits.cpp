// The sound form over the recording fake: which files it hands to the players, and when the
// music counts as stopped.
#include "Audio.h"
#include "Bruits.h"
#include "Etat.h"
#include "Factices.h"
#include "PannesSon.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Genre = AudioFactice::Genre;

// While it lives, what the program writes on standard error goes to a file the test reads.
class ErreurCapturee {
  public:
    ErreurCapturee() {
        std::fflush(stderr);
        ancien_ = dup(2);
        const int fd = open(chemin_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
    ~ErreurCapturee() {
        std::fflush(stderr);
        dup2(ancien_, 2);
        close(ancien_);
        std::filesystem::remove(chemin_);
    }
    ErreurCapturee(const ErreurCapturee &) = delete;
    ErreurCapturee &operator=(const ErreurCapturee &) = delete;

    std::string Texte() const {
        std::fflush(stderr);
        std::ifstream f(chemin_, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

  private:
    std::string chemin_ = std::filesystem::temp_directory_path() /
                          ("ivolane-erreurs-" + std::to_string(getpid()) + ".txt");
    int ancien_ = -1;
};

class Bruitage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        Jeu.MusiqueArretee = true; // as start-up leaves it
        Jeu.OptionSons = Jeu.OptionMusique = true;
        ChoisirAudio(&audio);
    }
    void TearDown() override {
        ChoisirAudio(nullptr);
        QDir::setCurrent(ancien);
    }

    static void Cree(const char *nom) { std::ofstream(nom) << "RIFF"; }

    // What a throw does with the sound, in its order: the effect before the dice move and
    // after they land, then the music.
    void Lancer() { Lancer(forme); }
    void Lancer(Tbruitage &f) {
        if (Jeu.OptionSons && f.SortieDisponible())
            f.Envoi("ivolane.wav");
        if (Jeu.OptionSons)
            f.Arrete();
        f.Test2();
        if (Jeu.OptionMusique && Jeu.MusiqueArretee && f.SortieDisponible()) {
            f.Envoi2("ivolane.mid");
        }
    }

    int Appels(Genre g) const {
        int n = 0;
        for (const auto &a : audio.appels)
            n += a.genre == g;
        return n;
    }

    QTemporaryDir dossier;
    QString ancien;
    AudioFactice audio;
    // The game's options and music flag, which the sound form keeps.
    TEtatJeu Jeu;
    Tbruitage forme{nullptr, Jeu.MusiqueArretee};
};

TEST_F(Bruitage, CreeeSansRienOuvrirNiJouer) {
    EXPECT_FALSE(forme.SonTrouve);
    EXPECT_FALSE(forme.MusiqueTrouvee);
    EXPECT_TRUE(forme.isHidden());
    EXPECT_TRUE(audio.appels.empty());
}

// The effect plays when its file can be read, whatever its write permission; otherwise
// silence, and Arrete closes nothing.
TEST_F(Bruitage, LEffetJoueLeFichierPresentMemeEnLectureSeule) {
    struct Cas {
        const char *quoi;
        bool present;
        bool lectureSeule;
        bool joue;
    };
    const Cas cas[] = {
        {"present", true, false, true},
        {"read-only", true, true, true},
        {"missing", false, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        std::filesystem::remove("ivolane.wav");
        if (c.present)
            Cree("ivolane.wav");
        if (c.lectureSeule) {
            ASSERT_EQ(chmod("ivolane.wav", 0444), 0);
        }
        audio.appels.clear();
        forme.Envoi("ivolane.wav");
        EXPECT_EQ(forme.SonTrouve, c.joue);
        forme.Arrete();
        const std::vector<AudioFactice::Appel> attendus =
            c.joue ? std::vector<AudioFactice::Appel>{{Genre::JoueEffet, "ivolane.wav"},
                                                      {Genre::ArreteEffet, {}}}
                   : std::vector<AudioFactice::Appel>{};
        EXPECT_EQ(audio.appels, attendus);
        if (c.lectureSeule)
            chmod("ivolane.wav", 0644);
    }
}

TEST_F(Bruitage, UnEffetRefuseParLesLecteursEstLeSilenceEtLeLancerContinue) {
    Cree("ivolane.wav");
    audio.fichiersJouables = false;
    forme.Envoi("ivolane.wav");
    // The file was there: Arrete closes what the player may hold, and nothing else happens.
    EXPECT_TRUE(forme.SonTrouve);
    EXPECT_FALSE(audio.effetJoue);
    forme.Arrete();
    EXPECT_EQ(Appels(Genre::ArreteEffet), 1);
}

// The music starts at the first throw, goes on through later throws, and starts again from
// the top at the first throw after it has ended.
TEST_F(Bruitage, LaMusiqueRepartAuPremierLancerApresSaFin) {
    Cree("ivolane.mid");
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 1);
    EXPECT_FALSE(Jeu.MusiqueArretee);
    EXPECT_TRUE(forme.MusiqueTrouvee);

    Lancer();
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 1) << "restarted while still playing";

    audio.FinitMusique();
    EXPECT_FALSE(Jeu.MusiqueArretee) << "the end is only noticed at the next throw";
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 2);
    EXPECT_EQ(audio.appels.back(), (AudioFactice::Appel{Genre::JoueMusique, "ivolane.mid"}));
    EXPECT_FALSE(Jeu.MusiqueArretee);
    EXPECT_TRUE(audio.musiqueJoue);
}

TEST_F(Bruitage, Test2NeMarqueArreteeQueLaMusiqueJoueeJusquAuBout) {
    Cree("ivolane.mid");
    // Nothing ever started: not ended.
    Jeu.MusiqueArretee = false;
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Playing: not ended.
    forme.Envoi2("ivolane.mid");
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Stopped by the dialog: closed, not ended.
    forme.Arrete2();
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Played to its end: ended.
    forme.Envoi2("ivolane.mid");
    audio.FinitMusique();
    forme.Test2();
    EXPECT_TRUE(Jeu.MusiqueArretee);
}

TEST_F(Bruitage, Arrete2NeFermeQueLaMusiqueTrouvee) {
    forme.Envoi2("ivolane.mid"); // no file
    forme.Arrete2();
    EXPECT_EQ(Appels(Genre::ArreteMusique), 0);

    Cree("ivolane.mid");
    forme.Envoi2("ivolane.mid");
    ASSERT_TRUE(audio.musiqueJoue);
    // What the parameters dialog does when the music option is unticked.
    Jeu.MusiqueArretee = true;
    forme.Arrete2();
    EXPECT_EQ(Appels(Genre::ArreteMusique), 1);
    EXPECT_FALSE(audio.musiqueJoue);
    // Ticked again: the next throw starts it.
    Lancer();
    EXPECT_TRUE(audio.musiqueJoue);
    EXPECT_FALSE(Jeu.MusiqueArretee);
}

// A missing piece is looked for at every throw, and plays as soon as it is there; a piece
// the players refuse is tried again too, instead of leaving the music off for good.
TEST_F(Bruitage, UneMusiqueAbsenteOuRefuseeEstReessayeeAChaqueLancer) {
    Lancer();
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 0);
    EXPECT_TRUE(Jeu.MusiqueArretee);
    EXPECT_FALSE(forme.MusiqueTrouvee);

    Cree("ivolane.mid");
    audio.fichiersJouables = false;
    Lancer();
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 2);
    EXPECT_TRUE(Jeu.MusiqueArretee);
    EXPECT_TRUE(forme.MusiqueTrouvee);

    audio.fichiersJouables = true;
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueMusique), 3);
    EXPECT_FALSE(Jeu.MusiqueArretee);
}

TEST_F(Bruitage, SansSortieAudioNiOptionRienNeJoue) {
    Cree("ivolane.wav");
    Cree("ivolane.mid");
    audio.sortie = false;
    Lancer();
    EXPECT_EQ(Appels(Genre::JoueEffet) + Appels(Genre::JoueMusique), 0);
    EXPECT_TRUE(Jeu.MusiqueArretee);

    audio.sortie = true;
    audio.appels.clear();
    Jeu.OptionSons = Jeu.OptionMusique = false;
    Lancer();
    // Not even asked: with both options off the device is never opened.
    EXPECT_TRUE(audio.appels.empty());
}

// Each cause of silence: the line of standard error names the file or the package, the
// dialog's text is a few words.
TEST(PannesSon, ChaqueCauseASesMotsEnFrancais) {
    const struct {
        TPanneSon panne;
        const char *fichier;
        const char *ligne;
        const char *texte;
    } cas[] = {
        {TPanneSon::Aucune, "ivolane.wav", "", ""},
        {TPanneSon::FichierAbsent, "ivolane.wav",
         "Ivolane : ivolane.wav est introuvable dans /jeu ; ce son reste muet.",
         "ivolane.wav introuvable"},
        {TPanneSon::FichierAbsent, "ivolane.mid",
         "Ivolane : ivolane.mid est introuvable dans /jeu ; ce son reste muet.",
         "ivolane.mid introuvable"},
        {TPanneSon::FichierRefuse, "ivolane.wav",
         "Ivolane : ivolane.wav dans /jeu est abîmé ou d'un format inconnu ; ce son reste muet.",
         "ivolane.wav illisible"},
        {TPanneSon::SansSortie, "ivolane.wav",
         "Ivolane : aucune sortie audio ne s'ouvre (pas de carte son, ou elle est occupée) ; le "
         "jeu reste muet.",
         "Aucune sortie audio"},
        {TPanneSon::SansBanque, "ivolane.mid",
         "Ivolane : aucune banque General MIDI pour jouer ivolane.mid ; installez le paquet "
         "timgm6mb-soundfont.",
         "Musique muette : installez timgm6mb-soundfont"},
        {TPanneSon::SansBibliotheque, "",
         "Ivolane : SDL2 est introuvable ; installez le paquet libsdl2-2.0-0 pour "
         "entendre le jeu.",
         "Jeu muet : installez libsdl2-2.0-0"},
        {TPanneSon::SansSynthese, "ivolane.mid",
         "Ivolane : FluidSynth est introuvable pour jouer ivolane.mid ; installez le paquet "
         "libfluidsynth3.",
         "Musique muette : installez libfluidsynth3"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(LignePanneSon(c.panne, c.fichier, "/jeu"), c.ligne);
        const std::string texte = TextePanneSon(c.panne, c.fichier);
        EXPECT_EQ(texte, c.texte);
        // three lines at most under the dialog's options
        EXPECT_LE(
            std::count_if(texte.begin(), texte.end(), [](char ch) { return (ch & 0xC0) != 0x80; }),
            48);
    }
}

// Whatever keeps a sound from being heard, the throws go on silent; the reason is said once
// on standard error, and the form tells the dialog the current one until a sound plays again.
TEST_F(Bruitage, ChaqueCauseDeSilenceEstDiteUneFoisEtMontreeJusquAuRetourDuSon) {
    struct Cas {
        const char *quoi;
        std::function<void(AudioFactice &)> panne;
        bool wav, mid;
        const char *probleme;
        std::vector<std::string> lignes;
    };
    const std::string ici = std::filesystem::current_path().string();
    const Cas cas[] = {
        {"no sound files",
         [](AudioFactice &) {},
         false,
         false,
         "ivolane.wav introuvable\nivolane.mid introuvable",
         {"Ivolane : ivolane.wav est introuvable dans " + ici + " ; ce son reste muet.",
          "Ivolane : ivolane.mid est introuvable dans " + ici + " ; ce son reste muet."}},
        {"damaged files",
         [](AudioFactice &a) { a.fichiersJouables = false; },
         true,
         true,
         "ivolane.wav illisible\nivolane.mid illisible",
         {"Ivolane : ivolane.wav dans " + ici +
              " est abîmé ou d'un format inconnu ; ce son reste muet.",
          "Ivolane : ivolane.mid dans " + ici +
              " est abîmé ou d'un format inconnu ; ce son reste muet."}},
        {"no output",
         [](AudioFactice &a) { a.sortie = false; },
         true,
         true,
         "Aucune sortie audio",
         {"Ivolane : aucune sortie audio ne s'ouvre (pas de carte son, ou elle est occupée) ; "
          "le jeu reste muet."}},
        {"no SDL2",
         [](AudioFactice &a) {
             a.sortie = false;
             a.panneSortie = TPanneSon::SansBibliotheque;
         },
         true,
         true,
         "Jeu muet : installez libsdl2-2.0-0",
         {"Ivolane : SDL2 est introuvable ; installez le paquet libsdl2-2.0-0 pour "
          "entendre le jeu."}},
        {"no MIDI bank",
         [](AudioFactice &a) { a.banque = false; },
         true,
         true,
         "Musique muette : installez timgm6mb-soundfont",
         {"Ivolane : aucune banque General MIDI pour jouer ivolane.mid ; installez le paquet "
          "timgm6mb-soundfont."}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        std::filesystem::remove("ivolane.wav");
        std::filesystem::remove("ivolane.mid");
        if (c.wav)
            Cree("ivolane.wav");
        if (c.mid)
            Cree("ivolane.mid");
        audio = AudioFactice{};
        c.panne(audio);
        Tbruitage session(nullptr,
                          Jeu.MusiqueArretee); // a session of its own: each reason said once in it
        EXPECT_EQ(session.ProblemeSon(), "") << "nothing is known before a sound is tried";
        ErreurCapturee erreurs;
        for (int lancer = 0; lancer < 3; ++lancer)
            Lancer(session);
        EXPECT_TRUE(Jeu.MusiqueArretee);
        EXPECT_EQ(session.ProblemeSon(), c.probleme);
        std::string attendu;
        for (const auto &l : c.lignes)
            attendu += l + "\n";
        EXPECT_EQ(erreurs.Texte(), attendu);

        // mended: the next throw plays, and the problem is gone
        Cree("ivolane.wav");
        Cree("ivolane.mid");
        audio.sortie = audio.fichiersJouables = audio.banque = true;
        Lancer(session);
        EXPECT_TRUE(audio.musiqueJoue);
        EXPECT_EQ(session.ProblemeSon(), "");
        EXPECT_EQ(erreurs.Texte(), attendu);
        Jeu.MusiqueArretee = true;
    }
}

} // namespace
