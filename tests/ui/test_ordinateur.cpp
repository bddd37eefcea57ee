// The computer's turn: its steps, its glides and where they stop, the take-overs, its moves of the
// dice.
#include "Aide.h"
#include "Apropos.h"
#include "Banc.h"
#include "FichierEtat.h"
#include "General.h"
#include "Glisse.h"
#include "Info.h"
#include "Outils.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Regles.h"
#include "Resultat.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Systeme.h"
#include "Tapis.h"
#include "Tour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class Ordi : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        // The computer's steps run inside a tick, with the heartbeat off: a tick coming in
        // the middle of a step that a case runs by itself would start another turn there.
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        // The demonstration's roster as the game reads it, its first turn after one throw:
        // five dice on the mat, none aside.
        Jeu().ListeEngages = "YAM";
        CadreGeneral->Tableau(true);
        NouvellePartie(Jeu());
        CadreGeneral->InitTableau(true);
        ASSERT_EQ(Jeu().Joueurs[1], "YAM");
        ApresUnLancer();
        souris.position = Ecran({380, 339});
        souris.trajet.clear();
    }

    // The first column's turn after its first throw: five dice on the mat, none aside.
    void ApresUnLancer() const {
        Jeu().JoueurCourant = 1;
        Jeu().NumLancer = 2;
        Jeu().DesEnJeu = 5;
        for (std::size_t i = 1; i <= 5; ++i)
            Jeu().Des[i].Valeur = static_cast<std::int32_t>(i);
        RangeLesDes();
    }

    QPoint Ecran(TPointFenetre p) const {
        return CadreGeneral->mapToGlobal(QPoint(p.X - BordX, p.Y - BordY));
    }
    TPointFenetre Fenetre(QPoint ecran) const {
        const QPoint p = CadreGeneral->mapFromGlobal(ecran);
        return {p.x() + BordX, p.y() + BordY};
    }
    // Every point the pointer was put at, in window coordinates.
    std::vector<TPointFenetre> Trajet() const {
        std::vector<TPointFenetre> t;
        for (QPoint p : souris.trajet)
            t.push_back(Fenetre(p));
        return t;
    }
    // The glides one after another from the pointer's start through these targets.
    static std::vector<TPointFenetre> Glisses(TPointFenetre depart,
                                              const std::vector<TPointFenetre> &cibles) {
        std::vector<TPointFenetre> t;
        for (TPointFenetre c : cibles) {
            for (TPointFenetre p : CheminGlisse(depart, c))
                t.push_back(p);
            depart = t.back();
        }
        return t;
    }
    // Runs `geste` on the first modal window that opens, or on the first round of messages.
    static void Pendant(std::function<void()> geste) { QTimer::singleShot(0, geste); }
    static void Clique(TPixigne *b) { CliqueAuMilieu(b); }
    // The computer's own pointer, drawn where the desktop keeps the real one.
    QLabel *Fleche() const {
        for (QLabel *l : CadreGeneral->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (!l->pixmap().isNull() && l->testAttribute(Qt::WA_TransparentForMouseEvents))
                return l;
        return nullptr;
    }
};

const TPointFenetre Depart{380, 339};

} // namespace

// Each step glides to its target and leaves the step the turn goes on with. The throw and the
// scoring find nothing to do here: their own cases are theirs.
TEST_F(Ordi, ChaqueEtapeGlisseVersSaCibleEtDonneLaSuivante) {
    struct Cas {
        std::string nom;
        std::int32_t etape;
        std::int32_t ligne; // LigneChoisie
        std::vector<TPointFenetre> cibles;
        std::vector<std::int32_t> suites; // the steps it may leave
        bool auto_;                       // JeuAuto after it
    } cas[] = {
        {"YAM", 1, 0, {CibleGobelet}, {2}, true},
        {"YAM", 2, 0, {CibleRepos}, {3, 4}, true},
        {"YAM", 4, 7, {CibleFeuille(7, 1)}, {5}, true},
        {"YAM", 5, 0, {CibleGobelet}, {1}, false},
        // the turn has already passed on when the pointer goes back to the cup
        {"Alice", 5, 0, {CibleGobelet}, {1}, false},
        // a hand-edited file: the turn starts with a throw
        {"YAM", 0, 0, {CibleGobelet}, {2}, true},
        {"YAM", 9, 0, {CibleGobelet}, {2}, true},
        {"YAM", -4, 0, {CibleGobelet}, {2}, true},
        // resumed after a start with no row chosen: the computer decides again
        {"YAM", 4, 0, {CibleRepos}, {3, 4}, true},
        // a person's column: nothing happens
        {"Alice", 1, 0, {}, {1}, false},
        {"XXX", 4, 3, {}, {4}, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom + " " + std::to_string(c.etape));
        ApresUnLancer();
        Jeu().Joueurs[1] = c.nom;
        Jeu().EtapeOrdi = c.etape;
        Jeu().LigneChoisie = c.ligne;
        Jeu().JeuAuto = false;
        souris.position = Ecran(Depart);
        souris.trajet.clear();
        CadreGeneral->Ordinateur();
        EXPECT_EQ(Trajet(), Glisses(Depart, c.cibles));
        EXPECT_NE(std::find(c.suites.begin(), c.suites.end(), Jeu().EtapeOrdi), c.suites.end())
            << Jeu().EtapeOrdi;
        EXPECT_EQ(Jeu().JeuAuto, c.auto_);
        EXPECT_EQ(Jeu().Joueurs[1], c.nom);
    }
}

