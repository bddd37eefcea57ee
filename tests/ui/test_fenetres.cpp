// The message, help and about windows, every window from the keyboard, and the shell launch of
// the maker button.
#include "Aide.h"
#include "Apropos.h"
#include "Banc.h"
#include "Etat.h"
#include "General.h"
#include "Horloge.h"
#include "Info.h"
#include "Outils.h"
#include "Plateforme.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Resultat.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Systeme.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The main window is up before each case.
class Fenetres : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(CreeFenetres());
        CadreGeneral->show();
    }
};

// Catches what would go to the desktop's default application.
struct Bureau : QObject {
    Q_OBJECT
  public:
    QList<QUrl> ouverts;
  public slots:
    void ouvre(const QUrl &u) { ouverts.push_back(u); }
};

bool Attend(const QString &chemin) {
    for (int i = 0; i < 500 && !QFile::exists(chemin); ++i) {
        QTimer t;
        QEventLoop b;
        QObject::connect(&t, &QTimer::timeout, &b, &QEventLoop::quit);
        t.start(10);
        b.exec();
    }
    return QFile::exists(chemin);
}

QImage ImageDe(const QLabel *l) {
    return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A key pressed and released where the desktop sends it: to the focus.
void Touche(int k, Qt::KeyboardModifiers m = Qt::NoModifier, bool repete = false) {
    QPointer<QWidget> w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent appui(QEvent::KeyPress, k, m, QString(), repete);
    QApplication::sendEvent(w, &appui);
    QKeyEvent lache(QEvent::KeyRelease, k, m, QString(), repete);
    if (w)
        QApplication::sendEvent(w, &lache);
}

// The window in front, as the desktop makes the one just opened.
bool Active(QWidget *w) {
    for (int i = 0; i < 200 && !w->isActiveWindow(); ++i)
        TraiteMessages();
    return w->isActiveWindow();
}

bool MontreSonImage(TPixigne *b) {
    const QImage image = b->BitmapUp();
    return b->grab().toImage().convertToFormat(image.format()) == image;
}

// Counts each picture button's clicks of a window, which still do what they did.
struct Clics {
    std::map<TPixigne *, int> n;
    std::map<TPixigne *, std::function<void()>> avant;
    explicit Clics(QWidget *fenetre) {
        for (TPixigne *b : fenetre->findChildren<TPixigne *>()) {
            avant[b] = b->OnClick;
            b->OnClick = [this, b] {
                ++n[b];
                avant[b]();
            };
        }
    }
    ~Clics() {
        for (auto &[b, f] : avant)
            b->OnClick = f;
    }
    int Total() const {
        int t = 0;
        for (const auto &[b, k] : n)
            t += k;
        return t;
    }
};

} // namespace

TEST_F(Fenetres, LeMessageRemplaceLePrecedentALaMemePlace) {
    EXPECT_EQ(CadreGeneral->Infobox()->infotexte->text(), QStringLiteral("Messagerie"));
    QStringList vus;
    QList<QPoint> places;
    for (const char *texte :
         {"Cliquez une combinaison du tableau !", "Il n'y a aucun dé en jeux !"}) {
        QTimer::singleShot(0, [&] {
            vus << CadreGeneral->Infobox()->infotexte->text();
            places << CadreGeneral->Infobox()->pos();
            CadreGeneral->Infobox()->Sortie();
        });
        CadreGeneral->AfficheMessage(QString::fromUtf8(texte));
        EXPECT_FALSE(CadreGeneral->Infobox()->isVisible());
    }
    EXPECT_EQ(vus, QStringList({QStringLiteral("Cliquez une combinaison du tableau !"),
                                QStringLiteral("Il n'y a aucun dé en jeux !")}));
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0], places[1]);
    EXPECT_EQ(CadreGeneral->Infobox()->infotexte->text(),
              QStringLiteral("Il n'y a aucun dé en jeux !"));
    // The label fits its text: nothing of a longer first message shows behind it.
    EXPECT_EQ(CadreGeneral->Infobox()->infotexte->size(),
              CadreGeneral->Infobox()->infotexte->sizeHint());
    EXPECT_TRUE(CadreGeneral->Infobox()->infotexte->font().underline());
}

