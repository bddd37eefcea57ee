// The sound form over the recording fake: which files it hands to the players, and when the
// music counts as stopped.
#include "Audio.h"
#include "Bruits.h"
#include "Etat.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

using Genre = AudioFactice::Genre;

class Bruitage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        Jeu = TEtatJeu{};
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
    void Lancer() {
        Jeu.FichierSon = "ivolane.wav";
        if (Jeu.OptionSons && Audio().SortieDisponible())
            forme.Envoi();
        if (Jeu.OptionSons)
            forme.Arrete();
        forme.Test2();
        if (Jeu.OptionMusique && Jeu.MusiqueArretee && Audio().SortieDisponible()) {
            Jeu.FichierMusique = "ivolane.mid";
            forme.Envoi2();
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
    Tbruitage forme{nullptr};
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
        Jeu.FichierSon = "ivolane.wav";
        forme.Envoi();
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
    Jeu.FichierSon = "ivolane.wav";
    forme.Envoi();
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
    Jeu.FichierMusique = "ivolane.mid";
    // Nothing ever started: not ended.
    Jeu.MusiqueArretee = false;
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Playing: not ended.
    forme.Envoi2();
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Stopped by the dialog: closed, not ended.
    forme.Arrete2();
    forme.Test2();
    EXPECT_FALSE(Jeu.MusiqueArretee);
    // Played to its end: ended.
    forme.Envoi2();
    audio.FinitMusique();
    forme.Test2();
    EXPECT_TRUE(Jeu.MusiqueArretee);
}

TEST_F(Bruitage, Arrete2NeFermeQueLaMusiqueTrouvee) {
    Jeu.FichierMusique = "ivolane.mid";
    forme.Envoi2(); // no file
    forme.Arrete2();
    EXPECT_EQ(Appels(Genre::ArreteMusique), 0);

    Cree("ivolane.mid");
    forme.Envoi2();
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

} // namespace
