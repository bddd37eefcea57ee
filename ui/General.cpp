// TCadreGeneral: the main window: it owns the game it shows, wires presses to moves, and waits.
#include "General.h"
#include "Aide.h"
#include "Apropos.h"
#include "Bruits.h"
#include "Couleurs.h"
#include "Ecrans.h"
#include "Engages.h"
#include "FichierEtat.h"
#include "Hasard.h"
#include "Info.h"
#include "Lancer.h"
#include "Outils.h"
#include "Palmares.h"
#include "Placement.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Resultat.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Systeme.h"
#include "Textes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// The six picture buttons: the button, its place, its pictures' name, its hint, its handler and
// where the window keeps it.
struct TActionBouton {
    TBouton Bouton;
    int X, Y;
    const char *Image;
    const char *Bulle;
    void (TCadreGeneral::*Action)();
    TPixigne *TCadreGeneral::*Pixigne;
};
constexpr std::array<TActionBouton, 6> ActionsBoutons{{
    {TBouton::APropos, XLogo, YBoutons, "logo",
     QT_TRANSLATE_NOOP("TCadreGeneral", "A propos d'Ivolane 2010"), &TCadreGeneral::AproposLogo,
     &TCadreGeneral::PixigneLogo},
    {TBouton::Aide, XAide, YBoutons, "aide", QT_TRANSLATE_NOOP("TCadreGeneral", "L'aide"),
     &TCadreGeneral::AfficheAide, &TCadreGeneral::PixigneAide},
    {TBouton::Quitter, XQuitter, YBoutons, "quitter", QT_TRANSLATE_NOOP("TCadreGeneral", "Quitter"),
     &TCadreGeneral::QuitterYams, &TCadreGeneral::PixigneQuitter},
    {TBouton::Parametres, XOutils, YBoutons, "outils",
     QT_TRANSLATE_NOOP("TCadreGeneral", "Les paramètres"), &TCadreGeneral::param,
     &TCadreGeneral::PixigneOutils},
    {TBouton::Corvane, XCorvane, YBoutons, "corvane",
     QT_TRANSLATE_NOOP("TCadreGeneral", "A propos de Corvane système"), &TCadreGeneral::AproposCV,
     &TCadreGeneral::PixigneCorvane},
    {TBouton::Gobelet, XGobelet, YGobelet, "ok",
     QT_TRANSLATE_NOOP("TCadreGeneral", "Valide le coup"), &TCadreGeneral::Test_si_lance,
     &TCadreGeneral::PixigneOK},
}};

} // namespace

TCadreGeneral::TCadreGeneral(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Ivolane 2010"));
    setWindowIcon(QIcon(QPixmap::fromImage(ImageRessource(QStringLiteral("ivolane")))));
    setFixedSize(LargeurFenetre, HauteurFenetre);
    // Whole on a screen: its usual place, unless the screen is too small there.
    move(PlaceSurLesEcrans(QRect(QPoint(XFenetreHabituel, YFenetreHabituel), size())));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VertTapis);
    setPalette(pal);
    setFont(PolicePoints(QStringLiteral("MS Sans Serif"), 8));

    for (const TActionBouton &a : ActionsBoutons) {
        auto *b = new TPixigne(this);
        b->Place(a.X, a.Y, ImageRessource(QStringLiteral("%1_repos").arg(QLatin1String(a.Image))),
                 ImageRessource(QStringLiteral("%1_enfonce").arg(QLatin1String(a.Image))),
                 QCoreApplication::translate("TCadreGeneral", a.Bulle), false);
        b->OnClick = [this, action = a.Action] { (this->*action)(); };
        this->*a.Pixigne = b;
    }
    // Its hint says what it does to a person who sees it; a screen reader names the thing.
    PixigneOK->setAccessibleName(QCoreApplication::translate("TCadreGeneral", "Gobelet"));
    PixigneOK->setAccessibleDescription(
        QCoreApplication::translate("TCadreGeneral", "Lance les dés"));

    Timer1 = new TMinuterie(
        50, [this] { SurveilleMouse(); }, this);
    FormCreate();
    // A press on the surface is a click on the game, kept for the next tick. A press on a
    // button is the button's own, but held down it counts at every tick as ever: it wakes
    // the heartbeat too.
    // A press may be a throw's, whose sound should not wait for the players to load.
    const auto reveil = [this] {
        PrepareSon();
        Reveille();
    };
    GuetteAppuis(this, true, reveil);
    GuetteAppuis(Surface, true, reveil);
    for (const TActionBouton &a : ActionsBoutons)
        GuetteAppuis(this->*a.Pixigne, false, reveil);
    // Before any key, the focus rests on the cup, unseen: Space or Enter throws.
    PixigneOK->setFocus();
    if (!Fermeture())
        Timer1->Enabled(true);
}
// The windows it opens go with it, as its children.
TCadreGeneral::~TCadreGeneral() = default;

