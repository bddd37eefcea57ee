// The game in the desktop's language: the windows' texts, the sheet's picture, Qt's own texts.
#include "Aide.h"
#include "Apropos.h"
#include "Banc.h"
#include "FichierEtat.h"
#include "Info.h"
#include "Langue.h"
#include "Outils.h"
#include "PannesSon.h"
#include "Resultat.h"
#include "Stopyam.h"
#include "Textes.h"
#include "TextesJeu.h"
#include "Toile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each case leaves the game in French, as every other case expects it.
class Langue : public Banc {
  protected:
    void TearDown() override {
        Banc::TearDown();
        InstalleLangue({});
    }

    // Every text a person reads in each window the game opens over its main window, in the
    // order the windows make them: the title, the labels, the boxes, the memos.
    std::vector<QStringList> TextesDesFenetres(const QString &langue) {
        EXPECT_EQ(InstalleLangue({langue}), langue);
        EXPECT_TRUE(CreeFenetres());
        std::vector<QStringList> textes;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f->OKBottomDlgParam(), f->OKBottomDlgAide(), f->OKBottomDlgLogo(), f->Infobox(),
                 f->Palmares(), f->QuitterBox1(), f}) {
            QStringList t{w->windowTitle()};
            for (QObject *o : w->findChildren<QObject *>()) {
                if (auto *l = qobject_cast<QLabel *>(o); l && !l->text().isEmpty())
                    t << l->text();
                if (auto *b = qobject_cast<QAbstractButton *>(o))
                    t << b->text();
                if (auto *m = qobject_cast<QPlainTextEdit *>(o))
                    t << m->toPlainText();
                if (auto *w2 = qobject_cast<QWidget *>(o); w2 && !w2->toolTip().isEmpty())
                    t << w2->toolTip();
            }
            textes.push_back(t);
        }
        DetruitFenetres();
        return textes;
    }
};

// The names the desktop gives, in its order: the first the game speaks wins, French unless
// English comes first, and French for anything else.
TEST_F(Langue, LaPremiereLangueConnueDuBureauGagne) {
    const struct {
        QStringList bureau;
        const char *langue;
    } cas[] = {
        {{}, "fr"},
        {{"C"}, "fr"},
        {{"fr-FR", "fr"}, "fr"},
        {{"de-DE", "de"}, "fr"},
        {{"en-US", "en"}, "en"},
        {{"en_GB"}, "en"},
        {{"de-DE", "en-GB", "en"}, "en"},
        {{"fr-CA", "en-US"}, "fr"},
        {{"C", "en"}, "en"},
        {{"POSIX", "../en", "en-US"}, "en"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bureau.join(',').toStdString());
        EXPECT_EQ(InstalleLangue(c.bureau), QString::fromLatin1(c.langue));
        EXPECT_EQ(LangueDuJeu(), QString::fromLatin1(c.langue));
    }
}

