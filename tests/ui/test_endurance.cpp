// The demonstration left to play fifty games in a row: every game ends, and memory stays level.
#include "Banc.h"
#include "Etat.h"
#include "General.h"
#include "Info.h"
#include "Pompe.h"
#include "Mesures.h"
#include "Resultat.h"
#include "Systeme.h"
#include "Tour.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define IVOLANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IVOLANE_ASAN 1
#endif
#endif

namespace {

// The program's start in an empty directory; the test clock makes every wait free.
class Endurance : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        // The ticks are this test's loop, from the very start.
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
    }
};

TEST_F(Endurance, LaDemonstrationJoueCinquantePartiesSansQueLaMemoireMonte) {
    ASSERT_TRUE(EstDemonstration(Jeu()));
    // The messages are closed as soon as they show; the demonstration has no hall of fame.
    FermeurAutomatique fermeur;
    qApp->installEventFilter(&fermeur);

    constexpr int Parties = 50, Reference = 5;
    // A game is thirteen computer turns, one a tick, and some ticks find nothing to do.
    constexpr int TicsMax = Parties * 40;
    int parties = 0, tics = 0;
    long apresReference = 0, apresDerniere = 0;
    while (parties <= Parties && tics < TicsMax) {
        const TEtatJeu avant = Jeu();
        CadreGeneral->SurveilleMouse();
        ++tics;
        if (Jeu().NumTour >= avant.NumTour)
            continue;
        // A new sheet: the last one was a whole game, and TOP kept the better of the two.
        // The very first sheet of an empty directory is the finished one of the default file.
        if (avant.NumTour != 14) {
            ADD_FAILURE() << "a new sheet in round " << avant.NumTour;
            break;
        }
        if (parties > 0) {
            const std::size_t meilleure = avant.Totaux[2] < avant.Totaux[1] ? 1 : 2;
            for (std::size_t l = 1; l <= LigneBonus; ++l)
                ASSERT_EQ(Jeu().Scores[l][2], avant.Scores[l][meilleure]) << "game " << parties;
            for (std::size_t l = 1; l <= 13; ++l)
                ASSERT_NE(avant.Scores[l][1], CaseVide) << "game " << parties << ", row " << l;
            // The computer's pointer really moved through that game.
            EXPECT_FALSE(souris.trajet.empty()) << "game " << parties;
        }
        // What the fakes record would grow with the games; the game's own memory must not.
        std::vector<QPoint>().swap(souris.trajet);
        std::vector<AudioFactice::Appel>().swap(audio.appels);
        if (parties == Reference)
            apresReference = MemoireResidente();
        if (parties == Parties)
            apresDerniere = MemoireResidente();
        ++parties;
    }
    qApp->removeEventFilter(&fermeur);
    // `parties` counts the first sheet too.
    ASSERT_EQ(parties - 1, Parties) << "ticks: " << tics;
    EXPECT_EQ(fermeur.palmares, 0);
    EXPECT_EQ(Jeu().Joueurs[1], "YAM");
    EXPECT_EQ(Jeu().Joueurs[2], "TOP");
    ASSERT_GT(apresReference, 0);
    ASSERT_GT(apresDerniere, 0);
    std::cout << "resident memory after game " << Reference << ": " << apresReference
              << " kB, after game " << Parties << ": " << apresDerniere << " kB\n";
#ifndef IVOLANE_ASAN
    EXPECT_LE(apresDerniere, apresReference + apresReference / 20);
#else
    // AddressSanitizer holds freed blocks back in its quarantine (up to 256 MB) so as to catch
    // their later use: resident memory grows with what is freed, not with what is kept. Its
    // leak check at exit says what the game would really keep.
#endif
}

} // namespace