// Glides end within 4 pixels of their targets, on the side they come from, and the pointer
// is put at the window's place of this pass, wherever the window has moved meanwhile.
TEST_F(Ordi, LaGlisseSArreteDansLaBandeEtSuitLaFenetre) {
    Jeu().JeuAuto = true;
    for (auto [depart, fin] : {std::pair{TPointFenetre{300, 341}, TPointFenetre{500, 341}},
                               std::pair{TPointFenetre{520, 341}, TPointFenetre{504, 341}}}) {
        souris.position = Ecran(depart);
        CadreGeneral->PiloteOrdi().Deplace_Mouse(500, 341);
        EXPECT_EQ(Fenetre(souris.position), fin);
    }
    // The window moves in the middle of a glide: the rest of the glide follows it.
    souris.position = Ecran({100, 100});
    souris.trajet.clear();
    int passes = 0;
    std::function<void()> bouge = [&] {
        if (++passes == 20)
            CadreGeneral->move(CadreGeneral->pos() + QPoint(37, 11));
        else if (passes < 20)
            QTimer::singleShot(0, bouge);
    };
    QTimer::singleShot(0, bouge);
    CadreGeneral->PiloteOrdi().Deplace_Mouse(400, 200);
    TraiteMessages();
    EXPECT_EQ(Fenetre(souris.position), (TPointFenetre{400, 200}));
}

// The test clock lets every pass of a glide take its share of time, without waiting for it.
TEST_F(Ordi, UneGlissePrendSonTempsPasseParPasse) {
    Jeu().JeuAuto = true;
    souris.position = Ecran({0, 341});
    const double avant = horloge.TempsAttendu();
    CadreGeneral->PiloteOrdi().Deplace_Mouse(500, 341);
    EXPECT_GE(horloge.TempsAttendu() - avant, static_cast<double>(souris.trajet.size()));
}

// The pace is the clock's, not the machine's: 500 pixels take half a second to three quarters,
// the pointer put at every pass of the path all the same.
TEST_F(Ordi, UneGlisseDe500PixelsDureDUneDemiSecondeATroisQuarts) {
    Jeu().JeuAuto = true;
    souris.position = Ecran({0, 341});
    const double avant = horloge.TempsAttendu();
    CadreGeneral->PiloteOrdi().Deplace_Mouse(500, 341);
    const double duree = horloge.TempsAttendu() - avant;
    EXPECT_GE(duree, 500);
    EXPECT_LE(duree, 750);
    EXPECT_EQ(Trajet(), CheminGlisse({0, 341}, {500, 341}));
}