TEST_F(Langue, ChaqueFenetreParleLaLangueChoisie) {
    const std::vector<QStringList> francais = TextesDesFenetres(QStringLiteral("fr"));
    const std::vector<QStringList> anglais = TextesDesFenetres(QStringLiteral("en"));
    ASSERT_EQ(francais.size(), anglais.size());
    // French is the game's own: the texts as they always were.
    EXPECT_TRUE(francais[0].contains(QStringLiteral("Engagés :")));
    EXPECT_TRUE(francais[0].contains(QStringLiteral("Musique")));
    EXPECT_TRUE(francais[1].contains(QStringLiteral("Légende")));
    EXPECT_TRUE(francais[1].contains(QStringLiteral("Annulation de la partie en cours")));
    EXPECT_EQ(francais[4].first(), QStringLiteral("                           Palmarès"));
    EXPECT_TRUE(francais[5].contains(QStringLiteral(" Remplacer   YAM ?")));
    // English: every text differs from the French one where it stands, the proper names
    // aside; the special names stay as the state file and the typing know them.
    for (std::size_t k = 0; k < francais.size(); ++k) {
        ASSERT_EQ(francais[k].size(), anglais[k].size()) << k;
        for (int i = 0; i < francais[k].size(); ++i) {
            const QString fr = francais[k][i].trimmed();
            if (fr.isEmpty() || fr == QLatin1String("Ivolane 2010"))
                continue;
            EXPECT_NE(anglais[k][i], francais[k][i]) << k << ": " << fr.toStdString();
        }
    }
    EXPECT_TRUE(anglais[0].contains(QStringLiteral("Players:")));
    EXPECT_TRUE(anglais[0].contains(QStringLiteral("Music")));
    EXPECT_TRUE(anglais[0].contains(QStringLiteral("Sound")));
    EXPECT_TRUE(anglais[1].contains(QStringLiteral("Legend")));
    EXPECT_TRUE(anglais[1].join('\n').contains(QStringLiteral("The name YAM makes the computer "
                                                              "play; YAM alone")));
    EXPECT_TRUE(anglais[1].join('\n').contains(QStringLiteral("(the TOP column)")));
    EXPECT_TRUE(anglais[1].join('\n').contains(QStringLiteral("gives its column to XXX")));
    EXPECT_TRUE(anglais[1].join('\n').contains(QStringLiteral("\"ETAT.YAM\"")));
    EXPECT_TRUE(anglais[4].first().endsWith(QStringLiteral("Hall of fame")));
    EXPECT_TRUE(anglais[5].contains(QStringLiteral(" Replace   YAM?")));
    // The main window's buttons: their hints.
    EXPECT_TRUE(francais[6].contains(QStringLiteral("Les paramètres")));
    EXPECT_TRUE(anglais[6].contains(QStringLiteral("Settings")));
}

// What the rules have to say, by name, in the game's language; the lab keeps the French words.
TEST_F(Langue, LesMessagesDuJeuSontDansSaLangue) {
    const struct {
        TMessage message;
        const char *francais, *anglais;
    } cas[] = {
        {TMessage::Combinaison, "Cliquez une combinaison du tableau !",
         "Click a combination on the score sheet!"},
        {TMessage::AucunDe, "Il n'y a aucun dé en jeux !", "There is no die in play!"},
        {TMessage::TourEnPlus, "Vous gagnez un tour supplémentaire !", "You win an extra turn!"},
        {TMessage::CaseVide, "Cliquez sur une case vide !", "Click an empty cell!"},
        {TMessage::Excellent, "Ouahou ! Excellent score !", "Wow! Excellent score!"},
    };
    for (const auto &c : cas) {
        InstalleLangue({QStringLiteral("fr")});
        EXPECT_EQ(TexteMessage(c.message), QString::fromUtf8(c.francais));
        EXPECT_STREQ(TexteFrancais(c.message), c.francais);
        InstalleLangue({QStringLiteral("en")});
        EXPECT_EQ(TexteMessage(c.message), QString::fromUtf8(c.anglais));
    }
    EXPECT_TRUE(TexteMessage(TMessage::Aucun).isEmpty());

    // The state file's sentences take their folder where the language puts it.
    TraduitLesPhrasesDuJeu();
    EXPECT_EQ(MessageDejaOuvert("/tmp/jeu"),
              "Ivolane: the game is already open in /tmp/jeu; one game at a time per folder.");
    InstalleLangue({QStringLiteral("fr")});
    EXPECT_EQ(MessageDejaOuvert("/tmp/jeu"), "Ivolane : le jeu est déjà ouvert dans /tmp/jeu ; une "
                                             "seule partie à la fois par dossier.");
    ChoisirTraduction(nullptr);
}

