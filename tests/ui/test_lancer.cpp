// The throw in the window: its animation, the dice kept and put back, its messages and sounds.
#include "Audio.h"
#include "Banc.h"
#include "Etat.h"
#include "EtatSurMesure.h"
#include "General.h"
#include "Glisse.h"
#include "Hasard.h"
#include "Horloge.h"
#include "Info.h"
#include "Lancer.h"
#include "Outils.h"
#include "Pompe.h"
#include "Regles.h"
#include "SortieDisque.h"
#include "Souris.h"
#include "Systeme.h"
#include "Tapis.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::size_t I(int n) { return static_cast<std::size_t>(n); }

// Lets no time pass, like the test clock, and notes every wait; `pendant` runs inside each.
class HorlogeNotee final : public IHorloge {
  public:
    double Maintenant() override { return temps; }
    void Attendre(double ms) override {
        if (ms <= 0)
            return;
        attentes.push_back(ms);
        temps += ms;
        if (pendant)
            pendant(ms);
    }
    double temps = 0;
    std::vector<double> attentes;
    std::function<void(double)> pendant;
};

const QColor Vert(0, 171, 0);

// Rows 1, 3, 5, 7, 9 and columns 9, 5, 12, 7, 10 with two players: the first attempt fits.
const std::vector<int> Tirages1 = {0, 2, 4,  6, 8, 5, 1, 8,  3, 6, 3, 0, 7, 5, 1, 2, 4, 11, 2, 1,
                                   9, 0, 16, 4, 2, 1, 5, 13, 0, 3, 2, 1, 1, 0, 8, 3, 5, 7,  2, 6};
const std::vector<int> Tirages2 = {8, 6, 4, 2, 0, 2, 7, 4, 9, 0, 5, 2, 3, 4, 0, 6, 1, 19, 1, 2,
                                   3, 1, 7, 0, 1, 6, 2, 8, 1, 5, 4, 0, 2, 3, 1, 0, 9, 2,  4, 1};

// A person's game, Alice against Bob, round 3, Alice about to make her first throw.
std::string PartieDAlice(const std::string &fin = "111110000000031151") {
    return EtatSurMesure().Engages("Alice,Bob, ").Fin(fin).Octets();
}

