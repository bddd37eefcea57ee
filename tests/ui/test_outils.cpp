// The parameters dialog: its fields, its three buttons and the new game or options they give.
#include "Banc.h"
#include "Bruits.h"
#include "Etat.h"
#include "General.h"
#include "Hasard.h"
#include "Outils.h"
#include "Pompe.h"
#include "Regles.h"
#include "Souris.h"
#include "Systeme.h"
#include "Tapis.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The main window on a game of the given players; the parameters button opens a fresh dialog
// that each case works on while it is open.
class Parametres_ : public Banc {
  protected:
    void SetUp() override {
        Banc::SetUp();
        if (HasFatalFailure())
            return;
        ChoisirHasard(&hasard);
        ASSERT_NO_FATAL_FAILURE(OuvreFenetres());
    }

    // A game under way: these players, a few scores, round 4, player 2 to throw again.
    void Partie(const char *roster) {
        Jeu().ListeEngages = roster;
        f->Tableau(true);
        NouvellePartie(Jeu());
        f->InitTableau(true);
        Jeu().Scores[LigneAs][1] = 3;
        Jeu().Scores[LigneChance][1] = 22;
        f->Rempli_Tableau(1);
        Jeu().NumTour = 4;
        Jeu().JoueurCourant = Jeu().Joueurs[2] == "TOP" ? 1 : 2;
        Jeu().NumLancer = 3;
        Jeu().OptionSons = true;
        Jeu().OptionMusique = true;
        Jeu().RemiseAZero = false;
    }

    // Presses the parameters button and runs `geste` on the dialog once it is open.
    void Parametres(std::function<void(TOKBottomDlgParam *)> geste) {
        dialogue = nullptr;
        QTimer::singleShot(0, [this, geste] {
            dialogue = qobject_cast<TOKBottomDlgParam *>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            minuterieOuverte = f->Timer1->Enabled();
            geste(dialogue);
            // A dialog still open after the gesture would hold the case for ever.
            if (dialogue && dialogue->isVisible())
                dialogue->AnnuleParam();
        });
        f->Timer1->Enabled(true);
        f->PixigneOutils->OnClick();
        minuterieApres = f->Timer1->Enabled();
        f->Timer1->Enabled(false);
    }

    // Types a text into a field as the keyboard would, the field emptied first.
    static void Tape(QLineEdit *champ, const QString &texte) {
        champ->setFocus();
        champ->selectAll();
        champ->del();
        for (const QChar c : texte) {
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(champ, &appui);
        }
    }

