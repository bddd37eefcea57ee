// The main window as a screen reader sees it: its objects, their names, roles and actions, and the
// events they send as the game goes, read through Qt's accessibility. Qt's offscreen platform has
// no bridge to switch on: QAccessible::setActive stands for a screen reader that starts listening.
#include "Banc.h"
#include "EtatSurMesure.h"
#include "General.h"
#include "Gestes.h"
#include "Pompe.h"
#include "Regles.h"
#include "Tapis.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An event as a screen reader gets it: its type, and the role, name and state of its object then.
struct Entendu {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string nom;
    bool coche;
};
std::vector<Entendu> *journal = nullptr;

void Ecoute(QAccessibleEvent *e) {
    if (!journal)
        return;
    QAccessibleInterface *o = e->accessibleInterface();
    journal->push_back({e->type(), o ? o->role() : QAccessible::NoRole,
                        o ? o->text(QAccessible::Name).toStdString() : std::string(),
                        o && o->state().checked});
}

std::string Nom(QAccessibleInterface *o) { return o->text(QAccessible::Name).toStdString(); }

class Acces : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        journal = &entendus;
        TAccesJeu::Temoin = &Ecoute;
    }
    void TearDown() override {
        TAccesJeu::Temoin = nullptr;
        QAccessible::setActive(false);
        journal = nullptr;
        Banc::TearDown();
    }

    // Alice scored As and Deux, Bob As; Bob has thrown once: 3 5 2 6 1.
    void Ouvre(const std::string &engages = "Alice,Bob, ") {
        std::ofstream(std::filesystem::path(dossier.path().toStdString()) / "ETAT.YAM",
                      std::ios::binary)
            << EtatSurMesure()
                   .Feuille(1, "006012" + std::string(36, '9'))
                   .Feuille(2, "004" + std::string(39, '9'))
                   .Engages(engages)
                   .Fin("35261000110301220")
                   .Octets();
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
        // The dice on the mat, as a throw leaves them.
        RangeLesDes();
        surface = QAccessible::queryAccessibleInterface(f->Surface);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->childCount(), 8);
    }
    QAccessibleInterface *De(int n) const { return surface->child(n - 1); }
    QAccessibleInterface *Feuille() const { return surface->child(5); }
    QAccessibleInterface *Etat() const { return surface->child(6); }
    QAccessibleInterface *Annonces() const { return surface->child(7); }
    QAccessibleInterface *Case(int rangee, int colonne) const {
        return Feuille()->tableInterface()->cellAt(rangee, colonne);
    }
    // The actions of an object, run as an assistive technology's call does: they act once the
    // call has returned.
    static void Agit(QAccessibleInterface *o, const QString &action) {
        o->actionInterface()->doAction(action);
        TraiteMessages();
    }
    // What was announced, in order.
    std::vector<std::string> Annonce() const {
        std::vector<std::string> a;
        for (const Entendu &e : entendus)
            if (e.role == QAccessible::Notification && e.type == QAccessible::ObjectShow)
                a.push_back(e.nom);
        return a;
    }
    bool AEntendu(QAccessible::Event type, QAccessible::Role role, const std::string &nom) const {
        return std::any_of(entendus.begin(), entendus.end(), [&](const Entendu &e) {
            return e.type == type && e.role == role && e.nom == nom;
        });
    }

    std::vector<Entendu> entendus;
    QAccessibleInterface *surface = nullptr;
};

constexpr int RangeeChance = 13; // the sheet's rows as it shows them: Total 1 after Six

} // namespace