class Lancer : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHorloge(&horloge);
        ChoisirHasard(&hasard);
    }

    void Demarre(const std::string &fichier = PartieDAlice()) {
        std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                      std::ios::binary)
            << fichier;
        ASSERT_TRUE(CreeFenetres());
        CadreGeneral->show();
        TraiteMessages();
        ASSERT_EQ(Jeu().Joueurs[1], "Alice");
        // The sheet drew the computer's thresholds: the throws start from the list's top.
        hasard = HasardFixe(Tirages1);
    }

    // A point given in window coordinates, on the screen.
    QPoint Ecran(int x, int y) const {
        return CadreGeneral->mapToGlobal(QPoint(x - BordX, y - BordY));
    }
    // A quick click at a window point, found by the next tick.
    void Clic(int x, int y) {
        souris.NoteAppui(Ecran(x, y));
        CadreGeneral->SurveilleMouse();
    }
    // The button held down over a window point for one tick.
    void Tenu(int x, int y) {
        souris.position = Ecran(x, y);
        souris.gauche = true;
        CadreGeneral->SurveilleMouse();
        souris.gauche = false;
    }
    // The cup clicked as the desktop sends it.
    void Gobelet() { CliqueAuMilieu(CadreGeneral->PixigneOK); }
    // Closes the next message window as soon as it shows, noting its text.
    void FermeLeMessage() {
        QTimer::singleShot(0, [this] {
            if (QApplication::activeModalWidget() == CadreGeneral->Infobox()) {
                messages.push_back(CadreGeneral->Infobox()->infotexte->text());
                CadreGeneral->Infobox()->Sortie();
            }
        });
    }

    QImage Toile() const {
        return CadreGeneral->Surface->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    }
    // Where frame `k` of the dice is opaque, `vue` shows exactly it at (x, y); the pixels
    // that differ (and a failure when the frame has no opaque pixel).
    int Differences(const QImage &vue, int x, int y, int k) const {
        const QImage image = CadreGeneral->VueTapis().ListeDes.Image(k);
        const QImage dessin = image.convertToFormat(QImage::Format_RGB32);
        int compares = 0, differents = 0;
        for (int yy = 0; yy < image.height(); ++yy)
            for (int xx = 0; xx < image.width(); ++xx)
                if (image.pixelColor(xx, yy).alpha() == 255) {
                    ++compares;
                    if (vue.pixel(x + xx, y + yy) != dessin.pixel(xx, yy))
                        ++differents;
                }
        EXPECT_GT(compares, 0) << k;
        return differents;
    }
    // The mat's pixels that are not green, outside the given pictures' rectangles.
    int TachesHors(const QImage &vue, const std::vector<QRect> &des) const {
        int taches = 0;
        for (int y = HautTapis; y < BasTapis; ++y)
            for (int x = GaucheTapis(Jeu().NbJoueurs); x < DroiteTapis; ++x)
                if (std::none_of(des.begin(), des.end(),
                                 [x, y](const QRect &r) { return r.contains(x, y); }) &&
                    vue.pixelColor(x, y) != Vert)
                    ++taches;
        return taches;
    }
    static QRect RectDe(TCase a) { return {XDe(a.Colonne), YDe(a.Ligne), LargeurDe, HauteurDe}; }
    // The centre of die n's picture in window coordinates.
    QPoint CentreDe(int n) const {
        const TDe &d = Jeu().Des[I(n)];
        return {XDe(d.Colonne) + 22 + BordX, YDe(d.Ligne) + 20 + BordY};
    }
    static QPoint CentreBac(int n) { return {XBac(n) + 22 + BordX, YBac + 20 + BordY}; }

    // What the game makes of a throw from this state and these draws: its steps that draw.
    std::vector<TEtapeAnimation> Prevu(const HasardFixe &h) const {
        TEtatJeu e = Jeu();
        HasardFixe copie = h;
        TAnimation a = DebutLancer(e, copie);
        std::vector<TEtapeAnimation> etapes;
        while (const auto etape = EtapeSuivante(e, a, copie))
            etapes.push_back(*etape);
        return etapes;
    }

    // Every thrown die lies at its landing place with its block, pictured in its last pose.
    void VerifieDesPoses(const char *quand) {
        SCOPED_TRACE(quand);
        const QImage vue = Toile();
        std::vector<QRect> rects;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            const TDe &d = Jeu().Des[I(n)];
            if (Jeu().DeDeCote[I(n)])
                continue;
            EXPECT_TRUE(d.Arrive);
            EXPECT_EQ(d.Colonne, d.Cible);
            const int c = d.Cible, r = d.Ligne;
            EXPECT_EQ(Jeu().Case(c, r), CaseAncre);
            EXPECT_EQ(Jeu().Case(c, r + 1), n);
            EXPECT_EQ(Jeu().Case(c - 1, r), CaseSurTapis);
            const int pose = Jeu().Case(c - 1, r + 1) - CasePose;
            EXPECT_TRUE(pose == 1 || pose == 2) << pose;
            EXPECT_EQ(Differences(vue, XDe(c), YDe(r), (pose - 1) * 6 + d.Valeur - 1), 0);
            rects.push_back(RectDe({c, r}));
        }
        EXPECT_EQ(TachesHors(vue, rects), 0);
    }

    HorlogeNotee horloge;
    HasardFixe hasard{Tirages1};
    std::vector<QString> messages;
};

} // namespace

TEST_F(Lancer, ChaqueDeLanceArriveASaPlaceEtYEstDessinePasAPas) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    const std::vector<TEtapeAnimation> etapes = Prevu(hasard);
    ASSERT_FALSE(etapes.empty());
    // At each wait, the step before it is already on the mat, and the dice are moving.
    int malDessines = 0, sansDrapeau = 0;
    std::size_t vue = 0;
    horloge.pendant = [&](double) {
        if (!Jeu().DesEnMouvement)
            ++sansDrapeau;
        if (vue > 0) {
            const TEtapeAnimation &e = etapes[vue - 1];
            if (Differences(Toile(), e.X, e.Y, e.Image()) != 0)
                ++malDessines;
        }
        ++vue;
    };
    Gobelet();
    horloge.pendant = nullptr;

    std::vector<double> attendues;
    for (const auto &e : etapes)
        attendues.push_back(e.AttenteMs);
    EXPECT_EQ(horloge.attentes, attendues);
    EXPECT_EQ(horloge.attentes.front(), 120); // five dice moving
    EXPECT_EQ(malDessines, 0);
    EXPECT_EQ(sansDrapeau, 0);
    VerifieDesPoses("après le lancer");
    EXPECT_EQ(std::count_if(Jeu().Tapis.begin(), Jeu().Tapis.end(), [](auto v) { return v != 0; }),
              20);
    EXPECT_EQ(Jeu().NumLancer, 2);
    EXPECT_EQ(Jeu().EtapeOrdi, 2);
    EXPECT_FALSE(Jeu().LancerEnCours);
    EXPECT_FALSE(Jeu().DesEnMouvement);
    EXPECT_EQ(Jeu().VisageAffiche, 2);
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
    EXPECT_FALSE(CadreGeneral->Timer1->Endormie());
}