namespace {
// The window a pointer holds, made on the first call.
template <class TFenetre, class... Args>
TFenetre *ALaPremiereDemande(TFenetre *&fenetre, QWidget *parent, Args &...args) {
    if (!fenetre)
        fenetre = new TFenetre(parent, args...);
    return fenetre;
}
} // namespace

TOKBottomDlgParam *TCadreGeneral::OKBottomDlgParam() {
    return ALaPremiereDemande(dlgParam_, this, jeu_);
}
TOKBottomDlgLogo *TCadreGeneral::OKBottomDlgLogo() { return ALaPremiereDemande(dlgLogo_, this); }
TOKBottomDlgAide *TCadreGeneral::OKBottomDlgAide() { return ALaPremiereDemande(dlgAide_, this); }
TInfobox *TCadreGeneral::Infobox() { return ALaPremiereDemande(infobox_, this); }
TPalmares *TCadreGeneral::Palmares() { return ALaPremiereDemande(palmares_, this, jeu_); }
TQuitterBox *TCadreGeneral::QuitterBox() { return ALaPremiereDemande(quitterBox_, this); }
Tbruitage *TCadreGeneral::Bruitage() {
    return ALaPremiereDemande(bruitage_, this, jeu_.MusiqueArretee);
}
TQuitterBox1 *TCadreGeneral::QuitterBox1() { return ALaPremiereDemande(quitterBox1_, this); }

void TCadreGeneral::AfficheMessage(const QString &texte) {
    if (Fermeture())
        return;
    TInfobox *boite = Infobox();
    boite->infotexte->setText(texte);
    boite->infotexte->adjustSize();
    boite->exec();
}

void TCadreGeneral::FormCreate() {
    PauseBulle(3000);
    Surface = new Tmonimage(this, LargeurFenetre, HauteurFenetre);
    TToile &toile = Surface->Canvas();
    toile.Crayon = QColor(0, 128, 0);
    toile.Pinceau = VertTapis;
    toile.Rectangle(0, 0, LargeurFenetre, HauteurFenetre);
    feuille_ = std::make_unique<TVueFeuille>(toile, jeu_);
    tapis_ = std::make_unique<TVueTapis>(toile, jeu_);
    acces_ = new TAccesJeu(*Surface, jeu_, [this](const TCoup &coup) { Joue(coup); });
    for (const TActionBouton &a : ActionsBoutons)
        if (a.Bouton != TBouton::Gobelet)
            (this->*a.Pixigne)->ShowHint = true;
    Init();
}

void TCadreGeneral::Init() {
    InitialiseDemarrage(jeu_);
    const TResultatEtat resultat = LireEtat(jeu_);
    if (!resultat) {
        // A saved game that cannot be read is kept, and without a file nothing could be
        // saved: either way the game says why and does not start.
        AfficheErreurFatale(MessageDemarrage(resultat));
        Terminer(1);
        return;
    }
    // A damaged file: the game goes on from what it could read, its copy kept aside.
    if (resultat.Abime) {
        std::fprintf(stderr, "%s\n", MessageEtatAbime(resultat).c_str());
        std::fflush(stderr);
    }
    setWindowTitle(QStringLiteral("Ivolane 2010"));
    PrepareReprise(jeu_, Hasard());
    Redessine();
    PlaceSouris(XSourisDepart, YSourisDepart);
    TToile &toile = Canvas();
    toile.Crayon = Qt::blue;
    toile.Pinceau = Qt::white;
    toile.Rectangle(0, HautLigneBoutons, DroiteLigneBoutons, BasLigneBoutons);
    toile.Crayon = QColor(0, 128, 0);
}

