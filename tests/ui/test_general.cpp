// The main window: its look, start-up, heartbeat, buttons and the ways the program ends.
#include "Aide.h"
#include "Apropos.h"
#include "Bruits.h"
#include "Banc.h"
#include "Etat.h"
#include "FichierEtat.h"
#include "FichierParDefaut.h"
#include "General.h"
#include "Horloge.h"
#include "Info.h"
#include "Outils.h"
#include "PartieUnique.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Resultat.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace {

std::string Lit(const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each case starts the windows itself, on a file it may have written first.
class FenetrePrincipale : public Banc {
  protected:
    void Demarre() {
        ASSERT_TRUE(CreeFenetres());
        // With no file the demonstration plays at the first tick, 50 ms after start-up: a slow
        // start (a sanitizer build, a busy machine) must not let it play before the case looks.
        // The heartbeat sleeps until the case or a handler wakes it.
        CadreGeneral->Timer1->Dort();
        CadreGeneral->show();
        TraiteMessages();
    }
    std::filesystem::path Fichier() const {
        return std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM";
    }
    // Runs `geste` as soon as the next modal window is open, and notes what the
    // heartbeat was doing meanwhile.
    void PendantLaFenetre(std::function<void(QWidget *)> geste) {
        QTimer::singleShot(0, [this, geste] {
            QWidget *w = QApplication::activeModalWidget();
            fenetreOuverte = w;
            minuterieDuranteFenetre = CadreGeneral->Timer1->Enabled();
            if (w)
                geste(w);
        });
    }
    // A left click in the middle of a picture button, as the desktop sends it.
    static void Clique(TPixigne *b) { CliqueAuMilieu(b); }
    QImage Vue() const { return CadreGeneral->grab().toImage(); }

    QWidget *fenetreOuverte = nullptr;
    bool minuterieDuranteFenetre = true;
};

} // namespace