// The button held, or a quick click, during a glide asks " Remplacer   YAM ?": OK gives the
// column to the person at once, cancel lets the computer go on.
TEST_F(Ordi, LeBoutonPendantLaGlisseDemandeDeRemplacerYam) {
    // The button held, a press kept with the button up again, or a key on the game.
    enum Geste { Tenu, ClicRapide, Touche };
    struct Cas {
        bool oui;
        Geste geste;
        std::int32_t etape, ligne;
        std::string nom;
        std::int32_t suite;
        bool auto_;
    } cas[] = {
        {false, Tenu, 1, 0, "YAM", 2, true},       {true, Tenu, 1, 0, "XXX", 1, false},
        {false, ClicRapide, 1, 0, "YAM", 2, true}, {true, ClicRapide, 1, 0, "XXX", 1, false},
        {true, Tenu, 4, 5, "XXX", 2, false},       {false, Tenu, 4, 5, "YAM", 5, true},
        {false, Touche, 1, 0, "YAM", 2, true},     {true, Touche, 4, 5, "XXX", 2, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::to_string(c.oui) + std::to_string(c.geste) + std::to_string(c.etape));
        Jeu().Joueurs[1] = "YAM";
        Jeu().EtapeOrdi = c.etape;
        Jeu().LigneChoisie = c.ligne;
        Jeu().JeuAuto = false;
        Jeu().ModeQuitter = true;
        souris.position = Ecran(Depart);
        if (c.geste == ClicRapide)
            souris.NoteAppui(Ecran({200, 100}));
        else if (c.geste == Tenu)
            souris.gauche = true;
        else {
            QKeyEvent trois(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier);
            QApplication::sendEvent(CadreGeneral, &trois);
        }
        QWidget *ouverte = nullptr;
        Pendant([&] {
            ouverte = QApplication::activeModalWidget();
            souris.gauche = false;
            if (ouverte == CadreGeneral->QuitterBox1())
                Clique(c.oui ? CadreGeneral->QuitterBox1()->PixigneOK
                             : CadreGeneral->QuitterBox1()->PixigneAnnule);
        });
        CadreGeneral->Ordinateur();
        EXPECT_EQ(ouverte, CadreGeneral->QuitterBox1());
        EXPECT_TRUE(Jeu().ModeQuitter);
        EXPECT_FALSE(Fermeture());
        EXPECT_EQ(Jeu().Joueurs[1], c.nom);
        EXPECT_EQ(Jeu().EtapeOrdi, c.suite);
        EXPECT_EQ(Jeu().JeuAuto, c.auto_);
        EXPECT_FALSE(souris.AppuisEnAttente());
        if (!c.oui) { // the glide carried on to its target
            EXPECT_EQ(Fenetre(souris.position),
                      Glisses(Depart, {c.etape == 1 ? CibleGobelet : CibleFeuille(5, 1)}).back());
        }
    }
}

// The cup clicked while the computer thinks takes the column without a question; a new game
// started then is not undone. Either way the computer's next act for the column is a throw.
TEST_F(Ordi, LeGobeletOuUneNouvellePartiePendantLaPauseArretentLOrdinateur) {
    for (bool gobelet : {true, false}) {
        SCOPED_TRACE(gobelet);
        Jeu().Joueurs[1] = "YAM";
        Jeu().EtapeOrdi = 2;
        Jeu().JeuAuto = false;
        Jeu().NumLancer = 2;
        bool aide = false;
        std::function<void()> geste = [&] {
            // Wait for the pause of the thought, under the help cursor.
            if (!QApplication::overrideCursor()) {
                QTimer::singleShot(0, geste);
                return;
            }
            aide = QApplication::overrideCursor()->shape() == Qt::WhatsThisCursor;
            if (gobelet) {
                Clique(CadreGeneral->PixigneOK);
            } else {
                // What the parameters dialog does to start a new game.
                Jeu().EtapeOrdi = 1;
                Jeu().JeuAuto = false;
            }
        };
        Pendant(geste);
        CadreGeneral->SurveilleMouse();
        EXPECT_TRUE(aide);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Jeu().Joueurs[1], gobelet ? "XXX" : "YAM");
        EXPECT_EQ(Jeu().EtapeOrdi, 1);
        EXPECT_FALSE(Jeu().JeuAuto);
    }
}

