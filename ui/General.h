// TCadreGeneral: the main window: start-up, buttons, the 50 ms heartbeat, and the turn's flow.
#pragma once

#include "Boutons.h"
#include "Disposition.h"
#include "Etat.h"
#include "Ordinateur.h"
#include "Pixigne.h"
#include "PointeurOrdi.h"
#include "Toile.h"
#include "Tour.h"
#include "Tstade.h"
#include "VueFeuille.h"
#include "VueTapis.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMinuterie;
class TOKBottomDlgParam;
class TOKBottomDlgLogo;
class TOKBottomDlgAide;
class TInfobox;
class TPalmares;
class TQuitterBox;
class TQuitterBox1;
class Tbruitage;

// The one window of the game. Its client area, 528 x 339 and fixed, is a drawing
// surface painted by hand, under six picture buttons. The sheet (TVueFeuille), the mat and tray
// (TVueTapis) and the computer's pointer (TPointeurOrdi) draw themselves; the window wires them
// to the turn engine (Tour.h) and the computer's steps (Ordinateur.h), and waits. Clicks on the
// sheet, the mat and the tray are not events: the 50 ms timer polls the left button and the
// pointer, and a press made between two ticks is kept with its point until the next tick acts on
// it. Every handler stops that timer while it works and leaves it as it found it, so no tick runs
// behind a window it opened nor inside another tick. During a throw the parameters and quit buttons
// wait for its end (SuiteAppui). While nothing can happen (no press kept, the button up, no
// computer turn due) the timer sleeps; a press wakes it, and so does Reveille. The pointer is
// measured in window coordinates: from the outer corner of a frame of 3 pixels with a 23-pixel
// caption, whatever frame the desktop really draws.
class TCadreGeneral : public QWidget {
    Q_OBJECT
  public:
    explicit TCadreGeneral(QWidget *parent = nullptr);
    ~TCadreGeneral() override;

    TPixigne *PixigneLogo = nullptr;
    TPixigne *PixigneAide = nullptr;
    TPixigne *PixigneQuitter = nullptr;
    TPixigne *PixigneOutils = nullptr;
    TPixigne *PixigneCorvane = nullptr;
    TPixigne *PixigneOK = nullptr;
    TMinuterie *Timer1 = nullptr;
    Tmonimage *Surface = nullptr;

    void FormCreate();
    void Init();
    void SurveilleMouse();

    // The windows it opens and the sound form, its own: each is made at its first use.
    TOKBottomDlgParam *OKBottomDlgParam();
    TOKBottomDlgLogo *OKBottomDlgLogo();
    TOKBottomDlgAide *OKBottomDlgAide();
    TInfobox *Infobox();
    TPalmares *Palmares();
    TQuitterBox *QuitterBox();
    Tbruitage *Bruitage();
    TQuitterBox1 *QuitterBox1();
    // Shows the text in the message window and returns once the player has closed it. The
    // window keeps the last text afterwards.
    void AfficheMessage(const QString &texte);

    // To call whenever the game's state may have made a computer turn due (the turn
    // passed on, a new game, a throw ended, a column handed back to the computer): a
    // sleeping heartbeat ticks again and plays it. While a handler or a tick has the
    // timer off it does nothing: their end starts the timer, and the tick looks then.
    void Reveille();
    void Test_si_lance();
    void AproposLogo();
    void AfficheAide();
    void QuitterYams();
    void AproposCV();
    void param();
    // Waits while handling messages (AttendMessages).
    void Delai(double ms);

    // The pointer, in window coordinates. LitSouris refreshes Jeu.SourisX and SourisY;
    // while a tick acts on a kept press, it gives the point of that press.
    void LitSouris();
    void PlaceSouris(int x, int y);
    bool BoutonGaucheEnfonce() const;
    // Jeu.Joueurs[Jeu.JoueurCourant] is exactly this name.
    static bool JoueurCourantEst(std::string_view nom) { return ::JoueurCourantEst(Jeu, nom); }

    // The surface, in client coordinates, and what draws on it.
    TToile &Canvas() { return Surface->Canvas(); }
    TVueFeuille &VueFeuille() { return *feuille_; }
    TVueTapis &VueTapis() { return *tapis_; }

    // The turn's flow: the throw, a die set aside or put back where the pointer is, the cell
    // under the pointer scored, a step of the computer's turn.
    void Lance();
    void Efface();
    void Repose();
    void Affiche_Score();
    void Ordinateur();
    // The ranking and the hall of fame at the end of a game.
    void Resultats();
    // The computer's glide to a target in window coordinates, watching for a take-over, and
    // its moves of the dice until they lie where its wishes want them.
    void Deplace_Mouse(std::int32_t X, std::int32_t Y);
    void Mouvement();

  protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

  private:
    // The start-up pointer, placed once the window is on screen.
    void PoseSourisDeDepart();
    // Lance without its guard: the throw itself, from the new sheet to the faces redrawn.
    void DerouleLancer();
    // Loads the sound players in the background when a sound may soon be asked for.
    void PrepareSon();
    // What a tick does once it is sure to be the only one: the computer's turn when it is due,
    // then the press kept or the button held.
    void Tic();
    // A press on a button during a throw: acts now, waits for the throw's end, or nothing.
    bool AppuiAccepte(TBouton b);
    // The presses the throw held, in the order they came, once it is counted.
    void JoueAppuisDifferes();
    std::vector<TBouton> appuisDifferes_;
    int topsEnCours_ = 0; // ticks running: never more than one

    TOKBottomDlgParam *dlgParam_ = nullptr;
    TOKBottomDlgLogo *dlgLogo_ = nullptr;
    TOKBottomDlgAide *dlgAide_ = nullptr;
    TInfobox *infobox_ = nullptr;
    TPalmares *palmares_ = nullptr;
    TQuitterBox *quitterBox_ = nullptr;
    Tbruitage *bruitage_ = nullptr;
    TQuitterBox1 *quitterBox1_ = nullptr;

    bool sourisAPlacer_ = false;
    bool suitLeCadre_ = false;      // the start-up pointer follows the window's moves
    bool cadrePlace_ = false;       // placed again once the desktop's frame was known
    QPoint sourisDemandee_;         // client coordinates
    QPoint sourisPosee_;            // where the start-up placement put it on the screen
    std::optional<QPoint> appuiLu_; // the kept press a tick is acting on, screen point

    // A die set aside or put back where the pointer is, as the engine's gesture says, and shown.
    void GesteSurDe(TGesteDe (*geste)(TEtatJeu &, std::int32_t, std::int32_t),
                    void (TVueTapis::*montre)(const TDeSurTapis &));
    // A person pressed during the computer's glide: asks whether they take its column over.
    void DemandeRemplacement();
    // The parameters dialog asked for a new game: a blank sheet, the dice gathered.
    void NouvellePartieDemandee();
    std::unique_ptr<TVueFeuille> feuille_;
    std::unique_ptr<TVueTapis> tapis_;
    TPointeurOrdi pointeurOrdi_{*this};
    // A turn that keeps missing its targets ends instead of running for ever.
    TVeilleOrdi veilleOrdi_;
};

// The program entry's work, apart from the application object: the main window, which owns
// every other. Nothing (and no window left) when the state file could not be created; the exit
// code is then CodeSortie().
std::unique_ptr<TCadreGeneral> CreeFenetres();
