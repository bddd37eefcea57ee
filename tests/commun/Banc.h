// The window cases' bench: own directory, zero state, fake pointer, test clock, recording audio.
#pragma once

#include "Etat.h"
#include "Factices.h"
#include "General.h"
#include "Gestes.h"
#include "Hasard.h"
#include "Pompe.h"
#include "Tapis.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Each case plays in a directory of its own with the fake pointer and the test clock, and
// starts from a zero state, as the program does. A derived bench adds what its cases need
// once this SetUp has passed (a random source of its own, say), and leaves the windows, the
// random source and the clock to this TearDown.
class Banc : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        AnnuleFermeture();
        ChoisirSouris(&souris);
        ChoisirHorloge(&horloge);
        ChoisirAudio(&audio);
    }
    void TearDown() override {
        DetruitFenetres();
        ChoisirSouris(nullptr);
        ChoisirHorloge(nullptr);
        ChoisirAudio(nullptr);
        ChoisirHasard(nullptr);
        AnnuleFermeture();
        QDir::setCurrent(ancien);
    }

    // OuvreFenetresDuJeu, the bench owning the windows. Call it under ASSERT_NO_FATAL_FAILURE.
    void OuvreFenetres(Battement pouls = Battement::Arrete) {
        Garde(OuvreFenetresDuJeu(pouls));
        ASSERT_NE(f, nullptr);
    }
    // The program's windows, started and ended as the program does; the bench owns them.
    bool CreeFenetres() {
        Garde(::CreeFenetres());
        return f != nullptr;
    }
    void DetruitFenetres() { Garde(nullptr); }
    // The game the main window shows.
    TEtatJeu &Jeu() const { return f->Jeu(); }
    // The dice gathered on the mat, none in the tray, as a scored turn leaves them, and drawn.
    void RangeLesDes() const {
        RangeDes(Jeu());
        Jeu().DeDeCote.remplir(0);
        f->VueTapis().Range_des();
    }

    QTemporaryDir dossier;
    QString ancien;
    SourisFactice souris;
    HorlogeTest horloge;
    // No window case reaches a sound card; one that wants to hear puts a SortieDisque in place.
    AudioFactice audio;
    // The main window while it lives, and through it every other window (two names, as the
    // cases came to call it).
    TCadreGeneral *CadreGeneral = nullptr;
    TCadreGeneral *f = nullptr;

  private:
    void Garde(std::unique_ptr<TCadreGeneral> cadre) {
        CadreGeneral = f = nullptr;
        cadre_ = std::move(cadre);
        CadreGeneral = f = cadre_.get();
    }
    std::unique_ptr<TCadreGeneral> cadre_;
};
