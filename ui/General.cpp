// TCadreGeneral: the main window: start-up, buttons, the 50 ms heartbeat, and the turn's flow.
#include "General.h"
#include "Aide.h"
#include "Apropos.h"
#include "Bruits.h"
#include "Couleurs.h"
#include "Etat.h"
#include "FichierEtat.h"
#include "Hasard.h"
#include "Info.h"
#include "Outils.h"
#include "Palmares.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Resultat.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Strategie.h"
#include "Systeme.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// The throw's noise and the music, in the play folder.
constexpr const char *FichierBruit = "ivolane.wav";
constexpr const char *FichierAir = "ivolane.mid";
} // namespace

TCadreGeneral::TCadreGeneral(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Ivolane 2010"));
    setWindowIcon(QIcon(QPixmap::fromImage(ImageRessource(QStringLiteral("ivolane")))));
    setFixedSize(LargeurFenetre, HauteurFenetre);
    move(221, 146);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VertTapis);
    setPalette(pal);
    setFont(PolicePoints(QStringLiteral("MS Sans Serif"), 8));

    auto bouton = [this](int x, int y, const char *nom, const char *hint,
                         void (TCadreGeneral::*action)()) {
        auto *b = new TPixigne(this);
        b->Place(x, y, ImageRessource(QStringLiteral("%1_repos").arg(QLatin1String(nom))),
                 ImageRessource(QStringLiteral("%1_enfonce").arg(QLatin1String(nom))),
                 QString::fromUtf8(hint), false);
        b->OnClick = [this, action] { (this->*action)(); };
        return b;
    };
    PixigneLogo =
        bouton(XLogo, YBoutons, "logo", "A propos d'Ivolane 2010", &TCadreGeneral::AproposLogo);
    PixigneAide = bouton(XAide, YBoutons, "aide", "L'aide", &TCadreGeneral::AfficheAide);
    PixigneQuitter = bouton(XQuitter, YBoutons, "quitter", "Quitter", &TCadreGeneral::QuitterYams);
    PixigneOutils = bouton(XOutils, YBoutons, "outils", "Les paramètres", &TCadreGeneral::param);
    PixigneCorvane = bouton(XCorvane, YBoutons, "corvane", "A propos de Corvane système",
                            &TCadreGeneral::AproposCV);
    PixigneOK = bouton(XGobelet, YGobelet, "ok", "Valide le coup", &TCadreGeneral::Test_si_lance);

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
    for (TPixigne *b :
         {PixigneLogo, PixigneAide, PixigneQuitter, PixigneOutils, PixigneCorvane, PixigneOK})
        GuetteAppuis(b, false, reveil);
    if (!Fermeture())
        Timer1->Enabled(true);
}

// The windows it opens go with it, as its children.
TCadreGeneral::~TCadreGeneral() = default;

namespace {
// The window a pointer holds, made on the first call.
template <class TFenetre> TFenetre *ALaPremiereDemande(TFenetre *&fenetre, QWidget *parent) {
    if (!fenetre)
        fenetre = new TFenetre(parent);
    return fenetre;
}
} // namespace

TOKBottomDlgParam *TCadreGeneral::OKBottomDlgParam() { return ALaPremiereDemande(dlgParam_, this); }
TOKBottomDlgLogo *TCadreGeneral::OKBottomDlgLogo() { return ALaPremiereDemande(dlgLogo_, this); }
TOKBottomDlgAide *TCadreGeneral::OKBottomDlgAide() { return ALaPremiereDemande(dlgAide_, this); }
TInfobox *TCadreGeneral::Infobox() { return ALaPremiereDemande(infobox_, this); }
TPalmares *TCadreGeneral::Palmares() { return ALaPremiereDemande(palmares_, this); }
TQuitterBox *TCadreGeneral::QuitterBox() { return ALaPremiereDemande(quitterBox_, this); }
Tbruitage *TCadreGeneral::Bruitage() { return ALaPremiereDemande(bruitage_, this); }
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
    // A new face shown may be the computer's turn: the heartbeat must look.
    feuille_ = std::make_unique<TVueFeuille>(toile, [this] { Reveille(); });
    tapis_ = std::make_unique<TVueTapis>(toile);
    for (TPixigne *b : {PixigneLogo, PixigneAide, PixigneQuitter, PixigneOutils, PixigneCorvane})
        b->ShowHint = true;
    Init();
}