// Escape and the desktop's close request do what the window's harmless button does: a box
// answers no (play goes on, the program does not end), the other windows close.
TEST_F(Fenetres, EchapEtLaDemandeDeFermetureFontLActionSansRisque) {
    struct Cas {
        const char *nom;
        TFenetreModale *fenetre;
        bool modeQuitter; // what the box asks: quit (true) or replace YAM (false)
    };
    const Cas cas[] = {
        {"message", CadreGeneral->Infobox(), true},
        {"aide", CadreGeneral->OKBottomDlgAide(), true},
        {"à propos", CadreGeneral->OKBottomDlgLogo(), true},
        {"quitter", CadreGeneral->QuitterBox(), true},
        {"remplacer YAM", CadreGeneral->QuitterBox1(), false},
    };
    for (const Cas &c : cas) {
        for (const bool parEchap : {true, false}) {
            SCOPED_TRACE(std::string(c.nom) + (parEchap ? " : Échap" : " : case de fermeture"));
            Jeu().ModeQuitter = c.modeQuitter;
            bool ouverte = false, fermee = false;
            QTimer::singleShot(0, [&] {
                ouverte = c.fenetre->isVisible();
                if (parEchap)
                    c.fenetre->reject();
                else
                    c.fenetre->close();
                TraiteMessages();
                fermee = !c.fenetre->isVisible();
                if (!fermee)
                    c.fenetre->Ferme();
            });
            c.fenetre->exec();
            EXPECT_TRUE(ouverte);
            EXPECT_TRUE(fermee);
            EXPECT_FALSE(Fermeture());
            EXPECT_EQ(Jeu().ModeQuitter, c.modeQuitter);
        }
    }
    Jeu().ModeQuitter = true;
}

// The caption of so narrow a box is cut by a window manager: the question is also in the box,
// under its buttons, which keep their places.
TEST_F(Fenetres, LesBoitesPosentLeurQuestionSousLeursBoutons) {
    for (TQuitterBox *boite : {static_cast<TQuitterBox *>(CadreGeneral->QuitterBox()),
                               static_cast<TQuitterBox *>(CadreGeneral->QuitterBox1())}) {
        SCOPED_TRACE(boite->windowTitle().toStdString());
        boite->show();
        EXPECT_EQ(boite->Question->text(), boite->windowTitle());
        EXPECT_EQ(boite->width(), 118);
        EXPECT_EQ(boite->PixigneOK->geometry(), QRect(10, 8, 36, 36));
        EXPECT_EQ(boite->PixigneAnnule->geometry(), QRect(72, 8, 36, 36));
        const QRect q = boite->Question->geometry();
        EXPECT_TRUE(boite->rect().contains(q));
        EXPECT_GE(q.top(), 44);
        EXPECT_GE(q.width(), boite->Question->sizeHint().width());
        EXPECT_GE(q.height(), boite->Question->sizeHint().height());
        boite->Ferme();
    }
    EXPECT_EQ(CadreGeneral->QuitterBox()->Question->text(), QStringLiteral("Quitter Ivolane ?"));
}

// A centred window opens at the same place every time, whatever frame the desktop gave it.
TEST_F(Fenetres, UneFenetreCentreeRevientALaMemePlace) {
    for (TFenetreModale *f : {static_cast<TFenetreModale *>(CadreGeneral->OKBottomDlgAide()),
                              static_cast<TFenetreModale *>(CadreGeneral->OKBottomDlgLogo()),
                              static_cast<TFenetreModale *>(CadreGeneral->QuitterBox())}) {
        SCOPED_TRACE(f->windowTitle().toStdString());
        QList<QRect> places;
        for (int fois = 0; fois < 3; ++fois) {
            QTimer::singleShot(0, [&] {
                places << f->geometry();
                f->Ferme();
            });
            f->exec();
        }
        ASSERT_EQ(places.size(), 3);
        EXPECT_EQ(places[1], places[0]);
        EXPECT_EQ(places[2], places[0]);
        // About the screen's centre.
        const QPoint centre = f->screen()->geometry().center();
        EXPECT_LE(std::abs(places[0].center().x() - centre.x()), 12);
        EXPECT_LE(std::abs(places[0].center().y() - centre.y()), 12);
    }
}