// A press on the sheet or the mat while the dice roll acts on dice nobody saw yet: it is
// dropped. The button still held when they land acts as ever, and a press made before the
// throw is kept for the next tick.
TEST_F(Lancer, UnAppuiPendantQueLesDesRoulentNeJoueRienApres) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    ASSERT_EQ(Jeu().NumLancer, 2);
    const TPointFenetre grande = CibleFeuille(LigneGrande, 1);
    const QPoint de1 = CentreDe(1);
    int appuis = 0;
    horloge.pendant = [&](double) {
        if (++appuis > 2)
            return;
        souris.NoteAppui(Ecran(grande.X, grande.Y));
        souris.NoteAppui(Ecran(de1.x(), de1.y()));
    };
    hasard = HasardFixe(Tirages2);
    Gobelet();
    horloge.pendant = nullptr;
    ASSERT_EQ(Jeu().NumLancer, 3);
    EXPECT_FALSE(souris.AppuisEnAttente());
    for (int top = 0; top < 4; ++top)
        CadreGeneral->SurveilleMouse();
    EXPECT_EQ(Jeu().Scores[LigneGrande][1], CaseVide);
    EXPECT_EQ(Jeu().DesEnJeu, 5);

    // held down over a die as the dice land: taken at the next tick
    const QPoint de2 = CentreDe(2);
    Tenu(de2.x(), de2.y());
    EXPECT_EQ(Jeu().DeDeCote[2], 1);

    // a press made before the cup's is the heartbeat's to play afterwards
    const QPoint de3 = CentreDe(3);
    souris.NoteAppui(Ecran(de3.x(), de3.y()));
    hasard = HasardFixe(Tirages1);
    Gobelet();
    EXPECT_TRUE(souris.AppuisEnAttente());
}

TEST_F(Lancer, LesDesMisDeCoteGardentFaceEtCaseEtRecoiventUnePlaceGardee) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    // Dice 4 then 2 aside: each in its own slot, whatever the order.
    for (int n : {4, 2}) {
        const QPoint p = CentreDe(n);
        Clic(p.x(), p.y());
        ASSERT_EQ(Jeu().DeDeCote[I(n)], 1) << n;
    }
    EXPECT_EQ(Jeu().DesEnJeu, 3);
    const int face2 = Jeu().Des[2].Valeur, face4 = Jeu().Des[4].Valeur;

    hasard = HasardFixe(Tirages2);
    horloge.attentes.clear();
    Gobelet();
    EXPECT_EQ(horloge.attentes.front(), 140); // three dice moving
    EXPECT_EQ(Jeu().NumLancer, 3);
    EXPECT_EQ(Jeu().Des[2].Valeur, face2);
    EXPECT_EQ(Jeu().Des[4].Valeur, face4);
    VerifieDesPoses("second lancer");
    const QImage vue = Toile();
    EXPECT_EQ(Differences(vue, XBac(2), YBac, face2 - 1), 0);
    EXPECT_EQ(Differences(vue, XBac(4), YBac, face4 - 1), 0);
    EXPECT_EQ(XBac(2), 374);
    EXPECT_EQ(XBac(4), 448);
    for (int n : {1, 3, 5})
        EXPECT_EQ(vue.pixelColor(XBac(n) + 22, YBac + 20), Vert) << n;
    // Their kept places: free blocks of the visible mat, marked kept, not drawn.
    for (int n : {2, 4}) {
        SCOPED_TRACE(n);
        const auto a = BlocDuDe(Jeu(), n);
        ASSERT_TRUE(a);
        EXPECT_GE(a->Colonne, 3);
        EXPECT_LE(a->Colonne, ColonneGardeMax(Jeu().NbJoueurs));
        EXPECT_GE(a->Ligne, 2);
        EXPECT_LE(a->Ligne, 9);
        EXPECT_EQ(Jeu().Case(a->Colonne - 1, a->Ligne), CaseGardee);
    }
    EXPECT_EQ(Jeu().DesEnJeu, 3);

    // Put back, die 2 comes flat to its kept place; taken again, it goes to its slot.
    const QPoint bac = CentreBac(2);
    Clic(bac.x(), bac.y());
    const auto a = BlocDuDe(Jeu(), 2);
    ASSERT_TRUE(a);
    EXPECT_EQ(Jeu().DeDeCote[2], 0);
    EXPECT_EQ(Jeu().Case(a->Colonne - 1, a->Ligne), CaseSurTapis);
    EXPECT_EQ(Jeu().DesEnJeu, 4);
    const QImage apres = Toile();
    EXPECT_EQ(Differences(apres, XDe(a->Colonne), YDe(a->Ligne), face2 - 1), 0);
    EXPECT_EQ(apres.pixelColor(XBac(2) + 22, YBac + 20), Vert);
}