// Dice are set aside or back by gliding onto the die's picture or its slot; twins trade
// their wishes first, so that a die set aside whose twin should go aside moves nowhere.
TEST_F(Ordi, MouvementVaSurLeDeOuLaCaseDeChaqueDeADeplacer) {
    // Dice 1 and 2 aside in their kept places, 3, 4 and 5 on the mat.
    const TCase ancres[] = {{3, 1}, {8, 3}, {12, 5}, {20, 7}, {26, 2}};
    auto prepare = [&](std::array<int, 5> valeurs, std::array<int, 5> voeux) {
        Jeu().Tapis.fill(CaseLibre);
        for (int n = 1; n <= 5; ++n) {
            const auto i = static_cast<std::size_t>(n);
            const bool cote = n <= 2;
            EcritBloc(Jeu(), ancres[n - 1], n, cote ? CaseGardee : CaseSurTapis, 1);
            Jeu().DeDeCote[i] = cote;
            Jeu().Des[i].Valeur = valeurs[i - 1];
            Jeu().DesAGarder[i] = static_cast<std::uint8_t>(voeux[i - 1]);
        }
        Jeu().DesEnJeu = 3;
        Jeu().JeuAuto = true;
        souris.position = Ecran(Depart);
        souris.trajet.clear();
    };

    // Die 1 back, die 4 aside; 2 stays aside, 3 and 5 on the mat.
    prepare({1, 2, 3, 4, 5}, {0, 1, 0, 1, 0});
    CadreGeneral->PiloteOrdi().Mouvement();
    const TCase a4 = ancres[3];
    const std::vector<TPointFenetre> attendu =
        Glisses(Depart, {CibleBac(1), CibleDe(a4.Colonne, a4.Ligne)});
    const std::vector<TPointFenetre> trajet = Trajet();
    ASSERT_GE(trajet.size(), attendu.size());
    EXPECT_EQ(std::vector(trajet.begin(), trajet.begin() + static_cast<long>(attendu.size())),
              attendu);
    // Where each glide stopped, the click's own reading finds the die to move.
    const TPointFenetre surBac = Glisses(Depart, {CibleBac(1)}).back();
    EXPECT_EQ(PlaceDuBac(surBac.X, surBac.Y), 1);
    const std::optional<TDeSurTapis> de = DeSousPointeur(Jeu(), attendu.back().X, attendu.back().Y);
    ASSERT_TRUE(de);
    EXPECT_EQ(de->n, 4);
    // And the last read of the pointer was at that stop.
    EXPECT_EQ(CadreGeneral->PointLu(), Fenetre(souris.position));

    // Die 1 (a 6) aside wished thrown, die 3 (a 6) on the mat wished kept: they trade wishes
    // and nothing moves.
    prepare({6, 2, 6, 4, 5}, {0, 1, 1, 0, 0});
    CadreGeneral->PiloteOrdi().Mouvement();
    EXPECT_TRUE(souris.trajet.empty());
    EXPECT_EQ(Jeu().DesAGarder[1], 1);
    EXPECT_EQ(Jeu().DesAGarder[3], 0);

    // Taken over during the first glide: nothing more moves.
    prepare({1, 2, 3, 4, 5}, {0, 1, 0, 1, 0});
    Pendant([this] { Jeu().JeuAuto = false; });
    CadreGeneral->PiloteOrdi().Mouvement();
    EXPECT_EQ(Fenetre(souris.trajet.back()), Glisses(Depart, {CibleBac(1)}).front());
}

// A step of moves taken over goes back to thinking, unless a new game or the cup set a throw.
TEST_F(Ordi, LesMouvementsInterrompusReprennentParLaReflexionOuLeLancer) {
    for (bool nouvellePartie : {false, true}) {
        SCOPED_TRACE(nouvellePartie);
        Jeu().Tapis.fill(CaseLibre);
        EcritBloc(Jeu(), {10, 4}, 3, CaseSurTapis, 1);
        Jeu().DeDeCote.remplir(0);
        Jeu().DesAGarder.remplir(0);
        Jeu().DesAGarder[3] = 1;
        Jeu().EtapeOrdi = 3;
        Jeu().JeuAuto = false;
        souris.position = Ecran(Depart);
        Pendant([&] {
            Jeu().JeuAuto = false;
            if (nouvellePartie)
                Jeu().EtapeOrdi = 1;
        });
        CadreGeneral->Ordinateur();
        EXPECT_EQ(Jeu().EtapeOrdi, nouvellePartie ? 1 : 2);
        EXPECT_FALSE(Jeu().JeuAuto);
    }
}