namespace {
// Each window, its controls in Tab's order from where its focus starts, its default button and
// what a screen reader calls its picture buttons.
struct FenetreAuClavier {
    const char *nom;
    TFenetreModale *fenetre;
    std::vector<QWidget *> ordre;
    TPixigne *defaut;
    std::map<TPixigne *, QString> noms;
};

std::vector<FenetreAuClavier> FenetresAuClavier(TCadreGeneral *g) {
    TOKBottomDlgParam *p = g->OKBottomDlgParam();
    p->Remplit({});
    std::vector<QWidget *> ordreParam(p->Nom + 1, p->Nom + 9);
    ordreParam.insert(ordreParam.end(),
                      {p->Musique, p->Sons, p->Pixigne2, p->Pixigne3, p->Pixigne1});
    TQuitterBox *q = g->QuitterBox(), *r = g->QuitterBox1();
    TOKBottomDlgAide *a = g->OKBottomDlgAide();
    const QString oui = QStringLiteral("Oui"), non = QStringLiteral("Non"),
                  fermer = QStringLiteral("Fermer");
    return {
        {"paramètres",
         p,
         ordreParam,
         p->Pixigne1,
         {{p->Pixigne2, QStringLiteral("Annuler")},
          {p->Pixigne3, QStringLiteral("Nouvelle partie")},
          {p->Pixigne1, QStringLiteral("Valider")}}},
        {"quitter",
         q,
         {q->PixigneOK, q->PixigneAnnule},
         q->PixigneOK,
         {{q->PixigneOK, oui}, {q->PixigneAnnule, non}}},
        {"remplacer YAM",
         r,
         {r->PixigneOK, r->PixigneAnnule},
         r->PixigneOK,
         {{r->PixigneOK, oui}, {r->PixigneAnnule, non}}},
        {"message",
         g->Infobox(),
         {g->Infobox()->OKPixigne},
         g->Infobox()->OKPixigne,
         {{g->Infobox()->OKPixigne, fermer}}},
        {"palmarès",
         g->Palmares(),
         {g->Palmares()->Pixigne1},
         g->Palmares()->Pixigne1,
         {{g->Palmares()->Pixigne1, QStringLiteral("OK")}}},
        {"aide",
         a,
         {a->MemoAide, a->PixigneQuitter},
         a->PixigneQuitter,
         {{a->PixigneQuitter, fermer}}},
        {"à propos",
         g->OKBottomDlgLogo(),
         {g->OKBottomDlgLogo()->Pixigne2},
         g->OKBottomDlgLogo()->Pixigne2,
         {{g->OKBottomDlgLogo()->Pixigne2, fermer}}},
    };
}
} // namespace

// Tab goes through every control and comes back to the first, Shift+Tab goes back; each picture
// button reached shows its frame and has its name; Escape still cancels.
TEST_F(Fenetres, ChaqueFenetreSeParcourtAuClavier) {
    for (const FenetreAuClavier &c : FenetresAuClavier(CadreGeneral)) {
        SCOPED_TRACE(c.nom);
        std::vector<QWidget *> vus;
        std::vector<QWidget *> cadres, sansCadre;
        bool active = false, fermee = false;
        QTimer::singleShot(0, [&] {
            active = Active(c.fenetre);
            vus.push_back(QApplication::focusWidget());
            for (std::size_t i = 0; i < c.ordre.size(); ++i) {
                Touche(Qt::Key_Tab);
                vus.push_back(QApplication::focusWidget());
                for (TPixigne *b : c.fenetre->findChildren<TPixigne *>())
                    (b->CadreVisible() && !MontreSonImage(b) ? cadres : sansCadre).push_back(b);
            }
            Touche(Qt::Key_Backtab, Qt::ShiftModifier);
            vus.push_back(QApplication::focusWidget());
            Touche(Qt::Key_Escape);
            fermee = !c.fenetre->isVisible();
            if (!fermee)
                c.fenetre->Ferme();
        });
        c.fenetre->exec();
        ASSERT_TRUE(active);
        std::vector<QWidget *> attendus = c.ordre;
        attendus.push_back(c.ordre.front());
        attendus.push_back(c.ordre.back());
        EXPECT_EQ(vus, attendus);
        EXPECT_TRUE(fermee);
        // After each Tab, the focused picture button alone shows a frame.
        std::vector<QWidget *> boutons;
        for (std::size_t i = 1; i <= c.ordre.size(); ++i)
            if (qobject_cast<TPixigne *>(attendus[i]))
                boutons.push_back(attendus[i]);
        EXPECT_EQ(cadres, boutons);
        EXPECT_EQ(c.fenetre->BoutonParDefaut(), c.defaut);
        for (const auto &[b, nom] : c.noms) {
            QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(b);
            ASSERT_NE(acces, nullptr);
            EXPECT_EQ(acces->role(), QAccessible::Button);
            EXPECT_EQ(acces->text(QAccessible::Name), nom);
        }
    }
    // The name fields say whose they are.
    TOKBottomDlgParam *p = CadreGeneral->OKBottomDlgParam();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(p->Nom[1])->text(QAccessible::Name),
              QStringLiteral("Joueur 1"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(p->Nom[8])->text(QAccessible::Name),
              QStringLiteral("Joueur 8"));
}

