// The main window played by keys alone: the focus, a whole turn, the buttons' keys, and the keys
// during a throw and a computer turn.
#include "Banc.h"
#include "Clavier.h"
#include "EtatSurMesure.h"
#include "FichierEtat.h"
#include "General.h"
#include "Horloge.h"
#include "Pompe.h"
#include "Regles.h"
#include "Souris.h"
#include "Tstade.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Lets no time pass; `pendant` runs inside each wait.
struct HorlogePendant final : IHorloge {
    double Maintenant() override { return temps; }
    void Attendre(double ms) override {
        temps += ms > 0 ? ms : 0;
        if (pendant)
            pendant(ms);
    }
    double temps = 0;
    std::function<void(double)> pendant;
};

// Every dialog that shows is noted by its class and closed at once, as Escape closes it.
struct DialoguesFermes : QObject {
    std::vector<std::string> vus;
    bool eventFilter(QObject *o, QEvent *e) override {
        auto *d = qobject_cast<QDialog *>(o);
        if (e->type() == QEvent::Show && d) {
            vus.emplace_back(d->metaObject()->className());
            QTimer::singleShot(0, d, [d] { d->reject(); });
        }
        return false;
    }
};

class Clavier : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        ChoisirHorloge(&montre);
    }
    void Demarre(const std::string &fichier) {
        std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                      std::ios::binary)
            << fichier;
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        QApplication::setActiveWindow(f);
        TraiteMessages();
        qApp->installEventFilter(&dialogues);
    }
    void TearDown() override {
        qApp->removeEventFilter(&dialogues);
        Banc::TearDown();
    }
    // A key pressed and let go where the main window keeps its focus, as the desktop sends it
    // once the window is active again.
    void Touche(int cle, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &texte = {}) {
        QWidget *cible = f->focusWidget() ? f->focusWidget() : f;
        QKeyEvent appui(QEvent::KeyPress, cle, mods, texte);
        QKeyEvent lache(QEvent::KeyRelease, cle, mods, texte);
        QApplication::sendEvent(cible, &appui);
        QApplication::sendEvent(cible, &lache);
    }
    // A key, then the heartbeat's tick that plays what it kept.
    void ToucheEtTic(int cle, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Touche(cle, mods);
        f->SurveilleMouse();
    }
    DialoguesFermes dialogues;
    HorlogePendant montre;
};

// Alice and Bob, persons both, Alice to throw first.
std::string AliceEtBob() {
    return EtatSurMesure().Engages("Alice,Bob, ").Fin("111110000000031151").Octets();
}

} // namespace

// Tab walks the game in its order, each stop holding Qt's focus where it is drawn: the cup and
// the buttons their own, the dice and the cells the surface's, with the frame around them.
TEST_F(Clavier, TabParcourtLeJeuDansSonOrdre) {
    ASSERT_NO_FATAL_FAILURE(Demarre(AliceEtBob()));
    // Before the first throw the mat holds no die to rest on.
    EXPECT_EQ(OrdreFocus(Jeu()).size(), 1u + 13 + 5);
    Touche(Qt::Key_R);
    const std::vector<TCible> ordre = OrdreFocus(Jeu());
    ASSERT_EQ(ordre.size(), 1u + 5 + 13 + 5);
    for (std::size_t k = 1; k <= ordre.size(); ++k) {
        Touche(Qt::Key_Tab);
        const TCible c = ordre[k % ordre.size()];
        ASSERT_EQ(f->Focus(), c) << k;
        switch (c.Genre) {
        case TGenreCible::Gobelet:
            EXPECT_EQ(QApplication::focusWidget(), f->PixigneOK);
            break;
        case TGenreCible::Bouton:
            EXPECT_NE(QApplication::focusWidget(), f->Surface);
            EXPECT_NE(QApplication::focusWidget(), f->PixigneOK);
            break;
        case TGenreCible::De:
        case TGenreCible::Case: {
            EXPECT_EQ(QApplication::focusWidget(), f->Surface);
            const auto r = CadreDeLaCible(Jeu(), c);
            ASSERT_TRUE(r);
            EXPECT_EQ(f->Surface->CadreFocus(),
                      QRect(r->Gauche, r->Haut, r->Droite - r->Gauche, r->Bas - r->Haut));
            EXPECT_TRUE(f->Surface->CadreFocusVisible());
            break;
        }
        }
    }
    Touche(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f->Focus(), FocusBouton(TBouton::APropos));
    // A mouse press puts the frame away; the next key brings it back.
    Touche(Qt::Key_Down);
    ASSERT_TRUE(f->Surface->CadreFocusVisible());
    CliqueEn(f->Surface, QPointF(500, 10));
    EXPECT_FALSE(f->Surface->CadreFocusVisible());
    souris.OublieAppuis();
    Touche(Qt::Key_Down);
    EXPECT_TRUE(f->Surface->CadreFocusVisible());
}