    std::vector<std::string> Joueurs() const {
        std::vector<std::string> j;
        for (const auto &nom : Jeu().Joueurs)
            j.push_back(nom.str());
        return j;
    }
    // Rows 1..14 of the sheet, still as the game left them.
    bool ScoresGardes() const {
        return Jeu().Scores[LigneAs][1] == 3 && Jeu().Scores[LigneChance][1] == 22 &&
               Jeu().NumTour == 4 && Jeu().NumLancer == 3;
    }
    bool FeuilleVide() const {
        for (std::size_t r = 1; r <= 14; ++r)
            for (std::size_t j = 1; j <= 8; ++j)
                if (Jeu().Scores[r][j] != CaseVide)
                    return false;
        return Jeu().NumTour == 1 && Jeu().JoueurCourant == 1 && Jeu().NumLancer == 1 &&
               Jeu().DesEnJeu == 5 && Jeu().EtapeOrdi == 1 && !Jeu().JeuAuto;
    }
    // The As cell of column 1 on screen is blank white.
    bool CaseAsBlanche() const {
        const QImage s = f->Canvas().Image();
        for (int x = 82; x < 109; ++x)
            for (int y = 13; y < 26; ++y)
                if (s.pixelColor(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }

    // Every die the mat's grid holds is drawn there: a click can only take a die it shows.
    bool DesDuTapisVisibles() const {
        const QImage s = f->Canvas().Image();
        const std::vector<TDeSurTapis> des = DesSurTapis(Jeu());
        return !des.empty() && std::all_of(des.begin(), des.end(), [&](const TDeSurTapis &de) {
            return s.pixelColor(XDe(de.Ancre.Colonne) + 20, YDe(de.Ancre.Ligne) + 20) !=
                   QColor(0, 171, 0);
        });
    }

    HasardFixe hasard{{2, 3, 1}};
    QPointer<TOKBottomDlgParam> dialogue;
    bool minuterieOuverte = true;
    bool minuterieApres = false;
};

} // namespace

TEST_F(Parametres_, LeDialogueTelQuIlSeMontre) {
    Partie("Ann,Bob");
    QPointer<TOKBottomDlgParam> premier;
    Parametres([&](TOKBottomDlgParam *d) {
        premier = d;
        EXPECT_NE(d, CadreGeneral->OKBottomDlgParam());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("         Paramètres "));
        EXPECT_EQ(d->size(), QSize(146, 291));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0, 255, 255));
        // The client area lies inside a frame whose outer corner is at (304, 147).
        EXPECT_EQ(d->geometry().topLeft(), QPoint(307, 170));
        EXPECT_EQ(d->Label1->text(), QStringLiteral("Engagés :"));
        EXPECT_EQ(d->Label1->geometry(), QRect(8, 10, 72, 15));
        EXPECT_EQ(d->Label1->font().family(), QStringLiteral("Fixedsys"));
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(d->Nom[k]->geometry(), QRect(8, 32 + 24 * (k - 1), 129, 21)) << k;
            EXPECT_GE(d->Nom[k]->maxLength(), 1000) << k;
        }
        EXPECT_EQ(d->Nom[1]->text(), QStringLiteral("Ann"));
        EXPECT_EQ(d->Nom[2]->text(), QStringLiteral("Bob"));
        EXPECT_EQ(d->Nom[3]->text(), QString());
        EXPECT_EQ(d->Musique->text(), QStringLiteral("Musique"));
        EXPECT_EQ(d->Musique->geometry(), QRect(8, 224, 81, 17));
        EXPECT_EQ(d->Sons->text(), QStringLiteral("Sons"));
        EXPECT_EQ(d->Sons->geometry(), QRect(88, 224, 49, 17));
        EXPECT_TRUE(d->Musique->isChecked());
        EXPECT_TRUE(d->Sons->isChecked());
        struct Bouton {
            TPixigne *b;
            QRect place;
            const char *image;
        } boutons[] = {{d->Pixigne2, {8, 248, 36, 36}, "param_annule_repos"},
                       {d->Pixigne3, {56, 248, 36, 36}, "param_nouvelle_repos"},
                       {d->Pixigne1, {104, 248, 36, 36}, "param_valide_repos"}};
        for (const auto &b : boutons) {
            EXPECT_EQ(b.b->geometry(), b.place) << b.image;
            EXPECT_EQ(b.b->cursor().shape(), Qt::PointingHandCursor) << b.image;
            EXPECT_EQ(b.b->BitmapUp(), ImageRessource(QString::fromLatin1(b.image)));
        }
        d->AnnuleParam();
    });
    ASSERT_TRUE(premier.isNull()) << "le dialogue fermé reste en mémoire";
    // No tick runs behind the dialog; the heartbeat goes on once it is closed.
    EXPECT_FALSE(minuterieOuverte);
    EXPECT_TRUE(minuterieApres);
    // A new one at each press.
    bool vu = false;
    Parametres([&](TOKBottomDlgParam *d) {
        vu = true;
        d->AnnuleParam();
    });
    EXPECT_TRUE(vu);
}

// Validated untouched, the dialog starts no new game: the scores stay and a lone player keeps
// the record column, which the dialog shows as an empty field.
TEST_F(Parametres_, ValiderSansRienToucherGardeLaPartie) {
    for (const char *roster : {"Paul", "Ann,Bob,Cid"}) {
        SCOPED_TRACE(roster);
        Partie(roster);
        const std::vector<std::string> avant = Joueurs();
        Parametres([this](TOKBottomDlgParam *d) {
            EXPECT_EQ(d->Nom[2]->text().isEmpty(), Jeu().Joueurs[2] == "TOP");
            d->ValideParam();
        });
        EXPECT_FALSE(Jeu().RemiseAZero);
        EXPECT_EQ(Joueurs(), avant);
        EXPECT_TRUE(ScoresGardes());
        EXPECT_FALSE(CaseAsBlanche());
    }
    EXPECT_EQ(Jeu().Joueurs[2], "Bob");
}