// Enter and Return click the default button from wherever the focus starts, once however long
// the key is held; Space clicks the focused button, Enter too.
TEST_F(Fenetres, EntreeRepondParLeBoutonParDefautEspaceParCeluiDuFocus) {
    struct Geste {
        const char *nom;
        int touche;
        bool autreBouton; // Tabs first, to the last picture button rather than the default
        bool repete = false;
    };
    const Geste gestes[] = {
        {"retour", Qt::Key_Return, false},
        {"entrée du pavé", Qt::Key_Enter, false},
        {"retour répété seul: rien", Qt::Key_Return, false, true},
        {"tab jusqu'au dernier bouton, espace", Qt::Key_Space, true},
        {"tab jusqu'au dernier bouton, retour", Qt::Key_Return, true},
    };
    for (const FenetreAuClavier &c : FenetresAuClavier(CadreGeneral)) {
        for (const Geste &g : gestes) {
            SCOPED_TRACE(std::string(c.nom) + " : " + g.nom);
            Clics clics(c.fenetre);
            TPixigne *vise = c.defaut;
            if (g.autreBouton)
                for (QWidget *w : c.ordre)
                    if (auto *b = qobject_cast<TPixigne *>(w))
                        vise = b;
            bool ouverte = true;
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(Active(c.fenetre));
                if (g.autreBouton)
                    while (QApplication::focusWidget() != vise && c.ordre.size() > 1)
                        Touche(Qt::Key_Tab);
                Touche(g.touche, g.touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                       g.repete);
                TraiteMessages();
                ouverte = c.fenetre->isVisible();
                if (ouverte)
                    Touche(Qt::Key_Escape);
            });
            c.fenetre->exec();
            if (g.repete) {
                EXPECT_TRUE(ouverte);
                EXPECT_EQ(clics.Total(), 0);
                continue;
            }
            EXPECT_FALSE(ouverte);
            EXPECT_EQ(clics.Total(), 1);
            EXPECT_EQ(clics.n[vise], 1);
        }
    }
}

// The quit box's answers by keys alone.
TEST_F(Fenetres, LaBoiteQuitterSeRepondAuClavier) {
    struct Cas {
        const char *nom;
        std::vector<int> touches;
        bool oui;
    } cas[] = {
        {"retour", {Qt::Key_Return}, true},
        {"échap", {Qt::Key_Escape}, false},
        {"espace sur OK", {Qt::Key_Space}, true},
        {"tab, espace", {Qt::Key_Tab, Qt::Key_Space}, false},
        {"tab, retour", {Qt::Key_Tab, Qt::Key_Return}, false},
        {"tab, tab, retour", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget *debut = nullptr;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(Active(CadreGeneral->QuitterBox()));
            debut = QApplication::focusWidget();
            for (int k : c.touches)
                Touche(k);
            if (CadreGeneral->QuitterBox()->isVisible())
                CadreGeneral->QuitterBox()->Ferme();
        });
        EXPECT_EQ(CadreGeneral->QuitterBox()->Demande(), c.oui);
        // Wherever the keyboard left it the time before, the focus starts on OK.
        EXPECT_EQ(debut, CadreGeneral->QuitterBox()->PixigneOK);
    }
}