// A whole turn by keys: R throws, the digits keep dice and put them back, Ctrl+R throws again,
// the arrows reach a free cell and Enter scores it; the turn passes to Bob.
TEST_F(Clavier, UnTourEntierAuClavier) {
    ASSERT_NO_FATAL_FAILURE(Demarre(AliceEtBob()));
    ASSERT_EQ(Jeu().JoueurCourant, 1);
    Touche(Qt::Key_R);
    ASSERT_EQ(Jeu().NumLancer, DeuxiemeLancer);

    ToucheEtTic(Qt::Key_1);
    EXPECT_TRUE(DeEcarte(Jeu(), 1));
    // A French keyboard's top row: the key of 1 without Shift is &.
    ToucheEtTic(Qt::Key_Ampersand);
    EXPECT_FALSE(DeEcarte(Jeu(), 1));
    ToucheEtTic(Qt::Key_3);
    ToucheEtTic(Qt::Key_5, Qt::KeypadModifier);
    EXPECT_TRUE(DeEcarte(Jeu(), 3));
    EXPECT_TRUE(DeEcarte(Jeu(), 5));
    const int face3 = Jeu().Des[3].Valeur, face5 = Jeu().Des[5].Valeur;

    Touche(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(Jeu().NumLancer, TroisiemeLancer);
    // The dice set aside stayed as they were.
    EXPECT_EQ(Jeu().Des[3].Valeur, face3);
    EXPECT_EQ(Jeu().Des[5].Valeur, face5);

    // Down enters the free cells at the top; twice more reaches the Trois row.
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    ASSERT_EQ(f->Focus(), FocusCase(3));
    const TEtatJeu avant = Jeu();
    ToucheEtTic(Qt::Key_Return);
    EXPECT_EQ(Jeu().Scores[3][1], 3 * NombreDeFace(avant, 3));
    EXPECT_EQ(Jeu().JoueurCourant, 2);
    // The focus stays on the row, now Bob's free cell.
    EXPECT_EQ(f->Focus(), FocusCase(3));
    EXPECT_TRUE(dialogues.vus.empty());
}

// F1, Ctrl+Q and the preferences key open what their buttons open; Ctrl+Q saves as the quit
// button does, before asking.
TEST_F(Clavier, LesTouchesDesBoutons) {
    ASSERT_NO_FATAL_FAILURE(Demarre(AliceEtBob()));
    Touche(Qt::Key_F1);
    Touche(Qt::Key_Comma, Qt::ControlModifier);
    std::filesystem::remove(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM");
    Touche(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogues.vus,
              (std::vector<std::string>{"TOKBottomDlgAide", "TOKBottomDlgParam", "TQuitterBox"}));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM"));
    EXPECT_FALSE(Fermeture());
}

// Keys during a person's throw are dropped with the clicks made then; a key held down repeats
// no move.
TEST_F(Clavier, PendantLeJetLesTouchesNeComptentPas) {
    ASSERT_NO_FATAL_FAILURE(Demarre(AliceEtBob()));
    bool tapees = false;
    montre.pendant = [&](double) {
        if (tapees || !Jeu().DesEnMouvement)
            return;
        tapees = true;
        Touche(Qt::Key_2);
        Touche(Qt::Key_R);
    };
    Touche(Qt::Key_R);
    montre.pendant = nullptr;
    ASSERT_TRUE(tapees);
    EXPECT_EQ(Jeu().NumLancer, DeuxiemeLancer);
    f->SurveilleMouse();
    EXPECT_FALSE(DeEcarte(Jeu(), 2));

    QKeyEvent repete(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f, &repete);
    f->SurveilleMouse();
    EXPECT_FALSE(DeEcarte(Jeu(), 2));
}
