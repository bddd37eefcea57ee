// The heartbeat: presses kept until a tick acts on them where they were made, and its sleep.
#include "Banc.h"
#include "General.h"
#include "Pompe.h"
#include "Souris.h"
#include "Systeme.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

class Pouls : public Banc {
  protected:
    // A person's game, so that no computer turn is due.
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres(Battement::EnMarche));
        Jeu().JoueurCourant = 1;
        Jeu().Joueurs[1] = "Alice";
        Jeu().EtapeOrdi = 1;
        souris.position = Ecran(500, 341); // over the cup, outside every zone of a click
    }

    // A point given in window coordinates, on the screen.
    QPoint Ecran(int x, int y) const {
        return CadreGeneral->mapToGlobal(QPoint(x - BordX, y - BordY));
    }
    // Where the last read of the pointer found it, in window coordinates.
    QPoint Lu() const { return {CadreGeneral->PointLu().X, CadreGeneral->PointLu().Y}; }
    // One tick; the point its pass acted at, or (-1, -1) when it acted nowhere.
    QPoint Top() {
        CadreGeneral->OubliePointLu();
        CadreGeneral->SurveilleMouse();
        return Lu();
    }
    TMinuterie &Minuterie() { return *CadreGeneral->Timer1; }
    void Endort() {
        souris.OublieAppuis();
        souris.gauche = false;
        CadreGeneral->SurveilleMouse();
        ASSERT_TRUE(Minuterie().Endormie());
    }
    // A press of `bouton` at `local` on `w`, as the desktop delivers it, then its release.
    static void Presse(QWidget *w, QPoint local, Qt::MouseButton bouton,
                       QEvent::Type type = QEvent::MouseButtonPress) {
        const QPointF p(local);
        QMouseEvent appui(type, p, w->mapToGlobal(p), bouton, bouton, Qt::NoModifier);
        QMouseEvent lache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), bouton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &lache);
    }
};

const QPoint Rien(-1, -1);

} // namespace

TEST_F(Pouls, UnClicPlusCourtQuUnTopAgitAuProchainTopLaOuIlAEteFait) {
    Endort();
    // Two quick clicks, on the mat then on the sheet, both made and released before a tick.
    souris.NoteAppui(Ecran(400, 100));
    souris.NoteAppui(Ecran(60, 150));
    // Between ticks the pointer is read where it is.
    CadreGeneral->LitSouris();
    EXPECT_EQ(Lu(), QPoint(500, 341));

    EXPECT_EQ(Top(), QPoint(400, 100));
    EXPECT_FALSE(Minuterie().Endormie());
    EXPECT_EQ(Top(), QPoint(60, 150));
    EXPECT_FALSE(souris.AppuisEnAttente());
    EXPECT_TRUE(Minuterie().Endormie());
    EXPECT_TRUE(Minuterie().Enabled());
    // Each click acts once.
    EXPECT_EQ(Top(), Rien);
    CadreGeneral->LitSouris();
    EXPECT_EQ(Lu(), QPoint(500, 341));
}

TEST_F(Pouls, LeBoutonTenuRepeteAChaqueTopLaOuEstLePointeur) {
    Endort();
    souris.gauche = true;
    souris.position = Ecran(400, 100);
    EXPECT_EQ(Top(), QPoint(400, 100));
    EXPECT_FALSE(Minuterie().Endormie());
    souris.position = Ecran(410, 120);
    EXPECT_EQ(Top(), QPoint(410, 120));
    // A press kept meanwhile goes first, at its own point; then the held button again.
    souris.NoteAppui(Ecran(350, 60));
    EXPECT_EQ(Top(), QPoint(350, 60));
    EXPECT_EQ(Top(), QPoint(410, 120));
    EXPECT_FALSE(Minuterie().Endormie());
    souris.gauche = false;
    EXPECT_EQ(Top(), Rien);
    EXPECT_TRUE(Minuterie().Endormie());
}