// A die is taken by a click on any of its four cells, a quick one or the button held, with
// the window anywhere on the screen; its slot gives it back flat where it was.
TEST_F(Lancer, UnClicSurNImporteLaquelleDesQuatreCasesPrendLeDe) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    struct Cas {
        const char *nom;
        int n;
        int dc, dr; // the cell from the anchor
        bool tenu;
        QPoint deplacement;
    } cas[] = {
        {"en haut à gauche", 1, 0, 0, false, {}},
        {"en haut à droite", 2, -1, 0, true, {37, 11}},
        {"en bas à gauche", 3, 0, 1, false, {-80, 40}},
        {"en bas à droite", 4, -1, 1, true, {0, 0}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        CadreGeneral->move(CadreGeneral->pos() + c.deplacement);
        TraiteMessages();
        const TDe d = Jeu().Des[I(c.n)];
        const int col = d.Colonne + c.dc, lig = d.Ligne + c.dr;
        // The middle of that cell, in window coordinates.
        const int x = DroiteTapis - PasGrille * col - PasGrille / 2;
        const int y = PasGrille * (lig + 1) + PasGrille / 2;
        if (c.tenu)
            Tenu(x, y);
        else
            Clic(x, y);
        ASSERT_EQ(Jeu().DeDeCote[I(c.n)], 1);
        EXPECT_EQ(Jeu().Case(d.Colonne - 1, d.Ligne), CaseGardee);
        const QImage vue = Toile();
        EXPECT_EQ(Differences(vue, XBac(c.n), YBac, d.Valeur - 1), 0);
        for (int yy = YDe(d.Ligne); yy < YDe(d.Ligne) + 41; ++yy)
            for (int xx = XDe(d.Colonne); xx < XDe(d.Colonne) + 45; ++xx)
                ASSERT_EQ(vue.pixelColor(xx, yy), Vert) << xx << "," << yy;
        // The button held on: the next tick finds a kept place and does nothing.
        if (c.tenu)
            Tenu(x, y);
        EXPECT_EQ(Jeu().DesEnJeu, 5 - c.n);
    }
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QPoint p = CentreBac(c.n);
        if (c.tenu)
            Tenu(p.x(), p.y());
        else
            Clic(p.x(), p.y());
        const TDe &d = Jeu().Des[I(c.n)];
        EXPECT_EQ(Jeu().DeDeCote[I(c.n)], 0);
        EXPECT_EQ(Jeu().Case(d.Colonne - 1, d.Ligne), CaseSurTapis);
        EXPECT_EQ(Differences(Toile(), XDe(d.Colonne), YDe(d.Ligne), d.Valeur - 1), 0);
    }
    EXPECT_EQ(Jeu().DesEnJeu, 5);
}