void TCadreGeneral::Redessine() {
    feuille_->DessineFeuille(false);
    for (int j = 1; j <= jeu_.NbJoueurs && j <= MaxJoueurs; ++j)
        Rempli_Tableau(j);
    tapis_->EffaceTapis();
    tapis_->Videbac();
    tapis_->Place_des();
    tapis_->MontreDesDeCote();
    PlaceVisage();
}

void TCadreGeneral::Tableau(bool Redessine) {
    PrepareFeuille(jeu_, Hasard());
    feuille_->DessineFeuille(Redessine);
}

void TCadreGeneral::InitTableau(bool Redessine) {
    const bool record = OuvreFeuille(jeu_, Hasard(), Redessine);
    feuille_->DessineFeuille(Redessine);
    if (record)
        feuille_->Rempli_Tableau(2);
}

void TCadreGeneral::Rempli_Tableau(int Joueur) {
    if (Joueur < 1 || Joueur > MaxJoueurs)
        return;
    CalculeTotaux(jeu_, Joueur);
    feuille_->Rempli_Tableau(Joueur);
}

void TCadreGeneral::PlaceVisage() {
    // A new face shown may be the computer's turn: the heartbeat must look.
    Reveille();
    const TPlanVisage plan = PlanVisage(jeu_);
    feuille_->DessineVisage(plan);
    AppliqueVisage(jeu_, plan);
    acces_->Actualise();
}

void TCadreGeneral::SurveilleMouse() {
    if (jeu_.DesEnMouvement || topsEnCours_ > 0)
        return;
    {
        ++topsEnCours_;
        struct FinDuTop {
            int &n;
            ~FinDuTop() { --n; }
        } finDuTop{topsEnCours_};
        const TPauseMinuterie pause(Timer1);
        Tic();
    }
    if (!Souris().AppuisEnAttente() && !Souris().BoutonGauche() && touches_.empty() &&
        !TourOrdinateurDu(jeu_))
        Timer1->Dort();
}

void TCadreGeneral::PrepareSon() {
    PrepareLecteurs(
        {jeu_.OptionSons ? FichierBruitage : "", jeu_.OptionMusique ? FichierMusique : ""});
}

void TCadreGeneral::Tic() {
    if (TourOrdinateurDu(jeu_)) {
        // Its first throw comes after a glide and the full cup's second: time enough.
        PrepareSon();
        // Each step ends with the turn still the computer's, or with JeuAuto cleared.
        do
            Ordinateur();
        while (jeu_.JeuAuto && !Fermeture());
        // A press or a key made while the computer played was for its take-over question,
        // not a move on the game to make once the turn is over.
        Souris().OublieAppuis();
        touches_.clear();
    }
    // One press a tick, the oldest first, acting where it was made even when the button is
    // up again; with none kept, the button held now acts where the pointer is.
    appuiLu_ = Souris().PrendAppui();
    if (!Fermeture() && (appuiLu_ || Souris().BoutonGauche())) {
        // The cup is a button of its own: the surface plays the mat, the tray and the sheet.
        for (const TCoup &coup : CoupsSousPointeur(jeu_, LitSouris()))
            if (coup.Genre != TGenreCoup::Bouton)
                Joue(coup);
    } else if (!Fermeture()) {
        if (const auto coup = PrendTouche())
            Joue(*coup);
    }
    appuiLu_.reset();
    SuitFocus();
}

void TCadreGeneral::Reveille() {
    if (Timer1)
        Timer1->Reveille();
}

bool TCadreGeneral::AppuiAccepte(TBouton b) {
    switch (SuiteAppui(jeu_, b)) {
    case TSuiteAppui::Agit:
        return true;
    case TSuiteAppui::Attend:
        if (std::find(appuisDifferes_.begin(), appuisDifferes_.end(), b) == appuisDifferes_.end())
            appuisDifferes_.push_back(b);
        return false;
    case TSuiteAppui::Rien:
        break;
    }
    return false;
}

