// The window cases' bench: own directory, zero state, fake pointer, test clock, recording audio.
#pragma once

#include "Audio.h"
#include "Etat.h"
#include "General.h"
#include "Horloge.h"
#include "Info.h"
#include "Pompe.h"
#include "Resultat.h"
#include "Souris.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
        ChoisirAudio(&audio);
    }
    void TearDown() override {
        DetruitFenetres();
        ChoisirSouris(nullptr);
        ChoisirHorloge(nullptr);
        ChoisirAudio(nullptr);
        ChoisirToursDeMessages(0);
        AnnuleFermeture();
        QDir::setCurrent(ancien);
    }

    // The program's windows, started and ended as the program does; the bench owns them.
    bool CreeFenetres() {
        cadre_ = ::CreeFenetres();
        CadreGeneral = cadre_.get();
        return CadreGeneral != nullptr;
    }
    void DetruitFenetres() {
        CadreGeneral = nullptr;
        cadre_.reset();
    }
    // The main window while it lives, and through it every other window.
    TCadreGeneral *CadreGeneral = nullptr;

    QTemporaryDir dossier;
    QString ancien;
    SourisFactice souris;
    HorlogeTest horloge;
    // No window case reaches a sound card; one that wants to hear puts a SortieDisque in place.
    AudioFactice audio;

  private:
    std::unique_ptr<TCadreGeneral> cadre_;
};

// A left click at a point of a widget, as the desktop sends it.
inline void CliqueEn(QWidget *w, QPointF p) {
    QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent lache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &lache);
}

// A left click in the middle of a button.
inline void CliqueAuMilieu(QWidget *b) {
    CliqueEn(b, QPointF(b->width() / 2.0, b->height() / 2.0));
}

// Closes every message and the hall of fame as soon as they show, for the cases that let the
// computer play whole games; counts the halls of fame and runs `auPalmares` as each one shows.
struct FermeurAutomatique : QObject {
    int palmares = 0;
    std::function<void()> auPalmares;
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Show)
            return false;
        if (auto *message = qobject_cast<TInfobox *>(o))
            QTimer::singleShot(0, message, [message] { message->Sortie(); });
        if (auto *p = qobject_cast<TPalmares *>(o)) {
            ++palmares;
            if (auPalmares)
                auPalmares();
            QTimer::singleShot(0, p, [p] { p->Pixigne1->OnClick(); });
        }
        return false;
    }
};