// The English words are longer: each box of the parameters dialog shows its whole word, inside
// the dialog, where the French ones were.
TEST_F(Langue, LesCasesDesParametresMontrentLeMotEntier) {
    for (const char *langue : {"fr", "en"}) {
        SCOPED_TRACE(langue);
        InstalleLangue({QString::fromLatin1(langue)});
        ASSERT_TRUE(CreeFenetres());
        TOKBottomDlgParam *d = f->OKBottomDlgParam();
        for (QCheckBox *c : {d->Musique, d->Sons}) {
            // French's own "Sons" asks two pixels more than its box, and shows whole.
            EXPECT_LE(c->sizeHint().width(), c->width() + 2) << c->text().toStdString();
            EXPECT_LE(c->geometry().right(), d->width() - 1);
        }
        EXPECT_EQ(d->Musique->geometry(), QRect(8, 224, 81, 17));
        EXPECT_EQ(d->Sons->geometry().topLeft(), QPoint(88, 224));
        DetruitFenetres();
    }
}

// The sheet's names are painted: each language has its picture, and a picture without words
// serves both.
TEST_F(Langue, LaFeuilleMontreLesNomsDeSaLangue) {
    const QImage francaise = ImageRessource(QStringLiteral("score_g"));
    const QImage des = ImageRessource(QStringLiteral("des"));
    InstalleLangue({QStringLiteral("en-US")});
    const QImage anglaise = ImageRessource(QStringLiteral("score_g"));
    EXPECT_EQ(anglaise, ImageRessource(QStringLiteral("score_g_en")));
    EXPECT_NE(anglaise, francaise);
    EXPECT_EQ(anglaise.size(), francaise.size());
    EXPECT_EQ(ImageRessource(QStringLiteral("des")), des);
    InstalleLangue({QStringLiteral("fr")});
    EXPECT_EQ(ImageRessource(QStringLiteral("score_g")), francaise);
}

// Qt's own texts follow: a name field's context menu reads as the rest of the dialog.
TEST_F(Langue, LeMenuDUnChampDeNomEstDansLaLangueDuJeu) {
    const struct {
        const char *langue;
        QStringList debuts;
    } cas[] = {
        {"fr", {"&Annuler", "Co&uper", "Cop&ier", "Co&ller", "Tout sélectionner"}},
        {"en", {"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.langue);
        InstalleLangue({QString::fromLatin1(c.langue)});
        ASSERT_TRUE(CreeFenetres());
        auto *nom = f->OKBottomDlgParam()->findChild<QLineEdit *>(QStringLiteral("Nom1"));
        ASSERT_NE(nom, nullptr);
        nom->setText(QStringLiteral("Zoé"));
        std::unique_ptr<QMenu> menu(nom->createStandardContextMenu());
        QStringList vus;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                vus << a->text();
        for (const QString &debut : c.debuts) {
            bool trouve = false;
            for (const QString &v : vus)
                trouve = trouve || v.startsWith(debut);
            EXPECT_TRUE(trouve) << debut.toStdString() << " in " << vus.join('|').toStdString();
        }
        // The field owns its menu too: the menu goes first.
        menu.reset();
        DetruitFenetres();
    }
}

// What the player reads of a sound that stays silent; the file's and the package's names
// go in untouched.
TEST_F(Langue, LesPannesDeSonSontDansLaLangueDuJeu) {
    InstalleLangue({QStringLiteral("en")});
    EXPECT_EQ(TextePanneSon(TPanneSon::FichierAbsent, "ivolane.mid"), "ivolane.mid not found");
    EXPECT_EQ(LignePanneSon(TPanneSon::FichierAbsent, "%1 é.wav", "/jeu %2"),
              "Ivolane: %1 é.wav is not in /jeu %2; this sound stays silent.");
    EXPECT_EQ(TextePanneSon(TPanneSon::SansBanque, "ivolane.mid"),
              "Music silent: install timgm6mb-soundfont");
    InstalleLangue({QStringLiteral("fr")});
    EXPECT_EQ(TextePanneSon(TPanneSon::FichierAbsent, "ivolane.mid"), "ivolane.mid introuvable");
}

} // namespace