void TCadreGeneral::Init() {
    InitialiseDemarrage(Jeu);
    const TResultatEtat resultat = LireEtat(Jeu);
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
    feuille_->Tableau(false);
    for (int j = 1; j <= Jeu.NbJoueurs && j <= MaxJoueurs; ++j)
        feuille_->Rempli_Tableau(j);
    Jeu.JeuAuto = false;
    Jeu.VisageAffiche = 0;
    tapis_->Place_des();
    tapis_->MontreDesDeCote();
    feuille_->PlaceVisage();
    PlaceSouris(XSourisDepart, YSourisDepart);
    TToile &toile = Canvas();
    toile.Crayon = Qt::blue;
    toile.Pinceau = Qt::white;
    toile.Rectangle(0, HautLigneBoutons, DroiteLigneBoutons, BasLigneBoutons);
    toile.Crayon = QColor(0, 128, 0);
}

void TCadreGeneral::SurveilleMouse() {
    if (Jeu.DesEnMouvement || topsEnCours_ > 0)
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
    if (!Souris().AppuisEnAttente() && !BoutonGaucheEnfonce() && !TourOrdinateurDu(Jeu))
        Timer1->Dort();
}

void TCadreGeneral::PrepareSon() {
    PrepareLecteurs({Jeu.OptionSons ? FichierBruit : "", Jeu.OptionMusique ? FichierAir : ""});
}

void TCadreGeneral::Tic() {
    if (TourOrdinateurDu(Jeu)) {
        // Its first throw comes after a glide and the full cup's second: time enough.
        PrepareSon();
        // Each step ends with the turn still the computer's, or with JeuAuto cleared.
        do
            Ordinateur();
        while (Jeu.JeuAuto && !Fermeture());
        // A press made while the computer played was for its take-over question, not a
        // click on the game to act on once the turn is over.
        Souris().OublieAppuis();
    }
    // One press a tick, the oldest first, acting where it was made even when the button is
    // up again; with none kept, the button held now acts where the pointer is.
    appuiLu_ = Souris().PrendAppui();
    if (!Fermeture() && (appuiLu_ || BoutonGaucheEnfonce())) {
        // The pass acts at one point, which the sheet's zones and the dice's read again.
        LitSouris();
        Efface();
        Repose();
        Affiche_Score();
    }
    appuiLu_.reset();
}

void TCadreGeneral::Reveille() {
    if (Timer1)
        Timer1->Reveille();
}

bool TCadreGeneral::AppuiAccepte(TBouton b) {
    switch (SuiteAppui(Jeu, b)) {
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
    while (!appuisDifferes_.empty() && !Fermeture() && !Jeu.JetEnCours) {
        const TBouton b = appuisDifferes_.front();
        appuisDifferes_.erase(appuisDifferes_.begin());
        if (b == TBouton::Parametres)
            param();
        else if (b == TBouton::Quitter)
            QuitterYams();
    }
}

void TCadreGeneral::Test_si_lance() {
    if (!AppuiAccepte(TBouton::Gobelet))
        return;
    const TPauseMinuterie pause(Timer1);
    if (Jeu.NumLancer == LancersEpuises) {
        AfficheMessage(QString::fromUtf8(MessageCombinaison));
    } else if (PrendColonneOrdi(Jeu, true)) {
        // A person takes the computer's column over, and sees it renamed at once.
        feuille_->Signale_joueur();
    } else {
        Jeu.LancerEnCours = true;
        Lance();
    }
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
    if (const TResultatEtat resultat = EcrireEtat(Jeu, false); !resultat)
        AfficheMessage(QString::fromStdString(MessageSauvegarde(resultat)));
    else if (!Fermeture() && QuitterBox()->Demande())
        Terminer(0);
}

void TCadreGeneral::AproposCV() {
    const TPauseMinuterie pause(Timer1);
    Executer(QStringLiteral("corvane.exe"), QString(), QString(), ModeAffichage::Normal);
}

void TCadreGeneral::Delai(double ms) { AttendMessages(ms); }

void TCadreGeneral::LitSouris() {
    // Where the desktop keeps its pointer to itself, the computer acts where its own stands.
    if (const auto ordi = pointeurOrdi_.Position(); !appuiLu_ && Jeu.JeuAuto && ordi) {
        Jeu.SourisX = ordi->x();
        Jeu.SourisY = ordi->y();
        return;
    }
    const QPoint p = mapFromGlobal(appuiLu_ ? *appuiLu_ : Souris().Position());
    Jeu.SourisX = p.x() + BordX;
    Jeu.SourisY = p.y() + BordY;
}

void TCadreGeneral::PlaceSouris(int x, int y) {
    sourisDemandee_ = QPoint(x - BordX, y - BordY);
    suitLeCadre_ = false;
    // Before the window is on screen its place is not known yet: the move waits for it.
    if (!isVisible()) {
        sourisAPlacer_ = true;
        return;
    }
    sourisAPlacer_ = false;
    Souris().Deplace(mapToGlobal(sourisDemandee_));
}

void TCadreGeneral::PoseSourisDeDepart() {
    sourisPosee_ = mapToGlobal(sourisDemandee_);
    Souris().Deplace(sourisPosee_);
    suitLeCadre_ = true;
}

bool TCadreGeneral::BoutonGaucheEnfonce() const { return Souris().BoutonGauche(); }

void TCadreGeneral::closeEvent(QCloseEvent *e) {
    // The frame's close box: the game ends at once and the state file stays as it was.
    e->accept();
    Terminer(0);
}

void TCadreGeneral::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (sourisAPlacer_) {
        sourisAPlacer_ = false;
        // Once the window has settled at its place on the screen.
        QTimer::singleShot(0, this, [this] { PoseSourisDeDepart(); });
    }
}