TEST_F(FenetrePrincipale, DemarreSansFichierEtLeCreeParDefaut) {
    Demarre();
    EXPECT_EQ(Lit(Fichier()), FichierParDefaut);
    EXPECT_EQ(CadreGeneral->windowTitle(), QStringLiteral("Ivolane 2010"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Ivolane 2010"));
    EXPECT_EQ(CadreGeneral->size(), QSize(528, 339));
    EXPECT_EQ(CadreGeneral->minimumSize(), CadreGeneral->maximumSize());
    EXPECT_FALSE(CadreGeneral->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    EXPECT_EQ(CadreGeneral->Timer1->Intervalle(), 50);
    EXPECT_TRUE(Jeu().ModeQuitter);
    EXPECT_TRUE(Jeu().MusiqueArretee);
    EXPECT_EQ(Jeu().NumTour, 14);
}

TEST_F(FenetrePrincipale, SeDessineCommeLeJeuLeVeut) {
    Demarre();
    const QImage v = Vue();
    const QColor vert(0, 171, 0), contour(0, 128, 0), bleu(0, 0, 255), blanc(255, 255, 255);
    // The mat and its darker outline.
    EXPECT_EQ(v.pixelColor(400, 100), vert);
    EXPECT_EQ(v.pixelColor(0, 100), contour);
    EXPECT_EQ(v.pixelColor(527, 100), contour);
    EXPECT_EQ(v.pixelColor(400, 0), contour);
    EXPECT_EQ(v.pixelColor(400, 338), contour);
    // The blue and white line above the buttons, (0, 301) to (331, 306).
    EXPECT_EQ(v.pixelColor(200, 301), bleu);
    EXPECT_EQ(v.pixelColor(200, 302), blanc);
    EXPECT_EQ(v.pixelColor(330, 302), bleu);
    EXPECT_EQ(v.pixelColor(331, 302), vert);
    EXPECT_EQ(v.pixelColor(200, 300), vert);
    // Each button shows its picture at rest, at its place.
    struct Cas {
        TPixigne *b;
        QRect place;
    } cas[] = {
        {CadreGeneral->PixigneCorvane, {0, 303, 98, 36}},
        {CadreGeneral->PixigneAide, {98, 303, 36, 36}},
        {CadreGeneral->PixigneOutils, {134, 303, 63, 36}},
        {CadreGeneral->PixigneQuitter, {197, 303, 36, 36}},
        {CadreGeneral->PixigneLogo, {233, 303, 98, 36}},
        {CadreGeneral->PixigneOK, {461, 305, 60, 32}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.b->toolTip().toStdString());
        EXPECT_EQ(c.b->geometry(), c.place);
        ASSERT_FALSE(c.b->BitmapUp().isNull());
        const QImage dessin = c.b->BitmapUp().convertToFormat(QImage::Format_RGB32);
        const QImage vu = v.copy(c.place).convertToFormat(QImage::Format_RGB32);
        // Where the picture is opaque, the window shows it.
        int compares = 0;
        for (int y = 0; y < dessin.height(); ++y)
            for (int x = 0; x < dessin.width(); ++x)
                if (c.b->BitmapUp().pixelColor(x, y).alpha() == 255) {
                    ++compares;
                    EXPECT_EQ(vu.pixel(x, y), dessin.pixel(x, y)) << x << "," << y;
                }
        EXPECT_GT(compares, 0);
    }
}

TEST_F(FenetrePrincipale, BullesAprèsTroisSecondesSaufLeGobelet) {
    Demarre();
    EXPECT_EQ(PauseBulleActuelle(), 3000);
    EXPECT_EQ(CadreGeneral->PixigneOK->toolTip(), QStringLiteral("Valide le coup"));
    EXPECT_FALSE(CadreGeneral->PixigneOK->ShowHint);
    EXPECT_EQ(CadreGeneral->PixigneOutils->toolTip(), QStringLiteral("Les paramètres"));
    for (TPixigne *b :
         {CadreGeneral->PixigneLogo, CadreGeneral->PixigneAide, CadreGeneral->PixigneQuitter,
          CadreGeneral->PixigneOutils, CadreGeneral->PixigneCorvane})
        EXPECT_TRUE(b->ShowHint);
}

// Every button's hint to the letter, and the nine windows: the main window first, each other
// one made once, at its first use, and owned by the main window.
TEST_F(FenetrePrincipale, LesBullesDesBoutonsEtLesNeufFenetresDansLeurOrdre) {
    Demarre();
    const std::pair<TPixigne *, const char *> bulles[] = {
        {CadreGeneral->PixigneLogo, "A propos d'Ivolane 2010"},
        {CadreGeneral->PixigneAide, "L'aide"},
        {CadreGeneral->PixigneQuitter, "Quitter"},
        {CadreGeneral->PixigneOutils, "Les paramètres"},
        {CadreGeneral->PixigneCorvane, "A propos de Corvane système"},
        {CadreGeneral->PixigneOK, "Valide le coup"},
    };
    for (const auto &[b, texte] : bulles)
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(texte));

    const std::vector<QObject *> attendues = {
        CadreGeneral->OKBottomDlgParam(), CadreGeneral->OKBottomDlgLogo(),
        CadreGeneral->OKBottomDlgAide(),  CadreGeneral->Infobox(),
        CadreGeneral->Palmares(),         CadreGeneral->QuitterBox(),
        CadreGeneral->Bruitage(),         CadreGeneral->QuitterBox1()};
    for (QObject *f : attendues)
        ASSERT_NE(f, nullptr);
    const std::vector<QObject *> encore = {
        CadreGeneral->OKBottomDlgParam(), CadreGeneral->OKBottomDlgLogo(),
        CadreGeneral->OKBottomDlgAide(),  CadreGeneral->Infobox(),
        CadreGeneral->Palmares(),         CadreGeneral->QuitterBox(),
        CadreGeneral->Bruitage(),         CadreGeneral->QuitterBox1()};
    EXPECT_EQ(encore, attendues);
    // Children are listed in the order they were made.
    std::vector<QObject *> faites;
    for (QObject *o : CadreGeneral->children())
        if (std::find(attendues.begin(), attendues.end(), o) != attendues.end())
            faites.push_back(o);
    EXPECT_EQ(faites, attendues);
}

TEST_F(FenetrePrincipale, LesDesMisDeCoteSontDessinesDansLeursCases) {
    // Die 2 set aside showing 6, the others on the mat: only slot 2 shows a die.
    TEtatJeu e;
    EtatParDefaut(e);
    e.ListeEngages = "Alice,";
    e.NumLancer = 2;
    e.NumTour = 3;
    for (std::size_t i = 1; i <= 5; ++i) {
        e.DeDeCote[i] = 0;
        e.Des[i].Valeur = 3;
    }
    e.DeDeCote[2] = 1;
    e.Des[2].Valeur = 6;
    // its kept place on the mat, where the game always has one during a turn
    e.Case(8, 6) = 9;
    e.Case(8, 7) = 2;
    e.Case(7, 6) = 7;
    e.Case(7, 7) = 17;
    e.Joueurs[1] = "Alice";
    ASSERT_TRUE(EcrireEtat(e, false, dossier.path().toStdString()));
    Demarre();
    const QImage v = Vue().convertToFormat(QImage::Format_RGB32);
    const QImage face = CadreGeneral->VueTapis().ListeDes.Image(5);
    ASSERT_FALSE(face.isNull());
    const QImage dessin = face.convertToFormat(QImage::Format_RGB32);
    int compares = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 45; ++x)
            if (face.pixelColor(x, y).alpha() == 255) {
                ++compares;
                EXPECT_EQ(v.pixel(374 + x, 259 + y), dessin.pixel(x, y));
            }
    EXPECT_GT(compares, 0);
    // Slot 1 stays bare mat.
    EXPECT_EQ(v.pixelColor(337 + 22, 259 + 20), QColor(0, 171, 0));
}

TEST_F(FenetrePrincipale, LeCurseurVaAuPointDeDepartEtSeLitEnCoordonneesDeFenetre) {
    Demarre();
    ASSERT_FALSE(souris.trajet.empty());
    // Window point (380, 339) is client point (377, 316).
    EXPECT_EQ(CadreGeneral->mapFromGlobal(souris.trajet.back()), QPoint(377, 316));
    souris.position = CadreGeneral->mapToGlobal(QPoint(0, 0));
    const TPointFenetre lu = CadreGeneral->LitSouris();
    EXPECT_EQ(lu.X, 3);
    EXPECT_EQ(lu.Y, 23);
    CadreGeneral->PlaceSouris(XGobelet + BordX, YGobelet + BordY);
    EXPECT_EQ(CadreGeneral->mapFromGlobal(souris.position), QPoint(461, 305));
}

// A window manager frames the window after it was shown, which moves its client area: the
// start-up pointer goes along until the person moves it.
TEST_F(FenetrePrincipale, LeCurseurDeDepartSuitLeCadreJusquAuPremierGesteDeLaPersonne) {
    // A person's game: the demonstration would glide the pointer away at its first tick.
    std::string partie = FichierParDefaut;
    partie.replace(partie.find("YAM\r\n"), 3, "Alice");
    std::ofstream(Fichier(), std::ios::binary) << partie;
    Demarre();
    TraiteMessages();
    CadreGeneral->move(CadreGeneral->pos() + QPoint(1, 20));
    TraiteMessages();
    EXPECT_EQ(CadreGeneral->mapFromGlobal(souris.position), QPoint(377, 316));
    // The person moves the pointer: a later move of the window leaves it there.
    souris.position += QPoint(30, 5);
    const QPoint laissee = souris.position;
    CadreGeneral->move(CadreGeneral->pos() + QPoint(10, 10));
    TraiteMessages();
    EXPECT_EQ(souris.position, laissee);
}

TEST_F(FenetrePrincipale, LeGobeletAuQuatriemeLancerDonneLeMessageSansLancer) {
    Demarre();
    Jeu().NumLancer = 4;
    Jeu().Joueurs[1] = "Alice";
    QString vu;
    PendantLaFenetre([this, &vu](QWidget *) {
        vu = CadreGeneral->Infobox()->infotexte->text();
        CadreGeneral->Infobox()->Sortie();
    });
    Clique(CadreGeneral->PixigneOK);
    EXPECT_EQ(fenetreOuverte, CadreGeneral->Infobox());
    EXPECT_EQ(vu, QStringLiteral("Cliquez une combinaison du tableau !"));
    EXPECT_FALSE(minuterieDuranteFenetre);
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    EXPECT_FALSE(Jeu().LancerEnCours);
    EXPECT_EQ(Jeu().NumLancer, 4);
}

TEST_F(FenetrePrincipale, LeGobeletPendantQueYamJoueLuiPrendSaColonne) {
    Demarre();
    Jeu().JoueurCourant = 1;
    Jeu().Joueurs[1] = "YAM";
    Jeu().NumLancer = 2;
    Jeu().JeuAuto = true;
    Jeu().EtapeOrdi = 3;
    const QRect nom(80, 275, 29, 13); // the first column's name on the sheet
    const QImage avant = Vue().copy(nom);
    Clique(CadreGeneral->PixigneOK);
    EXPECT_EQ(Jeu().Joueurs[1], "XXX");
    // The column shows its new name at once, as after the question.
    EXPECT_NE(Vue().copy(nom), avant);
    EXPECT_FALSE(Jeu().JeuAuto);
    EXPECT_EQ(Jeu().EtapeOrdi, 1);
    EXPECT_FALSE(Jeu().LancerEnCours);
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
}

TEST_F(FenetrePrincipale, LeGobeletNeFaitRienPendantUnLancer) {
    Demarre();
    Jeu().Joueurs[1] = "YAM";
    for (bool mouvement : {false, true}) {
        Jeu().LancerEnCours = !mouvement;
        Jeu().DesEnMouvement = mouvement;
        CadreGeneral->Timer1->Enabled(false);
        Clique(CadreGeneral->PixigneOK);
        EXPECT_EQ(Jeu().Joueurs[1], "YAM");
        // Not even the timer is touched.
        EXPECT_FALSE(CadreGeneral->Timer1->Enabled());
    }
}

TEST_F(FenetrePrincipale, LaBoucleSeTaitPendantLesDesEnMouvement) {
    Demarre();
    Jeu().DesEnMouvement = true;
    CadreGeneral->SurveilleMouse();
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    Jeu().DesEnMouvement = false;
    // A person's turn: held during the computer's, the button would ask to replace it.
    Jeu().Joueurs[Jeu().JoueurCourant] = "Alice";
    souris.gauche = true;
    CadreGeneral->SurveilleMouse();
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
}

TEST_F(FenetrePrincipale, AideEtAproposArretentLaBoucleTantQuIlsSontOuverts) {
    Demarre();
    struct Cas {
        TPixigne *bouton;
        QWidget *fenetre;
        TPixigne *fermer;
    } cas[] = {
        {CadreGeneral->PixigneAide, CadreGeneral->OKBottomDlgAide(),
         CadreGeneral->OKBottomDlgAide()->PixigneQuitter},
        {CadreGeneral->PixigneLogo, CadreGeneral->OKBottomDlgLogo(),
         CadreGeneral->OKBottomDlgLogo()->Pixigne2},
    };
    for (const auto &c : cas) {
        fenetreOuverte = nullptr;
        minuterieDuranteFenetre = true;
        PendantLaFenetre([&c](QWidget *) { Clique(c.fermer); });
        Clique(c.bouton);
        EXPECT_EQ(fenetreOuverte, c.fenetre);
        EXPECT_FALSE(minuterieDuranteFenetre);
        EXPECT_FALSE(c.fenetre->isVisible());
        EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    }
}

TEST_F(FenetrePrincipale, QuitterEnregistrePuisDemande_AnnulerLaisseJouer) {
    Demarre();
    Jeu().Scores[3][1] = 12;
    std::string pendant;
    PendantLaFenetre([this, &pendant](QWidget *) {
        pendant = Lit(Fichier());
        Clique(CadreGeneral->QuitterBox()->PixigneAnnule);
    });
    Clique(CadreGeneral->PixigneQuitter);
    EXPECT_EQ(fenetreOuverte, CadreGeneral->QuitterBox());
    EXPECT_FALSE(minuterieDuranteFenetre);
    // Saved before the question was asked.
    EXPECT_EQ(pendant.substr(0, 9), "999999012");
    EXPECT_EQ(Lit(Fichier()), pendant);
    EXPECT_FALSE(Fermeture());
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    EXPECT_TRUE(CadreGeneral->isVisible());
}

// A save that fails keeps the last good file and the game: the message says so, the quit
// box does not come, and play goes on.
TEST_F(FenetrePrincipale, UneSauvegardeRateeLeDitEtLaisseJouer) {
    Demarre();
    // A person's game: the demonstration's turns would write in the sheet between the two saves.
    Jeu().Joueurs[1] = "Alice";
    const std::string avant = Lit(Fichier());
    std::filesystem::permissions(Fichier(), std::filesystem::perms::owner_read);
    Jeu().Scores[3][1] = 12;
    QString texte;
    QRect place;
    PendantLaFenetre([this, &texte, &place](QWidget *) {
        texte = CadreGeneral->Infobox()->infotexte->text();
        place = CadreGeneral->Infobox()->infotexte->geometry();
        Clique(CadreGeneral->Infobox()->OKPixigne);
    });
    Clique(CadreGeneral->PixigneQuitter);
    EXPECT_EQ(fenetreOuverte, CadreGeneral->Infobox());
    EXPECT_FALSE(minuterieDuranteFenetre);
    EXPECT_EQ(texte, QStringLiteral("Partie non enregistrée : fichier protégé"));
    // the whole text shows, left of the window's button
    EXPECT_LE(place.right(), CadreGeneral->Infobox()->OKPixigne->x()) << place.right();
    EXPECT_FALSE(CadreGeneral->QuitterBox()->isVisible());
    EXPECT_EQ(Lit(Fichier()), avant);
    EXPECT_FALSE(Fermeture());
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    EXPECT_TRUE(CadreGeneral->isVisible());

    // room again: the next press saves and asks
    std::filesystem::permissions(Fichier(), std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
    PendantLaFenetre([this](QWidget *) { Clique(CadreGeneral->QuitterBox()->PixigneAnnule); });
    Clique(CadreGeneral->PixigneQuitter);
    EXPECT_EQ(fenetreOuverte, CadreGeneral->QuitterBox());
    EXPECT_EQ(Lit(Fichier()).substr(0, 9), "999999012");
}

TEST_F(FenetrePrincipale, QuitterPuisOKTermineAvecLeCodeZero) {
    Demarre();
    PendantLaFenetre([this](QWidget *) { Clique(CadreGeneral->QuitterBox()->PixigneOK); });
    Clique(CadreGeneral->PixigneQuitter);
    EXPECT_TRUE(Fermeture());
    EXPECT_EQ(CodeSortie(), 0);
    EXPECT_FALSE(CadreGeneral->QuitterBox()->isVisible());
}

TEST_F(FenetrePrincipale, LaBoiteRemplacerYamDitOuiSansQuitter) {
    Demarre();
    EXPECT_EQ(CadreGeneral->QuitterBox1()->windowTitle(), QStringLiteral(" Remplacer   YAM ?"));
    EXPECT_EQ(CadreGeneral->QuitterBox()->windowTitle(), QStringLiteral("Quitter Ivolane ?"));
    TQuitterBox1 *boite = CadreGeneral->QuitterBox1();
    for (bool oui : {false, true}) {
        PendantLaFenetre(
            [oui, boite](QWidget *) { Clique(oui ? boite->PixigneOK : boite->PixigneAnnule); });
        EXPECT_EQ(boite->Demande(), oui);
        EXPECT_EQ(fenetreOuverte, boite);
        EXPECT_FALSE(Fermeture());
    }
}

TEST_F(FenetrePrincipale, LaCaseDeFermetureTermineSansEcrireMemePendantUneAttente) {
    Demarre();
    const std::string avant = Lit(Fichier());
    // A real wait of a minute, cut short by the close box.
    ChoisirHorloge(nullptr);
    QTimer::singleShot(20, [this] { CadreGeneral->close(); });
    CadreGeneral->Delai(60000);
    EXPECT_TRUE(Fermeture());
    EXPECT_EQ(CodeSortie(), 0);
    EXPECT_EQ(Lit(Fichier()), avant);
    // Every later wait returns at once.
    CadreGeneral->Delai(60000);
    CadreGeneral->Delai(5);
}

TEST_F(FenetrePrincipale, UnFichierImpossibleACreerArreteAvecLeCodeUn) {
    // A directory in the file's place: nothing can create ETAT.YAM here.
    std::filesystem::create_directory(Fichier());
    EXPECT_FALSE(CreeFenetres());
    EXPECT_EQ(CodeSortie(), 1);
    EXPECT_EQ(CadreGeneral, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<TQuitterBox *>(w), nullptr);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(FenetrePrincipale, LHorlogeDeTestNeFaitPasAttendre) {
    Demarre();
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&ticks] { ++ticks; });
    t.start(0);
    CadreGeneral->Delai(2000);
    EXPECT_GE(horloge.TempsAttendu(), 2000);
    // Messages were handled during the wait.
    EXPECT_GT(ticks, 0);
    // A short wait is the clock's too: it hands the messages round, and lets its 5 ms pass.
    const int avant = ticks;
    const double debut = horloge.TempsAttendu();
    CadreGeneral->Delai(5);
    EXPECT_GT(ticks, avant);
    EXPECT_EQ(horloge.TempsAttendu() - debut, 5);
}

// Later starts' calls raise the window at most once in IntervalleAppelsMs, however many come.
TEST(CadenceAppels, UneMonteeParIntervalleAuPlus) {
    TCadenceAppels cadence;
    struct Cas {
        double t;
        bool accepte;
    };
    for (const Cas c :
         {Cas{1000, true}, Cas{1001, false}, Cas{1000 + IntervalleAppelsMs - 1, false},
          Cas{1000 + IntervalleAppelsMs, true}, Cas{5000, true}, Cas{5010, false}})
        EXPECT_EQ(cadence.Accepte(c.t), c.accepte) << c.t;
}