TEST_F(Lancer, LaRangeeDesCasesVaDe337A521) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    for (int n : {1, 5}) {
        const QPoint p = CentreDe(n);
        Clic(p.x(), p.y());
        ASSERT_EQ(Jeu().DeDeCote[I(n)], 1);
    }
    struct Cas {
        int x, y;
        int revient; // the die put back, 0 for none
    } cas[] = {
        {336, 300, 0}, {522, 300, 0}, {521, 322, 0}, {373, 283, 1}, {521, 321, 5},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const auto avant = Jeu().DeDeCote;
        Clic(c.x, c.y);
        auto attendu = avant;
        if (c.revient)
            attendu[I(c.revient)] = 0;
        EXPECT_EQ(Jeu().DeDeCote, attendu);
    }
    EXPECT_EQ(Jeu().DesEnJeu, 5);
}

TEST_F(Lancer, CinqDesDeCoteLeGobeletDitQuIlNYEnAAucun) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    for (int n = 1; n <= 5; ++n) {
        const QPoint p = CentreDe(n);
        Clic(p.x(), p.y());
    }
    ASSERT_EQ(Jeu().DesEnJeu, 0);
    const auto tapis = Jeu().Tapis;
    const QImage avant = Toile();
    horloge.attentes.clear();
    FermeLeMessage();
    Gobelet();
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Il n'y a aucun dé en jeux !")});
    EXPECT_EQ(Jeu().NumLancer, 2);
    EXPECT_EQ(Jeu().Tapis, tapis);
    EXPECT_EQ(Toile(), avant);
    EXPECT_TRUE(horloge.attentes.empty());
    EXPECT_FALSE(Jeu().LancerEnCours);
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
}

// After the third throw the mat, the slots and the cup only say to choose a row.
TEST_F(Lancer, ApresLeTroisiemeLancerOnDoitChoisirUneLigne) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    Gobelet();
    const QPoint de3 = CentreDe(3);
    Clic(de3.x(), de3.y());
    ASSERT_EQ(Jeu().DeDeCote[3], 1);
    Gobelet();
    ASSERT_EQ(Jeu().NumLancer, 4);
    const TEtatJeu avant = Jeu();
    const QImage image = Toile();
    const QPoint de1 = CentreDe(1), bac3 = CentreBac(3);
    struct Cas {
        const char *nom;
        std::function<void()> geste;
    } cas[] = {
        {"un dé", [&] { Clic(de1.x(), de1.y()); }},
        {"sa case", [&] { Clic(bac3.x(), bac3.y()); }},
        {"le gobelet", [this] { Gobelet(); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        FermeLeMessage();
        c.geste();
        EXPECT_EQ(messages,
                  std::vector<QString>{QStringLiteral("Cliquez une combinaison du tableau !")});
        EXPECT_EQ(Jeu().Tapis, avant.Tapis);
        EXPECT_EQ(Jeu().DeDeCote, avant.DeDeCote);
        EXPECT_EQ(Jeu().NumLancer, 4);
        EXPECT_EQ(Toile(), image);
    }
    // Lance itself does nothing at all.
    horloge.attentes.clear();
    CadreGeneral->Lance();
    EXPECT_TRUE(horloge.attentes.empty());
    EXPECT_EQ(Jeu().NumLancer, 4);
}

TEST_F(Lancer, LePremierLancerApresUnePartieFinieEnCommenceUneNouvelle) {
    struct Cas {
        int joueur;
        bool nouvelle;
    } cas[] = {{1, true}, {2, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.joueur);
        // Alice scored 12 on the Trois row; the game is over, all dice were gathered.
        std::string f = PartieDAlice("111111111100141501");
        f.replace(6, 3, "012");
        ASSERT_NO_FATAL_FAILURE(Demarre(f));
        ASSERT_EQ(Jeu().NumTour, 14);
        ASSERT_EQ(Jeu().Scores[3][1], 12);
        Jeu().JoueurCourant = static_cast<std::uint8_t>(c.joueur);
        hasard = HasardFixe(Tirages1);
        Gobelet();
        EXPECT_EQ(Jeu().Scores[3][1], c.nouvelle ? 999 : 12);
        EXPECT_EQ(Jeu().NumTour, c.nouvelle ? 1 : 14);
        EXPECT_EQ(Jeu().NumLancer, 2);
        EXPECT_EQ(Jeu().DesEnJeu, 5);
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(Jeu().DeDeCote[i], 0);
        VerifieDesPoses("nouveau tour");
        DetruitFenetres();
    }
}

// The computer's throw shows the full cup where the cup button stood, one second; a person's
// shows none.
TEST_F(Lancer, LeLancerDeLOrdinateurMontreLeGobeletPlein) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    for (bool ordinateur : {true, false}) {
        SCOPED_TRACE(ordinateur);
        Jeu().JeuAuto = ordinateur;
        horloge.attentes.clear();
        std::vector<int> placesDuBouton;
        QImage pendantLeGobelet;
        horloge.pendant = [&](double ms) {
            placesDuBouton.push_back(CadreGeneral->PixigneOK->x());
            if (ms == 1000)
                pendantLeGobelet = CadreGeneral->grab().toImage();
        };
        CadreGeneral->Timer1->Enabled(false); // as the computer's tick has it
        CadreGeneral->Lance();
        CadreGeneral->Timer1->Enabled(true);
        horloge.pendant = nullptr;
        ASSERT_FALSE(placesDuBouton.empty());
        EXPECT_EQ(CadreGeneral->PixigneOK->x(), 461);
        if (ordinateur) {
            EXPECT_EQ(horloge.attentes.front(), 1000);
            EXPECT_EQ(placesDuBouton.front(), 1000);
            const QImage godet = CadreGeneral->VueTapis().GodetPlein;
            const QImage dessin = godet.convertToFormat(QImage::Format_RGB32);
            const QImage vu = pendantLeGobelet.convertToFormat(QImage::Format_RGB32);
            int compares = 0, differents = 0;
            for (int y = 0; y < godet.height(); ++y)
                for (int x = 0; x < godet.width(); ++x)
                    if (godet.pixelColor(x, y).alpha() == 255) {
                        ++compares;
                        differents += vu.pixel(461 + x, 305 + y) != dessin.pixel(x, y);
                    }
            EXPECT_GT(compares, 0);
            EXPECT_EQ(differents, 0);
            // The animation's steps come after the cup, the button back in place.
            EXPECT_TRUE(std::all_of(placesDuBouton.begin() + 1, placesDuBouton.end(),
                                    [](int x) { return x == 461; }));
        } else {
            EXPECT_EQ(horloge.attentes.front(), 120);
            EXPECT_TRUE(std::all_of(placesDuBouton.begin(), placesDuBouton.end(),
                                    [](int x) { return x == 461; }));
        }
        VerifieDesPoses("après");
    }
}