// A changed name: a new game of the players as typed, gaps closed, on an empty sheet.
TEST_F(Parametres_, UnNomChangeDonneUneNouvellePartie) {
    struct Cas {
        const char *roster;
        std::vector<QString> champs; // fields 1..8 as typed (missing ones as they were)
        std::vector<std::string> joueurs;
        const char *liste;
    } cas[] = {
        {"Paul",
         {QStringLiteral("Paul"), QStringLiteral("Zoé")},
         {"Paul", "Zo\xe9"},
         "Paul,Zo\xe9,,,,,,,"},
        {"Ann,Bob,Cid",
         {QStringLiteral("Ann"), QString(), QStringLiteral("Cid"), QString(),
          QStringLiteral("Eve")},
         {"Ann", "Cid", "Eve"},
         "Ann,Cid,Eve,,,,,,"},
        {"Ann,Bob", {QString(), QString()}, {"YAM", "TOP"}, ",,,,,,,,"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.roster);
        Partie(c.roster);
        // The old game's dice lie on the mat; the new game gathers them.
        for (std::size_t n = 1; n <= 5; ++n) {
            Jeu().Des[n].Valeur = static_cast<std::int32_t>(n);
            EcritBloc(Jeu(), {10 + 2 * static_cast<int>(n), 3}, static_cast<int>(n), CaseSurTapis,
                      1);
        }
        Parametres([&](TOKBottomDlgParam *d) {
            for (std::size_t k = 0; k < c.champs.size(); ++k)
                Tape(d->Nom[k + 1], c.champs[k]);
            d->Pixigne1->OnClick();
        });
        EXPECT_TRUE(Jeu().RemiseAZero);
        EXPECT_EQ(Jeu().ListeEngages, c.liste);
        ASSERT_EQ(Jeu().NbJoueurs, std::max<std::size_t>(2, c.joueurs.size()));
        for (std::size_t k = 0; k < c.joueurs.size(); ++k)
            EXPECT_EQ(Jeu().Joueurs[k + 1], c.joueurs[k]) << k;
        // Beyond the players nothing is left of the old roster.
        for (std::size_t k = Jeu().NbJoueurs + 1u; k <= 8; ++k)
            EXPECT_TRUE(Jeu().Joueurs[k].empty()) << k;
        EXPECT_TRUE(FeuilleVide());
        EXPECT_TRUE(CaseAsBlanche());
        EXPECT_TRUE(DesDuTapisVisibles());
        EXPECT_EQ(Jeu().VisageAffiche, 1);
    }
}

// What is typed is kept in the game's 8-bit characters: an accent stays, a character they
// cannot hold becomes "?", and a long name is cut to 20 when the game takes it.
TEST_F(Parametres_, UnNomTapeAvecAccentsDevientLatin1) {
    Partie("Ann,Bob");
    Parametres([&](TOKBottomDlgParam *d) {
        Tape(d->Nom[1], QStringLiteral("Léa"));
        Tape(d->Nom[2], QStringLiteral("Ève€ñ"));
        Tape(d->Nom[3], QStringLiteral("Bartholomé-Alexandre Dupont"));
        EXPECT_EQ(d->NomsSaisis()[1], "L\xe9"
                                      "a");
        d->ValideParam();
    });
    EXPECT_EQ(Jeu().Joueurs[1], "L\xe9"
                                "a");
    EXPECT_EQ(Jeu().Joueurs[2], "\xc8ve?\xf1");
    EXPECT_EQ(Jeu().Joueurs[3], "Bartholom\xe9-Alexandre");
    // Shown again as typed, and validated again unchanged: no new game.
    Jeu().Scores[LigneAs][1] = 4;
    Parametres([&](TOKBottomDlgParam *d) {
        EXPECT_EQ(d->Nom[1]->text(), QStringLiteral("Léa"));
        EXPECT_EQ(d->Nom[2]->text(), QStringLiteral("Ève?ñ"));
        d->ValideParam();
    });
    EXPECT_FALSE(Jeu().RemiseAZero);
    EXPECT_EQ(Jeu().Scores[LigneAs][1], 4);
}

