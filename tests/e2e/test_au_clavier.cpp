// A turn, the help and the parameters played on the real program by keys alone: xdotool sends
// them as a keyboard would, the pointer never moves from where the game put it.
#include "BoutEnBout.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

// Alice alone against the record column, her first throw of round 1, sounds and music off:
// R throws, 1 keeps die 1 in its slot, R throws the four others, Down goes to her first free
// cell (the aces) and Enter scores it; F1 opens the help and Escape closes it; the preferences
// key opens the parameters, Tab goes on to the sounds, Space ticks them and Enter confirms;
// Ctrl+Q asks to quit and Enter says yes. The saved file holds the score and the option.
TEST_F(BoutEnBout, UnTourEtLesParametresAuClavierSeul) {
    Ecrit(AliceSeule());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    ASSERT_TRUE(AuClavier(w)) << "la fenêtre du jeu n'a pas le clavier";
    const QImage planche(QStringLiteral(IVOLANE_IMAGES "/des.png"));
    ASSERT_EQ(planche.size(), QSize(43 * 45, 41));

    ASSERT_NO_FATAL_FAILURE(Touche("r"));
    const QImage premier = AuRepos(w);
    premier.save(dossier.filePath(QStringLiteral("premier.png")));
    ASSERT_EQ(DesSurLeTapis(premier, planche).size(), 5u) << "R ne lance pas les dés";
    EXPECT_EQ(FacesDesCases(premier, planche), (std::array<int, 5>{}));

    ASSERT_NO_FATAL_FAILURE(Touche("1"));
    const QImage garde = AuRepos(w);
    garde.save(dossier.filePath(QStringLiteral("garde.png")));
    EXPECT_EQ(DesSurLeTapis(garde, planche).size(), 4u) << "1 ne met pas le dé 1 de côté";
    const std::array<int, 5> cases = FacesDesCases(garde, planche);
    EXPECT_NE(cases[0], 0) << "le dé 1 n'est pas dans la case 1";
    EXPECT_EQ(std::count(cases.begin(), cases.end(), 0), 4);

    ASSERT_NO_FATAL_FAILURE(Touche("r"));
    const QImage second = AuRepos(w);
    second.save(dossier.filePath(QStringLiteral("second.png")));
    const std::vector<DeVu> relances = DesSurLeTapis(second, planche);
    ASSERT_EQ(relances.size(), 4u) << "le second R ne lance pas les quatre autres";
    EXPECT_EQ(FacesDesCases(second, planche), cases);
    int as = cases[0] == 1 ? 1 : 0;
    for (const DeVu &d : relances)
        as += d.Face() == 1 ? 1 : 0;

    ASSERT_NO_FATAL_FAILURE(Touche("Down"));
    ASSERT_NO_FATAL_FAILURE(Touche("Return"));
    AuRepos(w).save(dossier.filePath(QStringLiteral("marque.png")));

    // The window of that title, opened by `touche` from the game's window, once it has the
    // keyboard.
    const auto OuvrePar = [&](const char *touche, const QString &titre, Window &ouverte) {
        ASSERT_TRUE(AuClavier(w)) << "la fenêtre du jeu n'a plus le clavier";
        ASSERT_NO_FATAL_FAILURE(Touche(touche));
        ouverte = Fenetre(titre);
        ASSERT_NE(ouverte, 0u) << touche << " n'ouvre pas « " << titre.toStdString() << " »";
        ASSERT_TRUE(AuClavier(ouverte)) << titre.toStdString() << " n'a pas le clavier";
    };
    Window ouverte = 0;
    const QString aide = QStringLiteral("              Règles du jeu et Fonctionnalités");
    ASSERT_NO_FATAL_FAILURE(OuvrePar("F1", aide, ouverte));
    ASSERT_NO_FATAL_FAILURE(Touche("Escape"));
    ASSERT_TRUE(Disparait(aide)) << "Échap ne ferme pas l'aide";

    const QString parametres = QStringLiteral("         Paramètres ");
    ASSERT_NO_FATAL_FAILURE(OuvrePar("ctrl+comma", parametres, ouverte));
    // The first name has the focus; past the eight names and the music come the sounds.
    for (int k = 0; k < 9; ++k)
        ASSERT_NO_FATAL_FAILURE(Touche("Tab"));
    ASSERT_NO_FATAL_FAILURE(Touche("space"));
    ASSERT_NO_FATAL_FAILURE(Touche("Return"));
    ASSERT_TRUE(Disparait(parametres)) << "Entrée ne valide pas les paramètres";

    ASSERT_NO_FATAL_FAILURE(OuvrePar("ctrl+q", QStringLiteral("Quitter Ivolane ?"), ouverte));
    ASSERT_NO_FATAL_FAILURE(Touche("Return"));
    ASSERT_EQ(Fin(), 0) << "Entrée dans la boîte ne quitte pas";

    const QList<QByteArray> lignes = Lit(Fichier()).split('\n');
    ASSERT_GE(lignes.size(), 21);
    // Alice's aces hold the ones of the second throw, her twelve other rows are free.
    const QByteArray alice = lignes[0].trimmed();
    ASSERT_EQ(alice.size(), 42);
    EXPECT_EQ(alice.left(3).toInt(), as) << alice.toStdString();
    for (int ligne = 2; ligne <= 13; ++ligne)
        EXPECT_EQ(alice.mid(3 * (ligne - 1), 3), QByteArray("999")) << ligne;
    // The same player still: confirming the same names starts no new game.
    EXPECT_TRUE(lignes[8].startsWith("Alice,")) << lignes[8].toStdString();
    const QByteArray fin = lignes[20].trimmed();
    ASSERT_GE(fin.size(), 17);
    EXPECT_EQ(fin[10], '1') << "les sons ne sont pas cochés";
    EXPECT_EQ(fin[11], '0') << "la musique a changé";
    EXPECT_EQ(fin.mid(12, 2), QByteArray("02")) << "le tour n'est pas passé";
    EXPECT_EQ(fin[14], '1');
}