// The presses the desktop delivers: on the surface they are kept at their point; on a
// picture button they are the button's own and only wake the heartbeat.
TEST_F(Pouls, LesAppuisSurLaSurfaceSontGardesCeuxDesBoutonsNon) {
    Jeu().LancerEnCours = true; // the cup's click, if any, does nothing
    struct Cas {
        const char *nom;
        QWidget *cible;
        QPoint local;
        Qt::MouseButton bouton;
        QEvent::Type type;
        bool garde;
        bool reveille;
    } cas[] = {
        {"gauche sur le tapis",
         CadreGeneral->Surface,
         {397, 77},
         Qt::LeftButton,
         QEvent::MouseButtonPress,
         true,
         true},
        {"second appui d'un double clic",
         CadreGeneral->Surface,
         {57, 127},
         Qt::LeftButton,
         QEvent::MouseButtonDblClick,
         true,
         true},
        {"droit sur le tapis",
         CadreGeneral->Surface,
         {397, 77},
         Qt::RightButton,
         QEvent::MouseButtonPress,
         false,
         false},
        {"gauche sur le gobelet",
         CadreGeneral->PixigneOK,
         {30, 16},
         Qt::LeftButton,
         QEvent::MouseButtonPress,
         false,
         true},
        {"gauche sur l'aide",
         CadreGeneral->PixigneAide,
         {18, 18},
         Qt::LeftButton,
         QEvent::MouseButtonPress,
         false,
         true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Endort();
        // The help's click would open its window: only the press is sent there.
        if (c.cible == CadreGeneral->PixigneAide) {
            const QPointF p(c.local);
            QMouseEvent appui(c.type, p, c.cible->mapToGlobal(p), c.bouton, c.bouton,
                              Qt::NoModifier);
            QApplication::sendEvent(c.cible, &appui);
        } else {
            Presse(c.cible, c.local, c.bouton, c.type);
        }
        EXPECT_EQ(souris.AppuisEnAttente(), c.garde);
        EXPECT_EQ(Minuterie().Endormie(), !c.reveille);
        const QPoint fenetre = CadreGeneral->mapFromGlobal(c.cible->mapToGlobal(c.local));
        EXPECT_EQ(Top(), c.garde ? fenetre + QPoint(3, 23) : Rien);
    }
}

TEST_F(Pouls, LeCoeurDortQuandRienNePeutArriver) {
    struct Cas {
        const char *joueur;
        bool jeuAuto;
        bool gauche;
        bool dort;
    } cas[] = {
        {"Alice", false, false, true}, {"XXX", false, false, true},
        {"Alice", false, true, false}, // a button held down acts at every tick
        {"YAM", false, false, false},  // a computer turn is due
        {"YAM", true, false, true},    // the tick that plays it is running already
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.joueur) + (c.jeuAuto ? " en jeu" : "") +
                     (c.gauche ? " bouton tenu" : ""));
        Jeu().Joueurs[1] = c.joueur;
        Jeu().JeuAuto = c.jeuAuto;
        souris.gauche = c.gauche;
        CadreGeneral->SurveilleMouse();
        EXPECT_EQ(Minuterie().Endormie(), c.dort);
        EXPECT_TRUE(Minuterie().Enabled());
    }
}

TEST_F(Pouls, LesGestionnairesArretentEtRelancentLaMinuterieCommeAvant) {
    // A handler that starts the timer again wakes it; the next tick puts it back to sleep.
    Endort();
    CadreGeneral->AproposCV();
    EXPECT_TRUE(Minuterie().Enabled());
    EXPECT_FALSE(Minuterie().Endormie());
    EXPECT_EQ(Top(), Rien);
    EXPECT_TRUE(Minuterie().Endormie());

    // While a handler has it off, neither a wake nor a press starts a tick behind its back.
    Minuterie().Enabled(false);
    CadreGeneral->Reveille();
    Presse(CadreGeneral->Surface, {397, 77}, Qt::LeftButton);
    EXPECT_FALSE(Minuterie().Enabled());
    EXPECT_FALSE(Minuterie().Endormie());
    // The handler's end starts it, and the press is still there for the tick.
    Minuterie().Enabled(true);
    EXPECT_FALSE(Minuterie().Endormie());
    EXPECT_EQ(Top(), QPoint(400, 100));
}

TEST_F(Pouls, LeTourQuiPasseALOrdinateurReveilleLeCoeur) {
    Endort();
    Jeu().Joueurs[1] = "YAM";
    CadreGeneral->PlaceVisage();
    EXPECT_FALSE(Minuterie().Endormie());
    EXPECT_TRUE(Minuterie().Enabled());
}

// A press made while the computer plays is for its take-over question: once the steps are
// over it is not played as a click. The button still held then acts as ever.
TEST_F(Pouls, UnAppuiFaitPendantQueLOrdinateurJoueNeJoueRienEnsuite) {
    Jeu().EtapeOrdi = 5; // the computer's pointer goes back to the cup
    souris.NoteAppui(Ecran(300, 150));
    EXPECT_NE(Top(), QPoint(300, 150));
    EXPECT_FALSE(souris.AppuisEnAttente());

    Jeu().EtapeOrdi = 1;
    souris.gauche = true;
    souris.position = Ecran(300, 150);
    EXPECT_EQ(Top(), QPoint(300, 150));
}
