// The window cases' bench: their own directory, a zero state, the fake pointer, the test clock.
#pragma once

#include "Etat.h"
#include "General.h"
#include "Horloge.h"
#include "Pompe.h"
#include "Souris.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each case plays in a directory of its own with the fake pointer and the test clock, and
// starts from a zero state, as the program does. A derived bench adds what its cases need
// once this SetUp has passed, and leaves the windows to this TearDown.
class Banc : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        Jeu = TEtatJeu{};
        AnnuleFermeture();
        ChoisirSouris(&souris);
        ChoisirHorloge(&horloge);
    }
    void TearDown() override {
        DetruitFenetres();
        ChoisirSouris(nullptr);
        ChoisirHorloge(nullptr);
        AnnuleFermeture();
        QDir::setCurrent(ancien);
    }

    QTemporaryDir dossier;
    QString ancien;
    SourisFactice souris;
    HorlogeTest horloge;
};