// The close box in the middle of the dice's run ends the program at once: no further wait,
// no further picture, no music started, the state file untouched.
TEST_F(Lancer, LaCaseDeFermetureArreteLeLancerEnPleineCourse) {
    ASSERT_NO_FATAL_FAILURE(Demarre(PartieDAlice("111110000011031151")));
    std::ofstream("ivolane.wav") << "RIFF";
    std::ofstream("ivolane.mid") << "MThd";
    const std::string fichier = PartieDAlice("111110000011031151");
    int dessinsApres = 0;
    bool fermee = false;
    TToile &toile = CadreGeneral->Surface->Canvas();
    auto modifie = toile.Modifie;
    toile.Modifie = [&](const QRect &r) {
        if (fermee)
            ++dessinsApres;
        modifie(r);
    };
    std::size_t attentesALaFermeture = 0;
    horloge.pendant = [&](double) {
        // the third step of the dice (after the sound's wait)
        if (horloge.attentes.size() == 4) {
            CadreGeneral->close();
            fermee = true;
            attentesALaFermeture = horloge.attentes.size();
        }
    };
    Gobelet();
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(Fermeture());
    EXPECT_EQ(horloge.attentes.size(), attentesALaFermeture);
    EXPECT_EQ(dessinsApres, 0);
    EXPECT_FALSE(Jeu().DesEnMouvement);
    EXPECT_FALSE(Jeu().LancerEnCours);
    EXPECT_EQ(Jeu().NumLancer, 1);
    const bool musique = std::any_of(audio.appels.begin(), audio.appels.end(), [](const auto &a) {
        return a.genre == AudioFactice::Genre::JoueMusique;
    });
    EXPECT_FALSE(musique);
    std::ifstream f("ETAT.YAM", std::ios::binary);
    const std::string lu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(lu, fichier);
}