TEST_F(Acces, LesDesLaFeuilleEtLEtatDuTourOntLeursNomsEtLeursRoles) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    const char *des[] = {"Dé 1 : 3", "Dé 2 : 5", "Dé 3 : 2", "Dé 4 : 6", "Dé 5 : 1"};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(De(n)->role(), QAccessible::CheckBox) << n;
        EXPECT_EQ(Nom(De(n)), des[n - 1]);
        EXPECT_TRUE(De(n)->state().checkable) << n;
        EXPECT_FALSE(De(n)->state().checked) << n;
        EXPECT_EQ(De(n)->parent()->object(), f->Surface) << n;
        EXPECT_EQ(surface->indexOfChild(De(n)), n - 1);
        EXPECT_TRUE(De(n)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
    }
    // The sheet: its rows as the sheet labels them, its columns by player.
    ASSERT_EQ(Feuille()->role(), QAccessible::Table);
    QAccessibleTableInterface *table = Feuille()->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 17);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(Feuille()->childCount(), 34);
    struct Cas {
        int rangee, colonne;
        const char *ligne, *joueur, *nom;
    } cas[] = {
        {0, 0, "As", "Alice", "6"},
        {1, 0, "Deux", "Alice", "12"},
        {6, 0, "Total 1", "Alice", "18"},
        {0, 1, "As", "Bob", "4"},
        {RangeeChance, 0, "Chance", "Alice", "libre"},
        {RangeeChance, 1, "Chance", "Bob", "libre : 17 points avec ces dés"},
        {9, 1, "Full", "Bob", "libre : 0 points avec ces dés"},
        {15, 1, "Bonus", "Bob", "libre"},
        {16, 0, "Score", "Alice", "18"},
    };
    for (const Cas &c : cas) {
        QAccessibleInterface *o = Case(c.rangee, c.colonne);
        ASSERT_NE(o, nullptr) << c.ligne;
        EXPECT_EQ(o->role(), QAccessible::Cell) << c.ligne;
        EXPECT_EQ(Nom(o), c.nom) << c.ligne << " " << c.joueur;
        QAccessibleTableCellInterface *cellule = o->tableCellInterface();
        EXPECT_EQ(Nom(cellule->rowHeaderCells().value(0)), c.ligne);
        EXPECT_EQ(Nom(cellule->columnHeaderCells().value(0)), c.joueur);
        EXPECT_EQ(cellule->rowIndex(), c.rangee);
        EXPECT_EQ(cellule->columnIndex(), c.colonne);
        EXPECT_EQ(o->parent(), Feuille());
        EXPECT_EQ(Feuille()->indexOfChild(o), c.rangee * 2 + c.colonne);
    }
    // Only the current player's free cells score.
    EXPECT_EQ(Case(RangeeChance, 1)->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_TRUE(Case(RangeeChance, 0)->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(Case(0, 1)->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(Etat()->role(), QAccessible::StatusBar);
    EXPECT_EQ(Nom(Etat()), "Au tour de Bob : lancers faits 1, lancers restants 2");
    EXPECT_EQ(Annonces()->role(), QAccessible::Notification);
    // A cell lies where the sheet draws it.
    const QRect r = Case(RangeeChance, 1)->rect();
    EXPECT_EQ(r.topLeft(), f->Surface->mapToGlobal(QPoint(XColonne(2) + 1, LignesY[13] - BordY)));
    EXPECT_EQ(surface->childAt(r.center().x(), r.center().y()), Case(RangeeChance, 1));
}

TEST_F(Acces, RienNEstEnvoyeQuandPersonneNEcoute) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    ASSERT_FALSE(QAccessible::isActive());
    f->Joue(CoupEcarter(1));
    f->Joue(CoupMarquer(LigneChance));
    EXPECT_EQ(Jeu().Scores[LigneChance][2], 17);
    EXPECT_TRUE(entendus.empty()) << entendus.size() << " " << entendus.front().nom;
}

TEST_F(Acces, UnDeGardeEtUneCaseMarqueeParLeursActionsSeDisent) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    QAccessible::setActive(true);
    Agit(De(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Jeu().DeDeCote[1], 1);
    EXPECT_TRUE(De(1)->state().checked);
    EXPECT_EQ(De(1)->text(QAccessible::Description), "gardé");
    const bool coche = std::any_of(entendus.begin(), entendus.end(), [](const Entendu &e) {
        return e.type == QAccessible::StateChanged && e.role == QAccessible::CheckBox &&
               e.nom == "Dé 1 : 3" && e.coche;
    });
    EXPECT_TRUE(coche);
    // A person's own die is heard on its object, not announced.
    EXPECT_TRUE(Annonce().empty());

    entendus.clear();
    Agit(Case(RangeeChance, 1), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Jeu().Scores[LigneChance][2], 17);
    EXPECT_EQ(Jeu().JoueurCourant, 1);
    EXPECT_EQ(Nom(Case(RangeeChance, 1)), "17");
    EXPECT_TRUE(AEntendu(QAccessible::NameChanged, QAccessible::Cell, "17"));
    EXPECT_TRUE(AEntendu(QAccessible::NameChanged, QAccessible::Cell, "21")); // Bob's score
    EXPECT_TRUE(AEntendu(QAccessible::NameChanged, QAccessible::StatusBar,
                         "Au tour de Alice : lancers faits 0, lancers restants 3"));
    EXPECT_EQ(Annonce(), std::vector<std::string>{"Bob marque 17 en Chance. À Alice de jouer"});
    // The die went back to the mat with the turn.
    EXPECT_FALSE(De(1)->state().checked);
    // Bob's cells score no more.
    EXPECT_TRUE(Case(9, 1)->actionInterface()->actionNames().isEmpty());
}

TEST_F(Acces, UnLancerSeDitUneFoisAvecSesFaces) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    QAccessible::setActive(true);
    f->Joue(CoupLancer());
    ASSERT_EQ(Jeu().NumLancer, 3);
    std::string faces;
    for (std::size_t n = 1; n <= 5; ++n)
        faces += (n > 1 ? ", " : "") + std::to_string(Jeu().Des[n].Valeur);
    EXPECT_EQ(Annonce(), std::vector<std::string>{"Bob, lancer 2 : " + faces});
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Nom(De(n)), "Dé " + std::to_string(n) + " : " +
                                  std::to_string(Jeu().Des[static_cast<std::size_t>(n)].Valeur));
    EXPECT_TRUE(AEntendu(QAccessible::NameChanged, QAccessible::StatusBar,
                         "Au tour de Bob : lancers faits 2, lancers restants 1"));
}