void TCadreGeneral::JoueAppuisDifferes() {
    while (!appuisDifferes_.empty() && !Fermeture() && !jeu_.JetEnCours && !jeu_.PalmaresEnCours) {
        const TBouton b = appuisDifferes_.front();
        appuisDifferes_.erase(appuisDifferes_.begin());
        Joue(CoupBouton(b));
    }
}

void TCadreGeneral::Joue(const TCoup &coup) {
    switch (coup.Genre) {
    case TGenreCoup::Ecarter:
    case TGenreCoup::Reposer:
        JoueDe(coup);
        break;
    case TGenreCoup::Marquer:
        MarqueRangee(coup.n);
        break;
    case TGenreCoup::Bouton:
        for (const TActionBouton &a : ActionsBoutons)
            if (a.Bouton == coup.Bouton)
                (this->*a.Action)();
        break;
    }
}

namespace {

// The game's key for a key the keyboard gave, if it is one: by the desktop's standard keys where
// Qt knows them, by the usual ones elsewhere. The digits are taken on the top row whether or
// not Shift is down, so a French keyboard's & é " ' ( count as 1 to 5, and on the keypad.
struct TToucheLue {
    TTouche Touche;
    int n = 0;
};
std::optional<TToucheLue> ToucheDuJeu(const QKeyEvent &e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const int k = e.key();
    if (e.matches(QKeySequence::Quit) || (ctrl && k == Qt::Key_Q))
        return TToucheLue{TTouche::Quitter};
    if (e.matches(QKeySequence::HelpContents) || (mods == Qt::NoModifier && k == Qt::Key_F1))
        return TToucheLue{TTouche::Aide};
    if (e.matches(QKeySequence::Preferences) || (ctrl && (k == Qt::Key_Comma || k == Qt::Key_Less)))
        return TToucheLue{TTouche::Parametres};
    if (k == Qt::Key_R && (mods == Qt::NoModifier || ctrl))
        return TToucheLue{TTouche::Lancer};
    if (mods != Qt::NoModifier)
        return std::nullopt;
    constexpr int azerty[] = {Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,
                              Qt::Key_Apostrophe, Qt::Key_ParenLeft};
    for (int n = 1; n <= 5; ++n)
        if (k == Qt::Key_0 + n || k == azerty[n - 1])
            return TToucheLue{TTouche::Chiffre, n};
    switch (k) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TToucheLue{TTouche::Agir};
    case Qt::Key_Up:
        return TToucheLue{TTouche::Haut};
    case Qt::Key_Down:
        return TToucheLue{TTouche::Bas};
    case Qt::Key_Left:
        return TToucheLue{TTouche::Gauche};
    case Qt::Key_Right:
        return TToucheLue{TTouche::Droite};
    default:
        return std::nullopt;
    }
}

} // namespace

void TCadreGeneral::keyPressEvent(QKeyEvent *e) {
    const auto t = ToucheDuJeu(*e);
    // A key held down repeats its focus moves, never its move on the game.
    if (!t || (e->isAutoRepeat() && (t->Touche == TTouche::Agir || t->Touche == TTouche::Chiffre ||
                                     t->Touche == TTouche::Lancer))) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    ClavierEnUsage();
    Touche(t->Touche, t->n);
}

bool TCadreGeneral::focusNextPrevChild(bool suivant) {
    ClavierEnUsage();
    // A button the mouse gave the focus to is where Tab goes on from.
    for (const TActionBouton &a : ActionsBoutons)
        if (focusWidget() == this->*a.Pixigne)
            focus_ = FocusBouton(a.Bouton);
    Touche(suivant ? TTouche::Suivant : TTouche::Precedent);
    return true;
}

void TCadreGeneral::ClavierEnUsage() {
    // The focus shows from the first key on, until the mouse is back.
    setAttribute(Qt::WA_KeyboardFocusChange);
    GuetteRetourSouris();
}

