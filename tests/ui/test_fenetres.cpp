// The message, help and about windows, and the shell launch of the maker button.
#include "Aide.h"
#include "Apropos.h"
#include "Banc.h"
#include "Etat.h"
#include "General.h"
#include "Horloge.h"
#include "Info.h"
#include "Plateforme.h"
#include "Pompe.h"
#include "Quitter.h"
#include "Souris.h"
#include "Stopyam.h"
#include "Systeme.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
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
