// TCadreGeneral: the main window: it owns the game it shows, wires presses to moves, and waits.
#pragma once

#include "AccesJeu.h"
#include "Boutons.h"
#include "Clavier.h"
#include "Coups.h"
#include "Disposition.h"
#include "Etat.h"
#include "PiloteOrdi.h"
#include "Pixigne.h"
#include "PointeurOrdi.h"
#include "SourisDepart.h"
#include "Toile.h"
#include "Tstade.h"
#include "VueFeuille.h"
#include "VueTapis.h"

#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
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

// The one window of the game. Its client area, 528 x 339 and fixed, is a drawing surface painted
// by hand, under six picture buttons. It owns the game's state; the sheet (TVueFeuille), the mat
// and tray (TVueTapis) draw it, the computer's pointer (TPointeurOrdi) and its driver
// (TPiloteOrdi) play its turns. A press becomes a move (Coups.h) that the engine plays; the window
// draws what the engine says. Clicks on the sheet, the mat and the tray are not events: the 50 ms
// timer polls the left button and the pointer, and a press made between two ticks is kept with
// its point until the next tick acts on it. Every handler stops that timer while it works and
// leaves it as it found it, so no tick runs behind a window it opened nor inside another tick.
// During a throw the parameters and quit buttons wait for its end (SuiteAppui). While nothing can
// happen (no press kept, the button up, no computer turn due) the timer sleeps; a press wakes it,
// and so does Reveille. The pointer is measured in window coordinates: from the outer corner of a
// frame of 3 pixels with a 23-pixel caption, whatever frame the desktop really draws.
class TCadreGeneral : public QWidget, private IMainOrdi {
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

    // The game on show.
    TEtatJeu &Jeu() { return jeu_; }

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

    // The heartbeat's tick.
    void SurveilleMouse();
    // To call whenever the game's state may have made a computer turn due (the turn
    // passed on, a new game, a throw ended, a column handed back to the computer): a
    // sleeping heartbeat ticks again and plays it. While a handler or a tick has the
    // timer off it does nothing: their end starts the timer, and the tick looks then.
    void Reveille();

    // The six buttons' handlers.
    void Test_si_lance();
    void AproposLogo();
    void AfficheAide();
    void QuitterYams();
    void AproposCV();
    void param();

    // Plays a move as a person's press does, and draws what it did.
    void Joue(const TCoup &coup);
    // A key the game knows, as the keyboard gives it: the focus moved, a button's move played at
    // once as its click is, the moves on the dice and the sheet kept for the heartbeat as a
    // click on them is. `n` is a digit's value.
    void Touche(TTouche t, int n = 0);
    // Where the keyboard's focus rests, kept where it can be as the game goes on.
    TCible Focus() const { return focus_; }
    // The pointer, in window coordinates; while a tick acts on a kept press, the point of that
    // press. LitSouris reads it again, PointLu gives the last read.
    TPointFenetre LitSouris();
    TPointFenetre PointLu() const { return pointLu_; }
    void OubliePointLu() { pointLu_ = {-1, -1}; }
    void PlaceSouris(int x, int y) { sourisDepart_.Place(x, y); }
    void Delai(double ms) override;

    // The surface, in client coordinates, and what draws on it.
    TToile &Canvas() { return Surface->Canvas(); }
    TVueFeuille &VueFeuille() { return *feuille_; }
    TVueTapis &VueTapis() { return *tapis_; }
    TPiloteOrdi &PiloteOrdi() { return pilote_; }
    // The surface as a screen reader sees it.
    TAccesJeu &Acces() { return *acces_; }

    // The engine's step and its drawing: a blank sheet for the roster, a new sheet (the record
    // column drawn when kept), a column's scores and totals, the faces for the current player.
    void Tableau(bool Redessine);
    void InitTableau(bool Redessine);
    void Rempli_Tableau(int Joueur);
    void PlaceVisage();
    // The whole window drawn again from the state: the sheet, its columns with their totals made
    // up to date, the dice, the faces.
    void Redessine();

    // The turn's flow: the throw, the row under the pointer scored, a step of the computer's.
    void Lance();
    void Affiche_Score();
    void Ordinateur() { pilote_.Ordinateur(); }
    // The ranking and the hall of fame at the end of a game.
    void Resultats();

  protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool suivant) override;
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

  private:
    void FormCreate();
    void Init();
    // What the computer's hand does (IMainOrdi).
    void CliqueGobelet() override;
    void JoueSousPointeur(TGenreCoup genre) override;
    void DemandeRemplacement() override;
    void ColonneRendue() override;
    void Restaure() override;
    bool AppuiDePersonne() override;
    // A key came: the focus frames show, until a mouse press.
    void ClavierEnUsage();
    // The focus put on `f`: its button's, or the surface's with its frame there.
    void MontreFocus(TCible f);
    // The focus follows the game: a die moved, a cell scored, the turn passed. Nothing to do while
    // the keyboard has not been used.
    void SuitFocus();
    // The oldest key's move kept for the heartbeat, taken.
    std::optional<TCoup> PrendTouche();
    // Lance without its guard: the throw itself, from the new sheet to the faces redrawn.
    void DerouleLancer();
    // The dice rolling to their places, frame by frame.
    void RouleDes();
    // A die set aside or put back, or a row scored, as the engine says, and shown.
    void JoueDe(const TCoup &coup);
    void MarqueRangee(int ligne);
    // Loads the sound players in the background when a sound may soon be asked for.
    void PrepareSon();
    // What a tick does once it is sure to be the only one: the computer's turn when it is due,
    // then the press kept or the button held.
    void Tic();
    // A press on a button during a throw: acts now, waits for the throw's end, or nothing.
    bool AppuiAccepte(TBouton b);
    // The presses the throw held, in the order they came, once it is counted.
    void JoueAppuisDifferes();
    // The parameters dialog asked for a new game: a blank sheet, the dice gathered.
    void NouvellePartieDemandee();

    TEtatJeu jeu_;
    std::vector<TBouton> appuisDifferes_;
    std::deque<TCoup> touches_; // the keys' moves on the dice and the sheet, for the heartbeat
    TCible focus_ = FocusGobelet();
    int topsEnCours_ = 0; // ticks running: never more than one

    TOKBottomDlgParam *dlgParam_ = nullptr;
    TOKBottomDlgLogo *dlgLogo_ = nullptr;
    TOKBottomDlgAide *dlgAide_ = nullptr;
    TInfobox *infobox_ = nullptr;
    TPalmares *palmares_ = nullptr;
    TQuitterBox *quitterBox_ = nullptr;
    Tbruitage *bruitage_ = nullptr;
    TQuitterBox1 *quitterBox1_ = nullptr;

    bool cadrePlace_ = false;       // placed again once the desktop's frame was known
    std::optional<QPoint> appuiLu_; // the kept press a tick is acting on, screen point
    TPointFenetre pointLu_;
    std::unique_ptr<TVueFeuille> feuille_;
    std::unique_ptr<TVueTapis> tapis_;
    TAccesJeu *acces_ = nullptr; // the surface's child
    TSourisDepart sourisDepart_{*this};
    TPointeurOrdi pointeurOrdi_{*this, [this] { return jeu_.JeuAuto; }};
    TPiloteOrdi pilote_{jeu_, pointeurOrdi_, *this};
};

// The program entry's work, apart from the application object: the main window, which owns
// every other. Nothing (and no window left) when the state file could not be created; the exit
// code is then CodeSortie().
std::unique_ptr<TCadreGeneral> CreeFenetres();