TEST_F(Acces, LeTourDeLOrdinateurSeSuitALOreilleUneFoisChaque) {
    ASSERT_NO_FATAL_FAILURE(Ouvre("YAM"));
    FermeurAutomatique fermeur;
    qApp->installEventFilter(&fermeur);
    // The demonstration, its column's first throw to come.
    CadreGeneral->Tableau(true);
    NouvellePartie(Jeu());
    CadreGeneral->InitTableau(true);
    RangeLesDes();
    CadreGeneral->PlaceVisage();
    QAccessible::setActive(true);
    for (int tops = 0; tops < 50 && Jeu().NumTour == 1; ++tops)
        CadreGeneral->SurveilleMouse();
    qApp->removeEventFilter(&fermeur);
    ASSERT_EQ(Jeu().NumTour, 2);

    const std::vector<std::string> a = Annonce();
    ASSERT_FALSE(a.empty());
    // Its throws, in order, each once; its kept dice; its row, once.
    int lancers = 0, marques = 0;
    for (const std::string &t : a) {
        if (t.rfind("YAM, lancer ", 0) == 0) {
            EXPECT_EQ(t.substr(12, 1), std::to_string(++lancers)) << t;
        }
        marques += t.find("YAM marque ") != std::string::npos;
    }
    EXPECT_GE(lancers, 1);
    EXPECT_LE(lancers, 3);
    EXPECT_EQ(marques, 1);
    for (std::size_t k = 1; k < a.size(); ++k)
        EXPECT_NE(a[k], a[k - 1]);
    // Each die it kept, said as it went aside.
    int gardes = 0;
    for (const std::string &t : a)
        gardes += t.rfind("YAM garde le dé ", 0) == 0;
    int deplaces = 0;
    for (const Entendu &e : entendus)
        deplaces +=
            e.type == QAccessible::StateChanged && e.role == QAccessible::CheckBox && e.coche;
    EXPECT_EQ(gardes, deplaces);
}