// Opened by a click, a window shows its pictures alone until a Tab; opened while its parent's
// keyboard is in use, its focus frame at once.
TEST_F(Fenetres, UneFenetreOuverteAuClavierMontreSonFocusAussitot) {
    TQuitterBox *q = CadreGeneral->QuitterBox();
    for (const bool clavier : {false, true, false}) {
        SCOPED_TRACE(clavier ? "ouverte au clavier" : "ouverte à la souris");
        CadreGeneral->setAttribute(Qt::WA_KeyboardFocusChange, clavier);
        bool cadre = !clavier, image = clavier, cadreApresTab = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(Active(q));
            cadre = q->PixigneOK->CadreVisible();
            image = MontreSonImage(q->PixigneOK);
            Touche(Qt::Key_Tab);
            cadreApresTab = q->PixigneAnnule->CadreVisible() && !MontreSonImage(q->PixigneAnnule);
            Touche(Qt::Key_Escape);
        });
        EXPECT_FALSE(q->Demande());
        EXPECT_EQ(cadre, clavier);
        EXPECT_EQ(image, !clavier);
        EXPECT_TRUE(cadreApresTab);
    }
    CadreGeneral->setAttribute(Qt::WA_KeyboardFocusChange, false);
}

TEST_F(Fenetres, LAideDefileEtSaLegendeMontreLesVraisBoutons) {
    CadreGeneral->OKBottomDlgAide()->show();
    QPlainTextEdit *memo = CadreGeneral->OKBottomDlgAide()->MemoAide;
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0);
    const QString texte = memo->toPlainText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Règles du jeu")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Fonctionnalités")));
    EXPECT_TRUE(texte.trimmed().endsWith(QStringLiteral("Bon amusement !!!")));
    EXPECT_LT(texte.indexOf(QStringLiteral("Règles du jeu")),
              texte.indexOf(QStringLiteral("Fonctionnalités")));
    // One line per paragraph, the memo wraps it: each line ends its sentence, heading or
    // row of the scale, and the longer ones take several lines on screen.
    const QRegularExpression fin(QStringLiteral("([.:;!)]|=+|Règles du jeu)$"));
    for (const QString &ligne : texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(fin.match(ligne).hasMatch()) << ligne.toStdString();
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The memo's layout counts its height in lines on screen.
    EXPECT_GT(memo->document()->documentLayout()->documentSize().height(),
              memo->document()->blockCount());

    auto ImageEn = [this](QPoint p) -> QImage {
        for (QLabel *l : CadreGeneral->OKBottomDlgAide()->findChildren<QLabel *>())
            if (l->pos() == p && !l->pixmap().isNull())
                return ImageDe(l);
        return {};
    };
    EXPECT_EQ(ImageEn({8, 184}), CadreGeneral->PixigneCorvane->BitmapUp());
    EXPECT_EQ(ImageEn({120, 184}), CadreGeneral->PixigneOutils->BitmapUp());
    EXPECT_EQ(ImageEn({200, 184}), CadreGeneral->PixigneLogo->BitmapUp());
    EXPECT_EQ(ImageEn({8, 240}), CadreGeneral->PixigneOK->BitmapUp());
    EXPECT_EQ(CadreGeneral->OKBottomDlgAide()->PixigneQuitter->BitmapUp(),
              CadreGeneral->PixigneQuitter->BitmapUp());
    EXPECT_EQ(CadreGeneral->OKBottomDlgAide()->PixigneQuitter->geometry(), QRect(256, 272, 36, 36));
    CadreGeneral->OKBottomDlgAide()->QuitteAide();
}