TEST_F(Lancer, LeBruitDuLancerSelonLOptionEtLaSortie) {
    using G = AudioFactice::Genre;
    struct Cas {
        const char *nom;
        bool sons;
        bool sortie;
        std::vector<AudioFactice::Appel> appels;
        double premiereAttente;
    } cas[] = {
        {"sons et sortie",
         true,
         true,
         {{G::SortieDisponible, {}}, {G::JoueEffet, "ivolane.wav"}, {G::ArreteEffet, {}}},
         800},
        {"sons sans sortie", true, false, {{G::SortieDisponible, {}}}, 120},
        {"sans les sons", false, true, {}, 120},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(Demarre());
        std::ofstream("ivolane.wav") << "RIFF";
        Jeu().OptionSons = c.sons;
        Jeu().OptionMusique = false;
        audio = AudioFactice{};
        audio.sortie = c.sortie;
        horloge.attentes.clear();
        hasard = HasardFixe(Tirages1);
        Gobelet();
        EXPECT_EQ(audio.appels, c.appels);
        ASSERT_FALSE(horloge.attentes.empty());
        EXPECT_EQ(horloge.attentes.front(), c.premiereAttente);
        VerifieDesPoses(c.nom);
        DetruitFenetres();
    }
}

// The music starts at the first throw, plays on through the next ones, and once it has
// ended starts again at the next throw.
TEST_F(Lancer, LaMusiqueRepartAuPremierLancerApresSaFin) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    std::ofstream("ivolane.mid") << "MThd";
    Jeu().OptionSons = false;
    Jeu().OptionMusique = true;
    const auto Departs = [this] {
        return std::count(audio.appels.begin(), audio.appels.end(),
                          AudioFactice::Appel{AudioFactice::Genre::JoueMusique, "ivolane.mid"});
    };
    Gobelet();
    EXPECT_EQ(Departs(), 1);
    EXPECT_FALSE(Jeu().MusiqueArretee);
    Gobelet();
    EXPECT_EQ(Departs(), 1);
    audio.FinitMusique();
    Gobelet();
    EXPECT_EQ(Departs(), 2);
    EXPECT_FALSE(Jeu().MusiqueArretee);
    EXPECT_EQ(Jeu().NumLancer, 4);
    // Music off: nothing starts, even ended.
    Jeu().NumLancer = 1;
    Jeu().OptionMusique = false;
    audio.FinitMusique();
    Gobelet();
    EXPECT_EQ(Departs(), 2);
}

TEST_F(Lancer, RangerLesDesLesMetEnFormationAPlatEtVideLesCases) {
    ASSERT_NO_FATAL_FAILURE(Demarre());
    Gobelet();
    for (int n : {2, 5}) {
        const QPoint p = CentreDe(n);
        Clic(p.x(), p.y());
    }
    hasard = HasardFixe(Tirages2);
    Gobelet();
    RangeLesDes();
    const QImage vue = Toile();
    std::vector<QRect> rects;
    for (const TCase &a : FormationRange) {
        SCOPED_TRACE(std::to_string(a.Colonne) + "," + std::to_string(a.Ligne));
        EXPECT_EQ(Jeu().Case(a.Colonne, a.Ligne), CaseAncre);
        EXPECT_EQ(Jeu().Case(a.Colonne - 1, a.Ligne), CaseSurTapis);
        EXPECT_EQ(Jeu().Case(a.Colonne - 1, a.Ligne + 1), CasePose + 1);
        const int n = Jeu().Case(a.Colonne, a.Ligne + 1);
        ASSERT_TRUE(n >= 1 && n <= 5);
        EXPECT_EQ(Differences(vue, XDe(a.Colonne), YDe(a.Ligne), Jeu().Des[I(n)].Valeur - 1), 0);
        rects.push_back(RectDe(a));
    }
    EXPECT_EQ(TachesHors(vue, rects), 0);
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(Jeu().DeDeCote[i], 0);
    for (int y = HautBac; y < BasBac; ++y)
        for (int x = GaucheCaseBac(1); x < DroiteTapis; ++x)
            ASSERT_EQ(vue.pixelColor(x, y), Vert) << x << "," << y;
}