void TCadreGeneral::Touche(TTouche t, int n) {
    if (Fermeture())
        return;
    const TReponseTouche r = RepondTouche(jeu_, focus_, t, n);
    MontreFocus(r.Focus);
    if (!r.Coup)
        return;
    // A button's key acts as its click does, at once; a move on the dice or the sheet waits for
    // the heartbeat as a click there does.
    if (r.Coup->Genre == TGenreCoup::Bouton) {
        Joue(*r.Coup);
        return;
    }
    touches_.push_back(*r.Coup);
    PrepareSon();
    Reveille();
}

std::optional<TCoup> TCadreGeneral::PrendTouche() {
    if (touches_.empty())
        return std::nullopt;
    const TCoup coup = touches_.front();
    touches_.pop_front();
    return coup;
}

bool TCadreGeneral::AppuiDePersonne() {
    return Souris().BoutonGauche() || Souris().PrendAppui() || PrendTouche();
}

void TCadreGeneral::MontreFocus(TCible f) {
    focus_ = f;
    acces_->Focus(f);
    TPixigne *bouton = nullptr;
    for (const TActionBouton &a : ActionsBoutons)
        if (FocusBouton(a.Bouton) == f)
            bouton = this->*a.Pixigne;
    if (bouton) {
        Surface->CadreFocus({});
        bouton->setFocus(Qt::TabFocusReason);
        return;
    }
    // No frame while the dice roll: they are not where the frame would say.
    const auto cadre = jeu_.JetEnCours ? std::nullopt : CadreDeLaCible(jeu_, f);
    Surface->CadreFocus(cadre ? QRect(cadre->Gauche, cadre->Haut, cadre->Droite - cadre->Gauche,
                                      cadre->Bas - cadre->Haut)
                              : QRect());
    Surface->setFocus(Qt::TabFocusReason);
}

void TCadreGeneral::SuitFocus() {
    if (testAttribute(Qt::WA_KeyboardFocusChange) && !Fermeture())
        MontreFocus(RecaleFocus(jeu_, focus_));
}

void TCadreGeneral::Test_si_lance() {
    if (!AppuiAccepte(TBouton::Gobelet))
        return;
    const TPauseMinuterie pause(Timer1);
    const TEffetCoup effet = JoueCoup(jeu_, CoupLancer());
    if (effet.Message != TMessage::Aucun)
        AfficheMessage(TexteMessage(effet.Message));
    else if (effet.ColonnePrise)
        // A person takes the computer's column over, and sees it renamed at once.
        feuille_->Signale_joueur();
    else if (effet.JetOuvert) {
        // The heartbeat sees none of the presses nor keys made while the dice roll.
        const TAppuisIgnores pendantLeJet;
        const std::size_t touchesAvant = touches_.size();
        Lance();
        touches_.resize(std::min(touches_.size(), touchesAvant));
    }
    SuitFocus();
}

void TCadreGeneral::AproposLogo() {
    const TPauseMinuterie pause(Timer1);
    if (!Fermeture())
        OKBottomDlgLogo()->exec();
}

void TCadreGeneral::AfficheAide() {
    const TPauseMinuterie pause(Timer1);
    if (!Fermeture())
        OKBottomDlgAide()->exec();
}

void TCadreGeneral::QuitterYams() {
    if (!AppuiAccepte(TBouton::Quitter))
        return;
    const TPauseMinuterie pause(Timer1);
    // Saved before the question, so a "no" leaves the file written and play goes on.
    // A save that fails keeps the last good file and the game on screen: the player can
    // make room and quit again.
    if (const TResultatEtat resultat = EcrireEtat(jeu_, false); !resultat)
        AfficheMessage(QString::fromStdString(MessageSauvegarde(resultat)));
    else if (!Fermeture() && QuitterBox()->Demande())
        Terminer(0);
}

void TCadreGeneral::AproposCV() {
    const TPauseMinuterie pause(Timer1);
    Executer(QString::fromLatin1(FichierCompagnon), QString(), QString(), ModeAffichage::Normal);
}

void TCadreGeneral::Delai(double ms) { AttendMessages(ms); }