TEST_F(Acces, LeFocusDuClavierPasseAuDeOuALaCase) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    QAccessible::setActive(true);
    f->Acces().Focus(FocusDe(2));
    EXPECT_TRUE(De(2)->state().focused);
    EXPECT_TRUE(AEntendu(QAccessible::Focus, QAccessible::CheckBox, "Dé 2 : 5"));
    f->Acces().Focus(FocusCase(LigneChance));
    EXPECT_FALSE(De(2)->state().focused);
    EXPECT_TRUE(Case(RangeeChance, 1)->state().focused);
    EXPECT_FALSE(Case(RangeeChance, 0)->state().focused);
    EXPECT_TRUE(AEntendu(QAccessible::Focus, QAccessible::Cell, "libre : 17 points avec ces dés"));
}

// The mouse player resting on a free cell of the current player gets the same hint.
TEST_F(Acces, LaBulleDUneCaseLibreDitSesPoints) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    const auto bulle = [&](int x, int ligne) {
        // The last hint fades out first.
        QToolTip::hideText();
        QElapsedTimer attente;
        attente.start();
        while (QToolTip::isVisible() && attente.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QPoint p(x, LignesY[static_cast<std::size_t>(ligne)] - BordY + 5);
        QHelpEvent e(QEvent::ToolTip, p, f->Surface->mapToGlobal(p));
        QApplication::sendEvent(f->Surface, &e);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(bulle(XColonne(2) + 10, LigneChance), "libre : 17 points avec ces dés");
    EXPECT_EQ(bulle(XColonne(2) + 10, LigneFull), "libre : 0 points avec ces dés");
    EXPECT_EQ(bulle(XColonne(2) + 10, LigneAs), "");     // filled
    EXPECT_EQ(bulle(XColonne(1) + 10, LigneChance), ""); // not the current player's
    EXPECT_EQ(bulle(XColonne(2) + 10, LigneBonus), "");
}

TEST_F(Acces, LaDerniereCaseMarqueeAnnonceLePalmares) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    for (std::size_t r = LigneAs; r <= LigneChance; ++r)
        for (std::size_t j = 1; j <= 2; ++j)
            Jeu().Scores[r][j] = 0;
    Jeu().Scores[LigneChance][2] = CaseVide;
    Jeu().NumTour = 13;
    f->Redessine();
    FermeurAutomatique fermeur;
    qApp->installEventFilter(&fermeur);
    QAccessible::setActive(true);
    Agit(Case(RangeeChance, 1), QAccessibleActionInterface::pressAction());
    qApp->removeEventFilter(&fermeur);
    EXPECT_EQ(fermeur.palmares, 1);
    EXPECT_EQ(Annonce(), (std::vector<std::string>{"Bob marque 17 en Chance. À Alice de jouer",
                                                   "Partie terminée : le palmarès s'ouvre"}));
}

// A column renamed (the computer's taken over) is heard on its header at the next drawing.
TEST_F(Acces, UneColonneRenommeeSeDitSurSonEnTete) {
    ASSERT_NO_FATAL_FAILURE(Ouvre("YAM,Bob, "));
    QAccessible::setActive(true);
    Jeu().Joueurs[1] = "XXX";
    f->PlaceVisage();
    EXPECT_TRUE(AEntendu(QAccessible::NameChanged, QAccessible::ColumnHeader, "XXX"));
    EXPECT_EQ(Nom(Case(0, 0)->tableCellInterface()->columnHeaderCells().value(0)), "XXX");
    EXPECT_FALSE(AEntendu(QAccessible::NameChanged, QAccessible::ColumnHeader, "Bob"));
}

// An action that comes while a press would be dropped is dropped as well.
TEST_F(Acces, UneActionPendantUnLancerOuLeTourDeLOrdinateurNeFaitRien) {
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    Jeu().JetEnCours = true;
    Agit(De(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Jeu().DeDeCote[1], 0);
    Jeu().JetEnCours = false;
    Jeu().JeuAuto = true;
    Agit(De(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Jeu().DeDeCote[1], 0);
    Jeu().JeuAuto = false;
    Agit(De(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Jeu().DeDeCote[1], 1);
}