// With the real players writing to a file and the real clock: the throw is heard with the
// sounds on, and not with them off or without its file.
TEST_F(Lancer, UnLancerSonoreEcritDuSonLesAutresDuSilence) {
    struct Cas {
        const char *nom;
        bool sons;
        bool fichier;
        bool entendu;
    } cas[] = {
        {"sons", true, true, true},
        {"sans les sons", false, true, false},
        {"sans le fichier", true, false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(Demarre());
        std::filesystem::remove("ivolane.wav");
        if (c.fichier)
            std::filesystem::copy_file(IVOLANE_SONS "/ivolane.wav", "ivolane.wav");
        Jeu().OptionSons = c.sons;
        Jeu().OptionMusique = false;
        hasard = HasardFixe(Tirages1);
        {
            SortieDisque sortie;
            ChoisirHorloge(nullptr);
            Gobelet();
            ChoisirHorloge(&horloge);
            const double energie = sortie.Energie();
            if (c.entendu) {
                EXPECT_GT(energie, SortieDisque::Silence);
            } else {
                EXPECT_LE(energie, SortieDisque::Silence);
            }
        }
        ChoisirAudio(&audio);
        EXPECT_EQ(Jeu().NumLancer, 2);
        DetruitFenetres();
    }
}

namespace {

// What the parameters dialog shows under its options when it opens now, and its size.
struct VueDuDialogue {
    QString probleme;
    bool visible = false;
    QSize taille;
    bool sousLesBoutons = false;
};

VueDuDialogue OuvreLesParametres(TCadreGeneral *cadre) {
    VueDuDialogue vue;
    QTimer::singleShot(0, [&vue] {
        auto *d = qobject_cast<TOKBottomDlgParam *>(QApplication::activeModalWidget());
        if (!d)
            return;
        vue.probleme = d->ProblemeSon->text();
        vue.visible = d->ProblemeSon->isVisible();
        vue.taille = d->size();
        vue.sousLesBoutons = d->ProblemeSon->geometry().top() >= 284 &&
                             d->rect().contains(d->ProblemeSon->geometry());
        d->AnnuleParam();
    });
    cadre->PixigneOutils->OnClick();
    return vue;
}

} // namespace

// Whatever keeps the sound from being heard, the throw goes on silent and shows nothing; the
// parameters dialog, where a player goes who hears nothing, says why under its options.
TEST_F(Lancer, UnSonQuiNeSEntendPasLaisseJouerEtLeDialogueDitPourquoi) {
    struct Cas {
        const char *quoi;
        std::function<void(AudioFactice &)> panne;
        bool fichiers;
        const char *probleme;
    } cas[] = {
        {"all well", [](AudioFactice &) {}, true, ""},
        {"no sound files", [](AudioFactice &) {}, false,
         "ivolane.wav introuvable\nivolane.mid introuvable"},
        {"damaged files", [](AudioFactice &a) { a.fichiersJouables = false; }, true,
         "ivolane.wav illisible\nivolane.mid illisible"},
        {"no output", [](AudioFactice &a) { a.sortie = false; }, true, "Aucune sortie audio"},
        {"no MIDI bank", [](AudioFactice &a) { a.banque = false; }, true,
         "Musique muette : installez timgm6mb-soundfont"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        std::filesystem::remove("ivolane.wav");
        std::filesystem::remove("ivolane.mid");
        if (c.fichiers) {
            std::ofstream("ivolane.wav") << "RIFF";
            std::ofstream("ivolane.mid") << "MThd";
        }
        ASSERT_NO_FATAL_FAILURE(Demarre());
        Jeu().OptionSons = Jeu().OptionMusique = true;
        audio = AudioFactice{};
        c.panne(audio);
        hasard = HasardFixe(Tirages1);
        bool modale = false;
        horloge.pendant = [&modale](double) {
            modale = modale || QApplication::activeModalWidget() != nullptr;
        };
        Gobelet();
        horloge.pendant = nullptr;
        EXPECT_FALSE(modale) << "play was interrupted";
        VerifieDesPoses(c.quoi);
        EXPECT_EQ(Jeu().NumLancer, 2);
        const VueDuDialogue vue = OuvreLesParametres(CadreGeneral);
        EXPECT_EQ(vue.probleme, QString::fromUtf8(c.probleme));
        EXPECT_EQ(vue.visible, *c.probleme != 0);
        if (*c.probleme) {
            EXPECT_TRUE(vue.sousLesBoutons);
            EXPECT_EQ(vue.taille.width(), 146);
            EXPECT_GT(vue.taille.height(), 291);
        } else {
            EXPECT_EQ(vue.taille, QSize(146, 291));
        }
        DetruitFenetres();
    }
}