TPointFenetre TCadreGeneral::LitSouris() {
    // Where the desktop keeps its pointer to itself, the computer acts where its own stands.
    if (const auto ordi = pointeurOrdi_.Position(); !appuiLu_ && jeu_.JeuAuto && ordi) {
        pointLu_ = {ordi->x(), ordi->y()};
        return pointLu_;
    }
    const QPoint p = mapFromGlobal(appuiLu_ ? *appuiLu_ : Souris().Position());
    pointLu_ = {p.x() + BordX, p.y() + BordY};
    return pointLu_;
}

void TCadreGeneral::closeEvent(QCloseEvent *e) {
    // The frame's close box: the game ends at once and the state file stays as it was.
    e->accept();
    Terminer(0);
}

void TCadreGeneral::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    sourisDepart_.Montree();
}

void TCadreGeneral::moveEvent(QMoveEvent *e) {
    QWidget::moveEvent(e);
    // The window manager's frame, known once it has framed the window, must fit on the screen
    // as well.
    if (!cadrePlace_ && frameGeometry().size() != size()) {
        cadrePlace_ = true;
        if (const QPoint p = PlaceSurLesEcrans(frameGeometry()); p != frameGeometry().topLeft())
            move(p);
    }
    sourisDepart_.Deplacee();
}

void TCadreGeneral::param() {
    if (!AppuiAccepte(TBouton::Parametres))
        return;
    // At the top the timer comes back on awake: a new game may begin with the computer's turn.
    const TPauseMinuterie pause(Timer1);
    bool nouvellePartie = false;
    if (!Fermeture()) {
        // A fresh dialog at each press, released once it has closed.
        const auto dialogue = std::make_unique<TOKBottomDlgParam>(this, jeu_);
        dialogue->Remplit(Bruitage()->ProblemeSon());
        nouvellePartie = dialogue->Demande();
    }
    // A dialog the end of the program closed gave no answer.
    if (nouvellePartie && !Fermeture())
        NouvellePartieDemandee();
    SuitFocus();
    if (!jeu_.OptionMusique && !jeu_.MusiqueArretee) {
        jeu_.MusiqueArretee = true;
        Bruitage()->Arrete2();
    }
}

void TCadreGeneral::NouvellePartieDemandee() {
    CommenceNouvellePartie(jeu_, Hasard());
    // Green over the sheet, the mat and the tray, then all of them drawn again.
    feuille_->DessineFeuille(true);
    tapis_->Place_des();
    PlaceVisage();
}

// The throw. The parameters and quit buttons pressed meanwhile wait for it to be counted.
void TCadreGeneral::Lance() {
    DebuteJet(jeu_, false);
    {
        // However the throw ends, even cut short by a close, its phase ends with it.
        struct FinDuJet {
            TEtatJeu &e;
            ~FinDuJet() { FermeJet(e); }
        } fin{jeu_};
        DerouleLancer();
    }
    JoueAppuisDifferes();
}

void TCadreGeneral::DerouleLancer() {
    if (NouvelleFeuilleDue(jeu_))
        InitTableau(false);
    if (jeu_.NumLancer == LancersEpuises)
        return;
    // The program may close during any wait below: the throw then stops where it is.
    if (jeu_.JeuAuto) {
        PixigneOK->move(XGobeletCache, PixigneOK->y());
        tapis_->MontreGobeletPlein();
        Delai(1000);
        PixigneOK->move(XGobelet, PixigneOK->y());
        if (Fermeture())
            return;
    }
    const TOuvertureJet ouverture = OuvreJet(jeu_);
    if (ouverture.NouveauTour)
        tapis_->Videbac();
    if (ouverture.Message != TMessage::Aucun) {
        AfficheMessage(TexteMessage(ouverture.Message));
        return;
    }
    tapis_->EffaceTapis();
    SuitFocus();
    if (jeu_.OptionSons && Bruitage()->SortieDisponible(FichierBruitage)) {
        Bruitage()->Envoi(FichierBruitage);
        Delai(800);
    }
    // The piece loads while the dice roll, out of the window's way.
    if (jeu_.OptionMusique && jeu_.MusiqueArretee)
        Bruitage()->PrepareMusique(FichierMusique);
    if (!Fermeture())
        RouleDes();
    if (jeu_.OptionSons)
        Bruitage()->Arrete();
    if (Fermeture())
        return;
    Bruitage()->Test2();
    if (jeu_.OptionMusique && jeu_.MusiqueArretee && Bruitage()->SortieDisponible(FichierMusique))
        Bruitage()->Envoi2(FichierMusique);
    CompteJet(jeu_);
    PlaceVisage();
    SuitFocus();
    // The computer may be the one to play on.
    Reveille();
}