// A computer turn quit at a step and started again keeps the dice it meant to keep: its wishes
// are not in the state file, so the resumed turn decides again before it moves a die.
TEST_F(Ordi, UnTourQuitteEtReprisGardeLesDesQuIlVoulait) {
    struct Cas {
        const char *quand;
        std::function<bool()> quitte; // true at the instant the quit button is pressed
    };
    const auto aCote = [this] {
        int n = 0;
        for (std::size_t i = 1; i <= 5; ++i)
            n += Jeu().DeDeCote[i];
        return n;
    };
    const Cas cas[] = {
        {"avant la réflexion", [this] { return Jeu().EtapeOrdi == EtapeReflechir; }},
        {"pendant la pause", [&] { return Jeu().EtapeOrdi == EtapeBouger && aCote() == 0; }},
        {"au milieu des mouvements",
         [&] { return Jeu().EtapeOrdi == EtapeBouger && aCote() == 1; }},
        {"avant le lancer", [&] { return Jeu().EtapeOrdi == EtapeLancer && aCote() > 0; }},
    };
    const auto facesACote = [this] {
        std::vector<int> f;
        for (std::size_t i = 1; i <= 5; ++i)
            if (Jeu().DeDeCote[i])
                f.push_back(Jeu().Des[i].Valeur);
        std::sort(f.begin(), f.end());
        return f;
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quand);
        ApresUnLancer();
        const int faces[] = {5, 1, 5, 1, 6};
        for (std::size_t i = 1; i <= 5; ++i)
            Jeu().Des[i].Valeur = faces[i - 1];
        RangeLesDes();
        Jeu().EtapeOrdi = EtapeReflechir;
        TEtatJeu copie = Jeu();
        const TDecision voulue = Reflexion(copie);
        ASSERT_FALSE(voulue.Marquer);
        std::vector<int> gardees;
        for (std::size_t i = 1; i <= 5; ++i)
            if (voulue.Garder[i])
                gardees.push_back(faces[i - 1]);
        std::sort(gardees.begin(), gardees.end());
        ASSERT_GE(gardees.size(), 2u);

        // The quit: the game saved, the program ending.
        QTimer guet;
        guet.setInterval(0);
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (!Fermeture() && c.quitte()) {
                ASSERT_TRUE(EcrireEtat(Jeu(), false));
                Terminer(0);
            }
        });
        guet.start();
        for (int pas = 0; pas < 10 && !Fermeture(); ++pas)
            CadreGeneral->Ordinateur();
        guet.stop();
        ASSERT_TRUE(Fermeture());

        // The next start: only what the file holds, and the same thresholds.
        const TEtatJeu avant = Jeu();
        DetruitFenetres();
        AnnuleFermeture();
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        Jeu().SeuilSomme = avant.SeuilSomme;
        Jeu().TourSeuilBas = avant.TourSeuilBas;
        Jeu().TourSeuilHaut = avant.TourSeuilHaut;
        for (int pas = 0; pas < 10 && Jeu().EtapeOrdi != EtapeLancer; ++pas)
            CadreGeneral->Ordinateur();
        EXPECT_EQ(Jeu().EtapeOrdi, EtapeLancer);
        EXPECT_EQ(facesACote(), gardees);
    }
}

// A desktop that keeps its pointer (Wayland): the computer draws its own, glides it along the
// same path, and its clicks read where that one stands; it is gone once the turn is over.
TEST_F(Ordi, UnBureauQuiRefuseDeBougerLePointeurVoitCeluiDeLOrdinateur) {
    souris.refuse = true;
    souris.position = Ecran(Depart);
    Jeu().EtapeOrdi = 1;
    CadreGeneral->Ordinateur();
    EXPECT_TRUE(souris.trajet.empty());
    // Refused once, the real pointer is left alone from then on.
    EXPECT_EQ(souris.refuses.size(), 1u);
    EXPECT_EQ(souris.refuses.front(), Ecran(Glisses(Depart, {CibleGobelet}).front()));
    ASSERT_EQ(Jeu().EtapeOrdi, 2);
    QLabel *fleche = Fleche();
    ASSERT_NE(fleche, nullptr);
    EXPECT_TRUE(fleche->isVisible());
    const QPoint bout = fleche->pos() + QPoint(BordX, BordY);
    const TPointFenetre gobelet = Glisses(Depart, {CibleGobelet}).back();
    EXPECT_EQ(bout, QPoint(gobelet.X, gobelet.Y));
    CadreGeneral->LitSouris();
    EXPECT_EQ(QPoint(CadreGeneral->PointLu().X, CadreGeneral->PointLu().Y), bout);

    // The next glide starts where the computer's pointer stands.
    Jeu().EtapeOrdi = 4;
    Jeu().LigneChoisie = 9;
    CadreGeneral->Ordinateur();
    const TPointFenetre cellule = Glisses(gobelet, {CibleFeuille(9, 1)}).back();
    CadreGeneral->LitSouris();
    EXPECT_EQ(CadreGeneral->PointLu(), cellule);
    EXPECT_EQ(Jeu().EtapeOrdi, 5);

    // The turn over, the person's pointer is the real one again, and so are their clicks.
    CadreGeneral->Ordinateur();
    EXPECT_FALSE(Jeu().JeuAuto);
    EXPECT_FALSE(fleche->isVisible());
    CadreGeneral->LitSouris();
    EXPECT_EQ(CadreGeneral->PointLu(), Depart);
}