// Each legend at its place with its words, and none runs into another part of the
// legend or out of the window, whatever width the desktop's fonts give the words.
TEST_F(Fenetres, LesLegendesDeLAideSontALeurPlaceSansSeChevaucher) {
    CadreGeneral->OKBottomDlgAide()->show();
    const std::map<QString, QPoint> attendues = {
        {QStringLiteral("A propos de Corvane"), {8, 220}},
        {QStringLiteral("Boite à outils"), {122, 220}},
        {QStringLiteral("A propos d'Ivolane"), {198, 220}},
        {QStringLiteral("Gobelet"), {8, 272}},
        {QStringLiteral("Annulation de la partie en cours"), {128, 248}},
        {QStringLiteral("Annuler"), {144, 308}},
        {QStringLiteral("Valider"), {200, 308}},
        {QStringLiteral("Quitter"), {256, 308}},
    };
    std::map<QString, QPoint> trouvees;
    std::vector<QWidget *> legende{CadreGeneral->OKBottomDlgAide()->PixigneQuitter};
    for (QLabel *l :
         CadreGeneral->OKBottomDlgAide()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        legende.push_back(l);
        if (l->pixmap().isNull() && l->text() != QStringLiteral("Légende")) {
            trouvees[l->text()] = l->pos();
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
    EXPECT_EQ(trouvees, attendues);
    const QRect fenetre = CadreGeneral->OKBottomDlgAide()->rect();
    for (std::size_t i = 0; i < legende.size(); ++i) {
        const QRect a = legende[i]->geometry();
        EXPECT_TRUE(fenetre.contains(a)) << legende[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < legende.size(); ++j) {
            const QRect b = legende[j]->geometry();
            auto nom = [](QWidget *w) {
                auto *l = qobject_cast<QLabel *>(w);
                return (l && !l->text().isEmpty()) ? l->text().toStdString() : std::string("image");
            };
            EXPECT_FALSE(a.intersects(b)) << nom(legende[i]) << " / " << nom(legende[j]);
        }
    }
    CadreGeneral->OKBottomDlgAide()->QuitteAide();
}

TEST_F(Fenetres, LeTexteDeAProposNeSeSelectionneNiNeDefile) {
    QPlainTextEdit *memo = CadreGeneral->OKBottomDlgLogo()->Memo1;
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(memo->toPlainText().contains(
        QStringLiteral("Ce jeu est la version Windows du célèbre Yams")));
    EXPECT_EQ(CadreGeneral->OKBottomDlgLogo()->Pixigne2->geometry(), QRect(244, 256, 36, 36));
    EXPECT_EQ(CadreGeneral->OKBottomDlgLogo()->Pixigne2->toolTip(), QStringLiteral("Quitter"));
}

TEST_F(Fenetres, LeBoutonCorvaneLanceLeProgrammeDuDossierCourant) {
    // An executable companion is started in the working directory.
    QFile programme(dossier.filePath(QStringLiteral("corvane.exe")));
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write("#!/bin/sh\ntouch lance-ici\n");
    programme.close();
    programme.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CadreGeneral->PixigneCorvane->OnClick();
    EXPECT_TRUE(Attend(dossier.filePath(QStringLiteral("lance-ici"))));
    EXPECT_TRUE(CadreGeneral->Timer1->Enabled());
}

TEST_F(Fenetres, ExecuterSansFichierNeFaitRienEtNePassePasParUnShell) {
    Bureau bureau;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvre");
    // Missing: nothing at all.
    Executer(QStringLiteral("corvane.exe"), {}, {}, ModeAffichage::Normal);
    EXPECT_TRUE(bureau.ouverts.isEmpty());
    // A file name that a shell would read as two commands is only a name.
    const QString piege = QStringLiteral("a;touch pris");
    QFile f(dossier.filePath(piege));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\ntouch seul\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Executer(piege, {}, {}, ModeAffichage::Normal);
    EXPECT_TRUE(Attend(dossier.filePath(QStringLiteral("seul"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("pris"))));
    // Any other file goes to the desktop's default application.
    QFile texte(dossier.filePath(QStringLiteral("lisez-moi.txt")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.close();
    Executer(QStringLiteral("lisez-moi.txt"), {}, {}, ModeAffichage::Normal);
    ASSERT_EQ(bureau.ouverts.size(), 1);
    EXPECT_EQ(bureau.ouverts[0],
              QUrl::fromLocalFile(dossier.filePath(QStringLiteral("lisez-moi.txt"))));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The platform asked of Qt: X11 on a Wayland session that has an X server, Wayland after it.
TEST(Plateforme, XwaylandSurUnBureauWaylandSaufChoixDeLaPersonne) {
    struct Cas {
        const char *qpa, *wayland, *session, *display, *voulue;
    } cas[] = {
        {"", "wayland-0", "wayland", ":0", "xcb;wayland"},
        {"", "wayland-0", "", ":0", "xcb;wayland"},
        {"", "", "wayland", ":1", "xcb;wayland"},
        // No X server to ask for: Qt's own choice.
        {"", "wayland-0", "wayland", "", ""},
        // An X11 session, or the person's own choice, stays as it is.
        {"", "", "x11", ":0", ""},
        {"", "", "", ":0", ""},
        {"wayland", "wayland-0", "wayland", ":0", ""},
        {"offscreen", "", "", "", ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.qpa) + "|" + c.wayland + "|" + c.session + "|" + c.display);
        EXPECT_EQ(PlateformeVoulue(c.qpa, c.wayland, c.session, c.display), c.voulue);
    }
}

#include "test_fenetres.moc"