void TCadreGeneral::RouleDes() {
    TAnimation a = DebutLancer(jeu_, Hasard());
    while (const auto etape = EtapeSuivante(jeu_, a, Hasard())) {
        Delai(etape->AttenteMs);
        // Closing cuts the throw short: nothing more is drawn.
        if (Fermeture())
            return;
        tapis_->DessineEtape(*etape);
    }
    PlaceDesGardes(jeu_, Hasard());
}

void TCadreGeneral::JoueDe(const TCoup &coup) {
    const TEffetCoup fait = JoueCoup(jeu_, coup);
    if (fait.Message != TMessage::Aucun)
        AfficheMessage(TexteMessage(fait.Message));
    if (!fait.Fait)
        return;
    if (coup.Genre == TGenreCoup::Ecarter)
        tapis_->MontreDeEcarte(fait.De);
    else
        tapis_->MontreDeRepose(fait.De);
    acces_->Actualise();
}

void TCadreGeneral::Affiche_Score() { JoueSousPointeur(TGenreCoup::Marquer); }

void TCadreGeneral::MarqueRangee(int ligne) {
    const TClicFeuille clic = MarqueCase(jeu_, ligne);
    if (clic.Ignore)
        return;
    const TMarque &m = clic.Marque;
    if (!m.CaseRemplie) {
        if (m.Message != TMessage::Aucun)
            AfficheMessage(TexteMessage(m.Message));
        return;
    }
    feuille_->InscritCase(clic.Joueur, m.LigneEcrite);
    // Said while the turn is still this player's: the extra turn is theirs.
    if (m.Message != TMessage::Aucun)
        AfficheMessage(TexteMessage(m.Message));
    feuille_->InscritTotaux(clic.Joueur, m.BonusHautEcrit);

    const TSuiteTour suite = FinitTour(jeu_, m.TourEnPlus);
    tapis_->Range_des();
    if (suite.Palmares) {
        Resultats();
        return;
    }
    PlaceVisage();
}

void TCadreGeneral::Resultats() {
    // The parameters and quit buttons pressed meanwhile wait for the hall of fame.
    OuvrePalmares(jeu_);
    acces_->PalmaresOuvert();
    Delai(1000);
    if (!Fermeture()) {
        TPalmares *palmares = Palmares();
        palmares->Affiche_Palmares();
        palmares->exec();
    }
    ApresPalmares(jeu_);
    PlaceVisage();
    JoueAppuisDifferes();
}

void TCadreGeneral::CliqueGobelet() {
    LitSouris();
    Lance();
}

void TCadreGeneral::JoueSousPointeur(TGenreCoup genre) {
    for (const TCoup &coup : CoupsSousPointeur(jeu_, LitSouris()))
        if (coup.Genre == genre)
            Joue(coup);
}

void TCadreGeneral::DemandeRemplacement() {
    // The press that asked is answered here, not played as a click afterwards.
    Souris().OublieAppuis();
    if (QuitterBox1()->Demande()) {
        PrendColonneOrdi(jeu_, false);
        feuille_->Signale_joueur();
    }
}

void TCadreGeneral::ColonneRendue() { feuille_->Signale_joueur(); }

void TCadreGeneral::Restaure() { RestaureSiReduite(this); }

std::unique_ptr<TCadreGeneral> CreeFenetres() {
    TitreApplication(QStringLiteral("Ivolane 2010"));
    // The desktop finds the game's icon through its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.corvane.Ivolane"));
    // The main window runs its start-up while being built, before any other window exists.
    // The others, hidden until then, are made at their first showing: a start-up pays only for
    // what it shows.
    auto cadre = std::make_unique<TCadreGeneral>();
    if (Fermeture())
        return nullptr;
    return cadre;
}