void TCadreGeneral::moveEvent(QMoveEvent *e) {
    QWidget::moveEvent(e);
    // A window manager frames the window after it is shown and so moves its client area:
    // the start-up pointer goes with it, as long as nobody else has moved the pointer since.
    if (!suitLeCadre_)
        return;
    if (Souris().Position() != sourisPosee_) {
        suitLeCadre_ = false;
        return;
    }
    PoseSourisDeDepart();
}

void TCadreGeneral::param() {
    if (!AppuiAccepte(TBouton::Parametres))
        return;
    // At the top the timer comes back on awake: a new game may begin with the computer's turn.
    const TPauseMinuterie pause(Timer1);
    bool nouvellePartie = false;
    if (!Fermeture()) {
        // A fresh dialog at each press, released once it has closed.
        const auto dialogue = std::make_unique<TOKBottomDlgParam>(this);
        dialogue->Remplit(Bruitage()->ProblemeSon());
        nouvellePartie = dialogue->Demande();
    }
    // A dialog the end of the program closed gave no answer.
    if (nouvellePartie && !Fermeture())
        NouvellePartieDemandee();
    if (!Jeu.OptionMusique && !Jeu.MusiqueArretee) {
        Jeu.MusiqueArretee = true;
        Bruitage()->Arrete2();
    }
}

void TCadreGeneral::NouvellePartieDemandee() {
    CommenceNouvellePartie(Jeu, Hasard());
    // Green over the sheet, the mat and the tray, then all of them drawn again.
    feuille_->DessineFeuille(true);
    tapis_->Place_des();
    feuille_->PlaceVisage();
}

// The throw. The parameters and quit buttons pressed meanwhile wait for it to be counted.
void TCadreGeneral::Lance() {
    {
        Jeu.JetEnCours = true;
        struct FinDuJet {
            ~FinDuJet() { Jeu.JetEnCours = false; }
        } fin;
        DerouleLancer();
    }
    JoueAppuisDifferes();
}

void TCadreGeneral::DerouleLancer() {
    if (NouvelleFeuilleDue(Jeu))
        feuille_->InitTableau(false);
    if (Jeu.NumLancer == LancersEpuises)
        return;
    // The program may close during any wait below: the throw then stops where it is.
    const auto fermee = [] {
        if (!Fermeture())
            return false;
        Jeu.LancerEnCours = false;
        return true;
    };
    if (Jeu.JeuAuto) {
        PixigneOK->move(XGobeletCache, PixigneOK->y());
        tapis_->MontreGobeletPlein();
        Delai(1000);
        PixigneOK->move(XGobelet, PixigneOK->y());
        if (fermee())
            return;
    }
    const TOuvertureJet ouverture = OuvreJet(Jeu);
    if (ouverture.NouveauTour)
        tapis_->Videbac();
    if (ouverture.Message) {
        AfficheMessage(QString::fromUtf8(ouverture.Message));
        Jeu.LancerEnCours = false;
        return;
    }
    tapis_->EffaceTapis();
    Jeu.FichierSon = FichierBruit;
    if (Jeu.OptionSons && Bruitage()->SortieDisponible(Jeu.FichierSon)) {
        Bruitage()->Envoi();
        Delai(800);
    }
    // The piece loads while the dice roll, out of the window's way.
    if (Jeu.OptionMusique && Jeu.MusiqueArretee)
        Bruitage()->PrepareMusique(FichierAir);
    if (!Fermeture())
        tapis_->Lance_Des();
    if (Jeu.OptionSons)
        Bruitage()->Arrete();
    if (fermee())
        return;
    Bruitage()->Test2();
    if (Jeu.OptionMusique && Jeu.MusiqueArretee && Bruitage()->SortieDisponible(FichierAir)) {
        Jeu.FichierMusique = FichierAir;
        Bruitage()->Envoi2();
    }
    CompteJet(Jeu);
    feuille_->PlaceVisage();
    Jeu.LancerEnCours = false;
    // The computer may be the one to play on.
    Reveille();
}

void TCadreGeneral::Efface() { GesteSurDe(PrendDe, &TVueTapis::MontreDeEcarte); }