// Aims that keep missing (here a hand on the mouse pulls the pointer off the sheet as soon as
// each glide has put it on its cell, so no score is ever written) end with the column handed
// to the person instead of a computer that plays on for ever.
TEST_F(Ordi, UnTourQuiNeMarqueJamaisFinitParRendreLaColonne) {
    Jeu().NumLancer = 4; // three throws made: the computer must score
    Jeu().EtapeOrdi = 1;
    QTimer main;
    QObject::connect(&main, &QTimer::timeout, [this] { souris.position = Ecran(Depart); });
    main.start(0);
    int tops = 0;
    while (Jeu().Joueurs[1] == "YAM" && tops < 1000) {
        CadreGeneral->SurveilleMouse();
        ++tops;
    }
    main.stop();
    for (std::size_t ligne = 1; ligne <= 14; ++ligne)
        EXPECT_EQ(Jeu().Scores[ligne][1], CaseVide) << ligne;
    EXPECT_EQ(Jeu().Joueurs[1], "XXX");
    EXPECT_FALSE(Jeu().JeuAuto);
    EXPECT_EQ(Jeu().EtapeOrdi, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// A pointer that, each time the game reads it, looks at what changed in the game since its
// last read: whatever changed was done by the last act, at the point that read gave.
class SourisTemoin final : public ISouris {
  public:
    QPoint Position() override {
        Constate();
        avant = cadre->Jeu();
        lu = position;
        return position;
    }
    void Deplace(QPoint ecran) override { position = ecran; }
    bool BoutonGauche() override { return false; }

    // Where the window's own reading of the pointer was when the game last read it.
    TPointFenetre Fenetre(QPoint ecran) const {
        const QPoint p = cadre->mapFromGlobal(ecran);
        return {p.x() + BordX, p.y() + BordY};
    }
    void Constate() {
        if (!lu)
            return;
        const TPointFenetre p = Fenetre(*lu);
        // A throw counts one more; the first of a turn comes after 5, the turn passed on. A
        // new game's 1 is no throw.
        const bool lance =
            (cadre->Jeu().NumLancer == avant.NumLancer + 1 && cadre->Jeu().NumLancer != 5) ||
            (avant.NumLancer == 5 && cadre->Jeu().NumLancer == 2);
        if (lance) {
            ++lancers;
            Note('L');
            // On the cup, as a click on it.
            const QPoint client(p.X - BordX, p.Y - BordY);
            EXPECT_TRUE(cadre->PixigneOK->geometry().contains(client))
                << "throw at " << p.X << "," << p.Y;
            return;
        }
        // A turn passed on empties the slots for the next player: no die was moved.
        for (std::size_t i = 1; i <= 5 && cadre->Jeu().NumLancer == avant.NumLancer; ++i) {
            if (!avant.DeDeCote[i] && cadre->Jeu().DeDeCote[i]) {
                ++effaces;
                Note('E');
                const std::optional<TDeSurTapis> de = DeSousPointeur(avant, p.X, p.Y);
                EXPECT_TRUE(de && de->n == static_cast<int>(i))
                    << "die " << i << " set aside from " << p.X << "," << p.Y;
            }
            if (avant.DeDeCote[i] && !cadre->Jeu().DeDeCote[i]) {
                ++reposes;
                Note('R');
                EXPECT_EQ(PlaceDuBac(p.X, p.Y), std::optional<int>(static_cast<int>(i)))
                    << "die " << i << " put back from " << p.X << "," << p.Y;
            }
        }
        const int joueur = avant.JoueurCourant;
        if (joueur < 1 || joueur > MaxJoueurs)
            return;
        const auto j = static_cast<std::size_t>(joueur);
        std::vector<int> ecrites;
        for (std::size_t l = 1; l <= 14; ++l)
            if (avant.Scores[l][j] == CaseVide && cadre->Jeu().Scores[l][j] != CaseVide)
                ecrites.push_back(static_cast<int>(l));
        if (ecrites.empty())
            return;
        ++marques;
        Note('M');
        const int ligne = LigneSousPointeur(avant.NbJoueurs, p.X, p.Y);
        EXPECT_GE(ligne, 1) << "score from " << p.X << "," << p.Y;
        // The second Yam writes its bonus instead of the row clicked.
        for (int l : ecrites)
            EXPECT_TRUE(l == ligne || l == 14) << l << " written from row " << ligne;
        if (ligne >= 1) {
            EXPECT_LE(std::abs(p.X - CibleFeuille(ligne, joueur).X), BandeGlisse);
        }
    }

    TCadreGeneral *cadre = nullptr; // whose reading of the pointer it checks
    QPoint position;
    std::optional<QPoint> lu;
    TEtatJeu avant;
    int lancers = 0, effaces = 0, reposes = 0, marques = 0;
    // Each act and the column it was for: L a throw, E a die set aside, R one put back, M a
    // score.
    std::string actes;
    void Note(char acte) {
        actes += acte;
        actes += static_cast<char>('0' + avant.JoueurCourant);
    }
};

} // namespace

// The demonstration plays a whole game and goes on into the next: every throw, every die set
// aside or back and every score was done with the pointer on the cup, the die, the slot or
// the cell, as a click; the record column keeps the better sheet; no turn loops.
TEST_F(Ordi, LaDemonstrationJoueUnePartieEntiereEtEnCommenceUneAutre) {
    SourisTemoin temoin;
    temoin.cadre = CadreGeneral;
    temoin.position = Ecran(Depart);
    ChoisirSouris(&temoin);
    CadreGeneral->Timer1->Enabled(false);
    // The messages and the hall of fame are closed as soon as they show.
    FermeurAutomatique fermeur;
    qApp->installEventFilter(&fermeur);

    Jeu().ListeEngages = "YAM";
    CadreGeneral->Tableau(true);
    NouvellePartie(Jeu());
    CadreGeneral->InitTableau(true);
    ASSERT_TRUE(EstDemonstration(Jeu()));
    // TOP's record, a poor one the first game should beat.
    for (std::size_t l = 1; l <= 13; ++l)
        Jeu().Scores[l][2] = 0;
    CalculeTotaux(Jeu(), 2);
    CadreGeneral->PlaceVisage();

    int tops = 0;
    bool nouvellePartie = false;
    std::int32_t lancersApres = 0;
    while (tops < 400 && lancersApres < 2) {
        const TEtatJeu avant = Jeu();
        const int lancers = temoin.lancers;
        CadreGeneral->SurveilleMouse();
        ++tops;
        if (Jeu().NumTour < avant.NumTour) {
            // A new sheet: TOP has kept the better of the two.
            nouvellePartie = true;
            const std::size_t meilleure = avant.Totaux[2] < avant.Totaux[1] ? 1 : 2;
            for (std::size_t l = 1; l <= LigneBonus; ++l)
                EXPECT_EQ(Jeu().Scores[l][2], avant.Scores[l][meilleure]) << l;
        }
        if (nouvellePartie)
            lancersApres += temoin.lancers - lancers;
    }
    qApp->removeEventFilter(&fermeur);
    ChoisirSouris(&souris);
    EXPECT_TRUE(nouvellePartie);
    EXPECT_GE(lancersApres, 2);
    // The demonstration's end shows no hall of fame.
    EXPECT_EQ(fermeur.palmares, 0);
    EXPECT_GE(temoin.marques, 13);
    EXPECT_GE(temoin.lancers, 13);
    EXPECT_GT(temoin.effaces, 0);
    EXPECT_EQ(Jeu().Joueurs[1], "YAM");
}

// Two computer columns: the second scores the game's last cell, the hall of fame shows and is
// closed, and the computer's next act is the new game's first throw.
TEST_F(Ordi, ApresLePalmaresLOrdinateurRelanceLaPartie) {
    SourisTemoin temoin;
    temoin.cadre = CadreGeneral;
    temoin.position = Ecran(Depart);
    ChoisirSouris(&temoin);
    CadreGeneral->Timer1->Enabled(false);
    FermeurAutomatique fermeur;
    bool derniereEcrite = false;
    fermeur.auPalmares = [&] { derniereEcrite = Jeu().Scores[13][2] != CaseVide; };
    qApp->installEventFilter(&fermeur);

    Jeu().ListeEngages = "YAM,YAM";
    CadreGeneral->Tableau(true);
    NouvellePartie(Jeu());
    CadreGeneral->InitTableau(true);
    ASSERT_EQ(Jeu().NbJoueurs, 2);
    ASSERT_FALSE(EstDemonstration(Jeu()));
    // Every cell written but the second column's Chance, its last throw made.
    for (std::size_t l = 1; l <= 13; ++l)
        for (std::size_t j = 1; j <= 2; ++j)
            Jeu().Scores[l][j] = 0;
    Jeu().Scores[13][2] = CaseVide;
    Jeu().NumTour = 13;
    Jeu().JoueurCourant = 2;
    Jeu().NumLancer = 4;
    Jeu().DesEnJeu = 5;
    for (std::size_t i = 1; i <= 5; ++i)
        Jeu().Des[i].Valeur = static_cast<std::int32_t>(i);
    RangeDes(Jeu());
    Jeu().EtapeOrdi = 1;
    CadreGeneral->Redessine();

    int tops = 0;
    while (tops < 20 && temoin.actes.find('L') == std::string::npos) {
        CadreGeneral->SurveilleMouse();
        ++tops;
    }
    qApp->removeEventFilter(&fermeur);
    ChoisirSouris(&souris);
    EXPECT_EQ(fermeur.palmares, 1);
    // The last cell scored before the hall of fame, then the first column's throw and
    // nothing in between.
    EXPECT_TRUE(derniereEcrite);
    EXPECT_EQ(temoin.actes.substr(0, 4), "M2L1");
    EXPECT_EQ(Jeu().NumTour, 1);
    EXPECT_EQ(Jeu().Joueurs[1], "YAM");
    EXPECT_EQ(Jeu().Joueurs[2], "YAM");
}

// The real parameters dialog's new game, asked for while the computer thinks: the pause ends
// on the new sheet, nothing of the old turn is played, and the computer's next act is the new
// game's first throw.
TEST_F(Ordi, UneNouvellePartieDuDialoguePendantLaPauseRepartDuLancer) {
    SourisTemoin temoin;
    temoin.cadre = CadreGeneral;
    temoin.position = Ecran(Depart);
    ChoisirSouris(&temoin);
    CadreGeneral->Timer1->Enabled(false);
    Jeu().Scores[1][1] = 3;
    CalculeTotaux(Jeu(), 1);
    CadreGeneral->Rempli_Tableau(1);
    Jeu().NumTour = 4;
    Jeu().EtapeOrdi = 2;
    bool aide = false, dialogue = false;
    std::function<void()> geste = [&] {
        // Wait for the pause of the thought, under the help cursor.
        if (!QApplication::overrideCursor()) {
            QTimer::singleShot(0, geste);
            return;
        }
        aide = true;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TOKBottomDlgParam *>(QApplication::activeModalWidget());
            dialogue = d != nullptr;
            if (d)
                d->Pixigne3->OnClick();
        });
        CadreGeneral->PixigneOutils->OnClick();
    };
    Pendant(geste);
    CadreGeneral->SurveilleMouse();
    EXPECT_TRUE(aide);
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Jeu().Joueurs[1], "YAM");
    EXPECT_EQ(Jeu().NumTour, 1);
    EXPECT_EQ(Jeu().EtapeOrdi, 1);
    EXPECT_FALSE(Jeu().JeuAuto);
    for (std::size_t l = 1; l <= 14; ++l)
        EXPECT_EQ(Jeu().Scores[l][1], CaseVide) << l;
    // Nothing of the old turn: no die moved, no score.
    EXPECT_EQ(temoin.actes, "");

    CadreGeneral->SurveilleMouse();
    ChoisirSouris(&souris);
    ASSERT_GE(temoin.actes.size(), 2u);
    EXPECT_EQ(temoin.actes.substr(0, 2), "L1");
}