// The options alone change no game; unticking the music while it plays stops it at once, and
// ticking it starts nothing.
TEST_F(Parametres_, LesOptionsSeulesEtLaMusiqueArreteeAussitot) {
    Partie("Ann,Bob");
    QFile piece(QStringLiteral("ivolane.mid"));
    ASSERT_TRUE(piece.open(QIODevice::WriteOnly));
    piece.write("MThd");
    piece.close();
    CadreGeneral->Bruitage()->Envoi2("ivolane.mid");
    ASSERT_FALSE(Jeu().MusiqueArretee);
    audio.appels.clear();
    Parametres([](TOKBottomDlgParam *d) {
        d->Sons->setChecked(false);
        d->Musique->setChecked(false);
        d->ValideParam();
    });
    EXPECT_FALSE(Jeu().OptionSons);
    EXPECT_FALSE(Jeu().OptionMusique);
    EXPECT_FALSE(Jeu().RemiseAZero);
    EXPECT_TRUE(ScoresGardes());
    EXPECT_TRUE(Jeu().MusiqueArretee);
    EXPECT_FALSE(audio.musiqueJoue);
    ASSERT_EQ(audio.appels.size(), 1u);
    EXPECT_EQ(audio.appels[0].genre, AudioFactice::Genre::ArreteMusique);

    audio.appels.clear();
    Parametres([](TOKBottomDlgParam *d) {
        EXPECT_FALSE(d->Sons->isChecked());
        EXPECT_FALSE(d->Musique->isChecked());
        d->Musique->setChecked(true);
        d->ValideParam();
    });
    EXPECT_TRUE(Jeu().OptionMusique);
    EXPECT_TRUE(Jeu().MusiqueArretee);
    EXPECT_TRUE(audio.appels.empty());
}

// Cancel, Escape and the desktop's close request change nothing, whatever was typed or ticked.
TEST_F(Parametres_, AnnulerEchapEtFermerNeChangentRien) {
    for (int geste = 0; geste < 3; ++geste) {
        SCOPED_TRACE(geste);
        Partie("Ann,Bob");
        Jeu().RemiseAZero = true; // left by an earlier dialog
        const TEtatJeu avant = Jeu();
        const std::vector<std::string> joueursAvant = Joueurs();
        Parametres([geste](TOKBottomDlgParam *d) {
            Tape(d->Nom[1], QStringLiteral("Zoé"));
            d->Sons->setChecked(false);
            if (geste == 0)
                d->Pixigne2->OnClick();
            else if (geste == 1)
                d->reject();
            else {
                d->close();
                TraiteMessages();
            }
        });
        EXPECT_FALSE(Jeu().RemiseAZero);
        EXPECT_EQ(Joueurs(), joueursAvant);
        EXPECT_EQ(Jeu().ListeEngages, avant.ListeEngages);
        EXPECT_TRUE(Jeu().OptionSons);
        EXPECT_TRUE(ScoresGardes());
    }
}

// The new-game button always starts one, with the names typed before it taken as validated
// ones are, and the options of the boxes.
TEST_F(Parametres_, LaNouvellePartiePrendLesNomsTapes) {
    struct Cas {
        const char *roster;
        const char *tape2; // typed into the second field; nullptr leaves it
        std::vector<std::string> joueurs;
    } cas[] = {
        {"Paul", nullptr, {"Paul", "TOP"}},
        {"Ann,Bob", nullptr, {"Ann", "Bob"}},
        {"Paul", "Zoé", {"Paul", "Zo\xe9"}},
        {"Ann,Bob,Cid", "", {"Ann", "Cid"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.roster) + " " + (c.tape2 ? c.tape2 : "-"));
        Partie(c.roster);
        Parametres([&](TOKBottomDlgParam *d) {
            if (c.tape2)
                Tape(d->Nom[2], QString::fromUtf8(c.tape2));
            d->Sons->setChecked(false);
            d->Pixigne3->OnClick();
        });
        EXPECT_TRUE(Jeu().RemiseAZero);
        EXPECT_FALSE(Jeu().OptionSons);
        ASSERT_EQ(Jeu().NbJoueurs, c.joueurs.size());
        for (std::size_t k = 0; k < c.joueurs.size(); ++k)
            EXPECT_EQ(Jeu().Joueurs[k + 1], c.joueurs[k]) << k;
        EXPECT_TRUE(FeuilleVide());
        EXPECT_TRUE(CaseAsBlanche());
    }
}