void TCadreGeneral::Repose() { GesteSurDe(RendDe, &TVueTapis::MontreDeRepose); }

void TCadreGeneral::GesteSurDe(TGesteDe (*geste)(TEtatJeu &, std::int32_t, std::int32_t),
                               void (TVueTapis::*montre)(const TDeSurTapis &)) {
    LitSouris();
    const TGesteDe fait = geste(Jeu, Jeu.SourisX, Jeu.SourisY);
    if (fait.Message)
        AfficheMessage(QString::fromUtf8(fait.Message));
    if (fait.Fait)
        ((*tapis_).*montre)(fait.De);
}

void TCadreGeneral::Affiche_Score() {
    LitSouris();
    const TClicFeuille clic = MarqueSousPointeur(Jeu);
    if (clic.Ignore)
        return;
    const TMarque &m = clic.Marque;
    if (!m.CaseRemplie) {
        if (m.Message)
            AfficheMessage(QString::fromUtf8(m.Message));
        return;
    }
    feuille_->InscritCase(clic.Joueur, m.LigneEcrite);
    // Said while the turn is still this player's: the extra turn is theirs.
    if (m.Message)
        AfficheMessage(QString::fromUtf8(m.Message));
    feuille_->InscritTotaux(clic.Joueur, m.BonusHautEcrit);

    const TSuiteTour suite = FinitTour(Jeu, m.TourEnPlus);
    tapis_->Range_des();
    if (suite.Palmares) {
        Resultats();
        return;
    }
    feuille_->PlaceVisage();
}

void TCadreGeneral::Resultats() {
    ClasseJoueurs(Jeu);
    Delai(1000);
    if (!Fermeture()) {
        TPalmares *palmares = Palmares();
        palmares->Affiche_Palmares();
        palmares->exec();
    }
    ApresPalmares(Jeu);
    feuille_->PlaceVisage();
}

void TCadreGeneral::Ordinateur() {
    // The turn is no longer the computer's (a person scored for it, a new game): the loop that
    // runs the steps must end, so JeuAuto goes down with it.
    if (!OrdinateurJoue(Jeu)) {
        pointeurOrdi_.Cache();
        return;
    }
    if (veilleOrdi_.Egare(Jeu)) {
        // The computer keeps missing what it aims at: it has handed its column to the person
        // rather than play on without end.
        feuille_->Signale_joueur();
        pointeurOrdi_.Cache();
        return;
    }

    const TPasOrdi pas = PasOrdi(Jeu);
    switch (pas.Etape) {
    case EtapeLancer:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        // A take-over during the glide still throws, for the person, where the pointer is.
        LitSouris();
        Lance();
        break;
    case EtapeReflechir:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        MontreCurseurAide();
        PenseOrdi(Jeu);
        Delai(PauseReflexionMs);
        RetireCurseurAide();
        break;
    case EtapeBouger:
        Mouvement();
        break;
    case EtapeMarquer:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        LitSouris();
        Affiche_Score();
        break;
    case EtapeRetour:
        Deplace_Mouse(pas.Cible.X, pas.Cible.Y);
        break;
    }
    FinPasOrdi(Jeu, pas.Etape);
    if (!Jeu.JeuAuto)
        pointeurOrdi_.Cache();
}

void TCadreGeneral::Deplace_Mouse(std::int32_t X, std::int32_t Y) {
    RestaureSiReduite(this);
    pointeurOrdi_.Glisse(X, Y, [this] {
        // Only the computer's own column can be taken over: at the last step the turn has
        // passed on already, and the player who has it now is nobody's to rename.
        if (JoueurCourantEst(NomOrdinateur) && (Souris().BoutonGauche() || Souris().PrendAppui()))
            DemandeRemplacement();
    });
}

void TCadreGeneral::DemandeRemplacement() {
    // The press that asked is answered here, not played as a click afterwards.
    Souris().OublieAppuis();
    if (QuitterBox1()->Demande()) {
        PrendColonneOrdi(Jeu, false);
        feuille_->Signale_joueur();
    }
}

void TCadreGeneral::Mouvement() {
    for (int passe = 0; passe < RepetitionsMouvement && Jeu.JeuAuto && !Fermeture(); ++passe) {
        AppareilleVoeux(Jeu);
        for (int n = 1; n <= 5; ++n) {
            const std::optional<TDeplacementDe> deplacement = DeplacementDe(Jeu, n);
            if (!deplacement)
                continue;
            Deplace_Mouse(deplacement->Cible.X, deplacement->Cible.Y);
            if (!Jeu.JeuAuto)
                return;
            LitSouris();
            if (deplacement->Ecarter)
                Efface();
            else
                Repose();
        }
        if (VoeuxExauces(Jeu))
            return;
    }
}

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