// The help, about and quit buttons work in the computer's pause: their window opens, and once
// it is closed the turn goes on to its score.
TEST_F(Ordi, LesBoutonsDeLaFenetreMarchentPendantLaPauseEtLeTourContinue) {
    struct Cas {
        const char *nom;
        TPixigne *TCadreGeneral::*bouton;
        std::function<QWidget *()> fenetre;
        std::function<void()> ferme;
    };
    const Cas cas[] = {
        {"aide", &TCadreGeneral::PixigneAide, [this] { return CadreGeneral->OKBottomDlgAide(); },
         [this] { CadreGeneral->OKBottomDlgAide()->PixigneQuitter->OnClick(); }},
        {"à propos", &TCadreGeneral::PixigneLogo,
         [this] { return CadreGeneral->OKBottomDlgLogo(); },
         [this] { CadreGeneral->OKBottomDlgLogo()->Pixigne2->OnClick(); }},
        {"quitter", &TCadreGeneral::PixigneQuitter, [this] { return CadreGeneral->QuitterBox(); },
         [this] { CadreGeneral->QuitterBox()->PixigneAnnule->OnClick(); }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        NouvellePartie(Jeu());
        CadreGeneral->InitTableau(true);
        ApresUnLancer();
        SourisTemoin temoin;
        temoin.cadre = CadreGeneral;
        temoin.position = Ecran(Depart);
        ChoisirSouris(&temoin);
        CadreGeneral->Timer1->Enabled(false);
        Jeu().EtapeOrdi = 2;
        bool ouverte = false;
        std::function<void()> geste = [&] {
            // Wait for the pause of the thought, under the help cursor.
            if (!QApplication::overrideCursor()) {
                QTimer::singleShot(0, geste);
                return;
            }
            QTimer::singleShot(0, [&] {
                ouverte = QApplication::activeModalWidget() == c.fenetre();
                if (ouverte)
                    c.ferme();
            });
            (CadreGeneral->*c.bouton)->OnClick();
        };
        Pendant(geste);
        CadreGeneral->SurveilleMouse();
        ChoisirSouris(&souris);
        EXPECT_TRUE(ouverte);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Jeu().Joueurs[1], "YAM");
        EXPECT_NE(temoin.actes.find("M1"), std::string::npos) << temoin.actes;
        EXPECT_EQ(Jeu().EtapeOrdi, 1);
        EXPECT_FALSE(Jeu().JeuAuto);
    }
}
