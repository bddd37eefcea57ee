// The real program on a virtual screen: its window, its pixels, its state file, its ways out.
#include "BoutEnBout.h"
#include "Demonstration.h"
#include "FichierParDefaut.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// Xlib's macros (None, Bool, Status...) would break the test framework's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST_F(BoutEnBout, DansUnDossierVideEcritLeFichierParDefautEtMontreLaFenetre) {
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u) << "pas de fenêtre « Ivolane 2010 »";
    EXPECT_EQ(Lit(Fichier()), QByteArray(FichierParDefaut));
    const QRect place = Place(w);
    EXPECT_EQ(place.size(), QSize(528, 339));

    // The demonstration starts at once: while the computer holds the full cup up the OK
    // button is away, so the window is looked at with the cup at rest.
    QImage v = Vue(w);
    for (int essai = 0;
         essai < 100 && !MontreImage(v, {XGobelet, YGobelet}, QStringLiteral("ok_repos"));
         ++essai) {
        QThread::msleep(50);
        v = Vue(w);
    }
    ASSERT_FALSE(v.isNull());
    const QColor vert(0, 171, 0), contour(0, 128, 0);
    // Above row 1, where no die ever lies, whatever the computer's throw has reached.
    EXPECT_EQ(v.pixelColor(400, 10), vert);
    EXPECT_EQ(v.pixelColor(300, 20), vert);
    EXPECT_EQ(v.pixelColor(0, 150), contour);
    EXPECT_EQ(v.pixelColor(527, 150), contour);
    EXPECT_EQ(v.pixelColor(400, 338), contour);
    // The blue and white line above the buttons.
    EXPECT_EQ(v.pixelColor(150, 301), QColor(0, 0, 255));
    EXPECT_EQ(v.pixelColor(150, 302), QColor(255, 255, 255));
    EXPECT_EQ(v.pixelColor(331, 302), vert);
    // The six buttons, at rest, at their places.
    AttendImage(v, {XCorvane, YBoutons}, QStringLiteral("corvane_repos"));
    AttendImage(v, {XAide, YBoutons}, QStringLiteral("aide_repos"));
    AttendImage(v, {XOutils, YBoutons}, QStringLiteral("outils_repos"));
    AttendImage(v, {XQuitter, YBoutons}, QStringLiteral("quitter_repos"));
    AttendImage(v, {XLogo, YBoutons}, QStringLiteral("logo_repos"));
    AttendImage(v, {XGobelet, YGobelet}, QStringLiteral("ok_repos"));

    // The demonstration plays at once: the computer glides the real pointer from its start
    // at window point (380, 339) over the cup to the mat's rest point, window (500, 264) or
    // client (497, 241), where it thinks, also when a window manager framed the window after
    // it was shown. The throw between the two takes a few seconds.
    EXPECT_EQ(PointeurSurLeClient(w, QPoint(497, 241), 600), QPoint(497, 241));

    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

TEST_F(BoutEnBout, LeBoutonQuitterEnregistrePuisDemande_OKTermine) {
    Window w = 0, boite = 0;
    ASSERT_NO_FATAL_FAILURE(JusquALaBoiteQuitter(w, boite));
    const QByteArray ecrit = Lit(Fichier());
    EXPECT_EQ(ecrit.left(88), PartieEnCours().left(88)) << ecrit.toStdString();
    EXPECT_EQ(ecrit.count("\r\n"), 21);
    // The buttons' row, and the question written under it.
    EXPECT_EQ(Place(boite).size(), QSize(118, 64));
    EXPECT_EQ(jeu.state(), QProcess::Running);
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    EXPECT_EQ(Fin(), 0);
    EXPECT_EQ(Lit(Fichier()), ecrit);
}

TEST_F(BoutEnBout, AnnulerLaisseJouer_LaCaseDeFermetureNeTouchePlusAuFichier) {
    Window w = 0, boite = 0;
    ASSERT_NO_FATAL_FAILURE(JusquALaBoiteQuitter(w, boite));
    Clique(Place(boite).topLeft() + QPoint(72 + 18, 8 + 18));
    QThread::msleep(300);
    EXPECT_EQ(jeu.state(), QProcess::Running);
    const QByteArray ecrit = Lit(Fichier());
    ASSERT_FALSE(ecrit.isEmpty()) << "refuser de quitter laisse le fichier enregistré";

    // A marker in the file: the close box must leave it exactly so.
    const QByteArray marque = ecrit + "marque";
    Ecrit(marque);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
    EXPECT_EQ(Lit(Fichier()), marque);
}

// The desktop's close request on the box answers no, as its cancel button does.
TEST_F(BoutEnBout, LaDemandeDeFermetureDeLaBoiteQuitterLaisseJouer) {
    Window w = 0, boite = 0;
    ASSERT_NO_FATAL_FAILURE(JusquALaBoiteQuitter(w, boite));
    FermeParLaCase(boite);
    EXPECT_TRUE(Disparait(QStringLiteral("Quitter Ivolane ?"))) << "la boîte reste ouverte";
    EXPECT_EQ(jeu.state(), QProcess::Running);
    // Play goes on: the quit button asks again. Two presses on it within the desktop's
    // double-click time would make one double click, which is not a click.
    QThread::msleep(600);
    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u) << "le bouton Quitter ne répond plus";
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    EXPECT_EQ(Fin(), 0);
}

// A window manager frames a window once it is shown: the about window opens at the same place
// the second time as the first all the same.
TEST_F(BoutEnBout, LaFenetreAProposRevientALaMemePlace) {
    // A person's game: the computer's pointer would take the clicks away.
    Ecrit(PartieEnCours());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    // The pointer waits at window point (380, 339), that is client point (377, 316), also
    // when a window manager frames the window after it was shown.
    const QPoint depart = Client({XSourisDepart, YSourisDepart});
    EXPECT_EQ(PointeurSurLeClient(w, depart), depart);
    const QString titre = QStringLiteral("             A propos d'Ivolane 2010");
    QList<QRect> places;
    for (int fois = 0; fois < 2; ++fois) {
        Clique(Place(w).topLeft() + QPoint(XLogo + 49, YBoutons + 18));
        const Window apropos = Fenetre(titre);
        ASSERT_NE(apropos, 0u) << fois;
        // The window manager may move it once more just after mapping it.
        QThread::msleep(300);
        places << Place(apropos);
        Clique(places.back().topLeft() + QPoint(244 + 18, 256 + 18));
        ASSERT_TRUE(Disparait(titre)) << fois;
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[0].size(), QSize(289, 304));
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

TEST_F(BoutEnBout, UnFichierImpossibleACreerArreteAvecLeCodeUn) {
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("ETAT.YAM")));
    Lance();
    // Only the box that says why comes, never the game's window; closing it ends the program.
    const Window boite = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(boite, 0u) << "pas de boîte d'erreur";
    EXPECT_NE(Place(boite).size(), QSize(528, 339));
    FermeParLaCase(boite);
    EXPECT_EQ(Fin(), 1);
    EXPECT_TRUE(QFileInfo(Fichier()).isDir());
}

TEST_F(BoutEnBout, UnePartieRepriseMontreSaFeuilleSesNomsEtSesVisages) {
    // Alice: 105 above, 100 below, bonus 30; Bob: 7 on the As row; Zoé: nothing yet.
    // Bob's turn, after his first throw: two throws left.
    Ecrit(QByteArray::fromStdString(EtatSurMesure()
                                        .Feuille(1, "005010015020025030030999025999040000005030")
                                        .Feuille(2, "007999999999999999999999999999999999999999")
                                        .Engages("Alice,Bob,Zo\xe9, ")
                                        .Fin("352611111100032200")
                                        .Octets()));
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const QImage v = Vue(w);
    ASSERT_FALSE(v.isNull());

    // Digits right-aligned in the slots X + 3, X + 11, X + 19 of column X = 52 + 29 j,
    // at the window row's y − 23.
    struct Cellule {
        int j, yFenetre;
        const char *chiffres; // three slots, a space for an empty one
    } cellules[] = {
        {1, 36, "  5"}, {1, 124, "105"}, {1, 244, "100"}, {1, 262, " 30"}, {1, 280, "235"},
        {2, 36, "  7"}, {2, 124, "  7"}, {2, 280, "  7"}, {3, 280, "  0"}, {2, 50, "   "},
    };
    for (const auto &c : cellules) {
        SCOPED_TRACE(std::to_string(c.j) + " @" + std::to_string(c.yFenetre));
        const int x = 52 + 29 * c.j, y = c.yFenetre - 23;
        for (int k = 0; k < 3; ++k) {
            const char chiffre = c.chiffres[k];
            const QPoint coin(x + 3 + 8 * k, y);
            if (chiffre == ' ') {
                for (int dy = 0; dy < 13; ++dy)
                    for (int dx = 0; dx < 8; ++dx)
                        ASSERT_EQ(v.pixelColor(coin + QPoint(dx, dy)), QColor(Qt::white)) << k;
            } else {
                AttendImage(v, coin, QStringLiteral("chiffres"),
                            QRect(8 * (chiffre - '0'), 0, 8, 13));
            }
        }
    }
    // Three columns: the right edge at 82 + 3 · 29, then the mat.
    AttendImage(v, {169, 8}, QStringLiteral("score_d"));
    EXPECT_EQ(v.pixelColor(178, 150), QColor(0, 171, 0));

    // The names row: Bob, whose turn it is, on yellow.
    for (int j = 1; j <= 3; ++j) {
        const int x = 83 + 29 * (j - 1);
        const QColor fond = j == 2 ? QColor(255, 255, 0) : QColor(Qt::white);
        EXPECT_EQ(v.pixelColor(x - 1, 275), fond) << j;
        EXPECT_EQ(v.pixelColor(x + 26, 287), fond) << j;
        int encre = 0;
        for (int y = 275; y < 288; ++y)
            for (int xx = x; xx < x + 26; ++xx)
                if (qGray(v.pixel(xx, y)) < 100)
                    ++encre;
        EXPECT_GT(encre, 10) << j;
    }

    // Bob's face (B: face 4) once per throw left, the third place bare.
    AttendImage(v, {XTete(1), VisageHaut}, QStringLiteral("tetes"), QRect(4 * 28, 0, 28, 26));
    AttendImage(v, {XTete(2), VisageHaut}, QStringLiteral("tetes"), QRect(4 * 28, 0, 28, 26));
    for (QPoint p : {QPoint(420, 306), QPoint(434, 319), QPoint(447, 331)})
        EXPECT_EQ(v.pixelColor(p), QColor(0, 171, 0)) << p.x() << "," << p.y();

    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// A saved game the player cannot read: the game says why, on standard error and in a box,
// ends with code 1 and leaves the file exactly as it was. Run as an ordinary user, since
// the administrator reads every file.
TEST_F(BoutEnBout, UnFichierIlisibleEstGardeEtLeJeuDitPourquoi) {
    Ecrit(PartieEnCours());
    ASSERT_TRUE(QFile::setPermissions(Fichier(), QFileDevice::Permissions()));
    const bool administrateur = geteuid() == 0;
    if (administrateur) {
        ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFileDevice::Permissions(0x7777)));
    }
    commePersonne = administrateur;
    const std::string erreurs = dossier.filePath(QStringLiteral("erreurs.txt")).toStdString();
    jeu.setChildProcessModifier([administrateur, erreurs] {
        // its standard error into a file, whatever the bench does with it
        const int fd = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0 || dup2(fd, 2) < 0)
            _exit(98);
        // "nobody": the same user as the logic tests take
        if (administrateur &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
    });
    Lance();
    const Window boite = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(boite, 0u) << "pas de boîte d'erreur";
    EXPECT_NE(Place(boite).size(), QSize(528, 339));
    FermeParLaCase(boite);
    EXPECT_EQ(Fin(), 1);
    const QString ecrit = QString::fromUtf8(Lit(QString::fromStdString(erreurs)));
    EXPECT_TRUE(ecrit.contains(QStringLiteral("Ivolane : impossible de lire ETAT.YAM dans ") +
                               dossier.path() +
                               QStringLiteral(" (permission refusée) ; la partie enregistrée "
                                              "est conservée.\n")))
        << ecrit.toStdString();
    EXPECT_EQ(std::filesystem::status(Fichier().toStdString()).permissions(),
              std::filesystem::perms::none);
    ASSERT_TRUE(QFile::setPermissions(Fichier(), QFileDevice::ReadOwner));
    EXPECT_EQ(Lit(Fichier()), PartieEnCours());
    EXPECT_EQ(QDir(dossier.path()).entryList({QStringLiteral("ETAT*")}, QDir::AllEntries),
              QStringList{QStringLiteral("ETAT.YAM")});
}

// A full disk at the quit button: a file-size limit makes every write fail, the game says so
// in its message window, keeps the last good file, does not ask to quit, and plays on.
TEST_F(BoutEnBout, UnDisquePleinAuBoutonQuitterLeDitEtLaissePoursuivre) {
    Ecrit(PartieEnCours());
    jeu.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN); // kept through exec: a write then fails with EFBIG
        rlimit limite{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            _exit(99);
    });
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    const Window message = Fenetre(QStringLiteral(
        "  Ivolane 2010                                       Assistance on line :)"));
    ASSERT_NE(message, 0u) << "pas de message après l'échec de l'enregistrement";
    const QImage vue = Capture(Place(message));
    vue.save(dossier.filePath(QStringLiteral("message.png")));
    EXPECT_EQ(Lit(Fichier()), PartieEnCours());
    EXPECT_EQ(QDir(dossier.path()).entryList({QStringLiteral("ETAT*")}, QDir::AllEntries),
              QStringList{QStringLiteral("ETAT.YAM")});
    // the text is written in white on the message window
    int blancs = 0;
    for (int y = 10; y < 40; ++y)
        for (int xx = 10; xx < 330; ++xx)
            if (vue.pixelColor(xx, y) == QColor(Qt::white))
                ++blancs;
    EXPECT_GT(blancs, 100);
    Clique(Place(message).topLeft() + QPoint(336 + 18, 8 + 18));
    QThread::msleep(500);
    EXPECT_EQ(jeu.state(), QProcess::Running);
    EXPECT_FALSE(Commande(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("Quitter Ivolane")},
                          affichage, 3000));
    // play goes on: the window still answers, and its close box ends the game as ever
    Vue(w);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
    EXPECT_EQ(Lit(Fichier()), PartieEnCours());
}

// Two names typed into the parameters dialog, one with an accent, make a new game; the quit
// button saves them with the sheet and the options, and the next start finds them all again.
TEST_F(BoutEnBout, DesNomsTapesDansLesParametresReviennentAuDemarrageSuivant) {
    Ecrit(PartieEnCours());
    Lance();
    Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const QRect rangee(80, 275, 2 * 29, 13); // the names row of the two columns
    const QImage depart = Vue(w).copy(rangee);

    const QString titre = QStringLiteral("         Paramètres ");
    Clique(Place(w).topLeft() + QPoint(XOutils + 31, YBoutons + 18));
    const Window dialogue = Fenetre(titre);
    ASSERT_NE(dialogue, 0u) << "le dialogue des paramètres ne vient pas";
    const QPoint coin = PlaceStable(dialogue).topLeft();
    ASSERT_NO_FATAL_FAILURE(
        TapeDeuxNoms(dialogue, coin, QStringLiteral("Léa"), QStringLiteral("Marc")));
    // Sounds on (the saved game had them off); music left on.
    Clique(coin + QPoint(88 + 6, 224 + 8));
    QThread::msleep(200);
    Clique(coin + QPoint(104 + 18, 248 + 18));
    ASSERT_TRUE(Disparait(titre)) << "le bouton Valider ne ferme pas le dialogue";

    // The new players on the sheet: Léa, whose turn it is, on yellow, Marc on white.
    QImage v;
    for (int essai = 0; essai < 40; ++essai) {
        v = Vue(w);
        if (v.copy(rangee) != depart)
            break;
        QThread::msleep(50);
    }
    const QImage noms = v.copy(rangee);
    for (int j = 1; j <= 2; ++j) {
        const int x = 83 + 29 * (j - 1);
        EXPECT_EQ(v.pixelColor(x + 26, 287), j == 1 ? QColor(255, 255, 0) : QColor(Qt::white));
        EXPECT_NE(noms.copy(29 * (j - 1), 0, 29, 13), depart.copy(29 * (j - 1), 0, 29, 13)) << j;
    }
    // An empty sheet: Alice's 6 and 12 are gone.
    for (int y = 13; y < 26; ++y)
        for (int xx = 82; xx < 109; ++xx)
            ASSERT_EQ(v.pixelColor(xx, y), QColor(Qt::white)) << xx << "," << y;

    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    Window boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u);
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    ASSERT_EQ(Fin(), 0);
    const QByteArray ecrit = Lit(Fichier());
    const QList<QByteArray> lignes = ecrit.split('\n');
    ASSERT_GE(lignes.size(), 21);
    EXPECT_EQ(lignes[8], QByteArray("L\xe9"
                                    "a,Marc, \r"));
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(lignes[j], QByteArray(42, '9') + '\r') << j;
    // The dice as they were, none aside, sounds and music on, round 1, Léa to throw.
    EXPECT_EQ(lignes[20], QByteArray("35261000001101115") + "1\r");

    // Started again: the same players, the same sheet, and the file saved again unchanged.
    Lance();
    w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const QImage reprise = Vue(w);
    EXPECT_EQ(reprise.copy(rangee), noms);
    for (int y = 13; y < 26; ++y)
        for (int xx = 82; xx < 109; ++xx)
            ASSERT_EQ(reprise.pixelColor(xx, y), QColor(Qt::white)) << xx << "," << y;
    QThread::msleep(600);
    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u);
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    ASSERT_EQ(Fin(), 0);
    EXPECT_EQ(Lit(Fichier()), ecrit);
}

// A person throws with the real pointer: five dice come to rest on the mat; two clicked go to
// their slots and stay there through the next throw; the quit button saves exactly that.
TEST_F(BoutEnBout, LeGobeletLanceCinqDesDeuxGardesRestentAuSecondLancer) {
    Ecrit(AliceSeule());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    const QImage planche(QStringLiteral(IVOLANE_IMAGES "/des.png"));
    ASSERT_EQ(planche.size(), QSize(43 * 45, 41));

    const QPoint gobelet(461 + 30, 305 + 16);
    Clique(Place(w).topLeft() + gobelet);
    const QImage premier = AuRepos(w);
    premier.save(dossier.filePath(QStringLiteral("premier.png")));
    const std::vector<DeVu> des = DesSurLeTapis(premier, planche);
    ASSERT_EQ(des.size(), 5u);
    EXPECT_EQ(FacesDesCases(premier, planche), (std::array<int, 5>{}));

    // Two dice kept: their faces go to the slots.
    std::vector<int> gardees;
    for (std::size_t k : {std::size_t{1}, std::size_t{3}}) {
        Clique(Place(w).topLeft() + QPoint(XDe(des[k].c) + 22, YDe(des[k].r) + 20));
        gardees.push_back(des[k].Face());
        QThread::msleep(400);
    }
    std::sort(gardees.begin(), gardees.end());
    const auto Gardees = [](const std::array<int, 5> &cases) {
        std::vector<int> v;
        for (int face : cases)
            if (face)
                v.push_back(face);
        std::sort(v.begin(), v.end());
        return v;
    };
    const QImage garde = AuRepos(w);
    EXPECT_EQ(DesSurLeTapis(garde, planche).size(), 3u);
    const std::array<int, 5> cases = FacesDesCases(garde, planche);
    EXPECT_EQ(Gardees(cases), gardees);

    Clique(Place(w).topLeft() + gobelet);
    const QImage second = AuRepos(w);
    second.save(dossier.filePath(QStringLiteral("second.png")));
    const std::vector<DeVu> relances = DesSurLeTapis(second, planche);
    EXPECT_EQ(relances.size(), 3u);
    EXPECT_EQ(FacesDesCases(second, planche), cases);

    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    const Window boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u);
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    ASSERT_EQ(Fin(), 0);

    // The file holds what the screen showed.
    const QList<QByteArray> lignes = Lit(Fichier()).split('\n');
    ASSERT_GE(lignes.size(), 21);
    const QByteArray fin = lignes[20].trimmed();
    ASSERT_GE(fin.size(), 17);
    EXPECT_EQ(fin[15], '3'); // the third throw is next
    const auto Case = [&lignes](int c, int r) { return lignes[9 + r].at(c) - '0'; };
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const int face = fin[n - 1] - '0';
        const bool cote = fin[4 + n] == '1';
        EXPECT_EQ(cote ? face : 0, cases[static_cast<std::size_t>(n - 1)]);
        // its block: at rest where the screen shows it, or kept for a die aside
        int ancres = 0;
        for (int c = 1; c <= 29; ++c)
            for (int r = 1; r <= 9; ++r)
                if (Case(c, r) == 9 && Case(c, r + 1) == n) {
                    ++ancres;
                    EXPECT_EQ(Case(c - 1, r), cote ? 7 : 6);
                    if (!cote) {
                        const auto vu =
                            std::find_if(relances.begin(), relances.end(),
                                         [c, r](const DeVu &d) { return d.c == c && d.r == r; });
                        ASSERT_NE(vu, relances.end()) << c << "," << r;
                        EXPECT_EQ(vu->Face(), face);
                        EXPECT_EQ(Case(c - 1, r + 1), 17 + vu->image / 6);
                    }
                }
        EXPECT_EQ(ancres, 1);
    }
}

// With no state file the demonstration plays by itself: the real pointer glides, the dice
// land on the mat and a score appears in YAM's column; the close box then ends the program.
TEST_F(BoutEnBout, LaDemonstrationLanceEtMarqueAvecLeVraiPointeur) {
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u) << "pas de fenêtre « Ivolane 2010 »";
    const QImage debut = Vue(w);
    ASSERT_FALSE(debut.isNull());
    const int desAuDebut = PixelsSurLeTapis(debut),
              chiffresAuDebut = ChiffresDeLaPremiereColonne(debut);
    bool lance = false, marque = false;
    std::set<std::pair<int, int>> pointeur;
    QElapsedTimer t;
    t.start();
    while (!(lance && marque) && t.elapsed() < 90000 && jeu.state() == QProcess::Running) {
        // A glide lasts a fraction of a second: the pointer is read ten times between two looks
        // at the window, or a turn scored at its first throw could show only its resting places.
        for (int k = 0; k < 10; ++k) {
            QThread::msleep(20);
            Window racine = 0, enfant = 0;
            int rx = 0, ry = 0, cx = 0, cy = 0;
            unsigned int masque = 0;
            XQueryPointer(x, DefaultRootWindow(x), &racine, &enfant, &rx, &ry, &cx, &cy, &masque);
            pointeur.insert({rx, ry});
        }
        const QImage v = Capture(Place(w));
        if (v.isNull())
            continue;
        lance = lance || PixelsSurLeTapis(v) > desAuDebut + 200;
        marque = marque || ChiffresDeLaPremiereColonne(v) > chiffresAuDebut + 10;
    }
    Capture(Place(w)).save(dossier.filePath(QStringLiteral("demonstration.png")));
    EXPECT_TRUE(lance) << "aucun dé sur le tapis";
    EXPECT_TRUE(marque) << "rien d'écrit dans la colonne de YAM";
    EXPECT_GT(pointeur.size(), 5u) << "le pointeur n'a pas glissé";

    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// The launcher cannot make the play folder (its path goes through a file): it says so in French
// on standard error and in the game's box, and the game does not start.
TEST_F(BoutEnBout, LeLanceurSansDossierDeJeuLeDitDansUneBoite) {
    ASSERT_TRUE(QFile(dossier.filePath(QStringLiteral("donnees"))).open(QIODevice::WriteOnly));
    const QString donnees = dossier.filePath(QStringLiteral("donnees/dessous"));
    NoteLesErreurs();
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceur(donnees));
    const Window boite = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(boite, 0u) << "pas de boîte d'erreur";
    EXPECT_NE(Place(boite).size(), QSize(528, 339));
    Capture(Place(boite)).save(dossier.filePath(QStringLiteral("boite.png")));
    FermeParLaCase(boite);
    EXPECT_EQ(Fin(), 1);
    EXPECT_EQ(Erreurs(), QStringLiteral("Ivolane : impossible de créer le dossier de jeu ") +
                             donnees +
                             QStringLiteral("/ivolane ; aucune partie ne peut y être lue ni "
                                            "enregistrée.\n"));
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("donnees"))).isFile());
}

// A play folder where nothing can be created and no saved game yet: the default file cannot
// be written, so the game says why and does not start; the folder stays empty.
TEST_F(BoutEnBout, UnDossierDeJeuFermeSansPartieLeDitEtNeDemarrePas) {
    const QString ferme = DossierFerme();
    NoteLesErreurs(true);
    ASSERT_NO_FATAL_FAILURE(Lance(ferme));
    const Window boite = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(boite, 0u) << "pas de boîte d'erreur";
    EXPECT_NE(Place(boite).size(), QSize(528, 339));
    FermeParLaCase(boite);
    EXPECT_EQ(Fin(), 1);
    EXPECT_TRUE(Erreurs().contains(QStringLiteral("Ivolane : impossible de créer ETAT.YAM dans ") +
                                   ferme +
                                   QStringLiteral(" (permission refusée) ; sans lui, aucune "
                                                  "partie ne peut être enregistrée.\n")))
        << Erreurs().toStdString();
    EXPECT_TRUE(QDir(ferme).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A damaged saved game: the game starts all the same and says so on standard error; the file
// is left as it was, its copy lies beside it, and closing the window writes nothing.
TEST_F(BoutEnBout, UnFichierAbimeDemarreEtEnGardeUneCopie) {
    QByteArray abime = PartieEnCours();
    abime.replace(500, 6, QByteArray("\x00\x01\xfe\xff\x1b\x7f", 6));
    Ecrit(abime);
    NoteLesErreurs();
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    ASSERT_FALSE(Vue(w).isNull());
    EXPECT_EQ(Lit(Fichier()), abime);
    EXPECT_EQ(Lit(dossier.filePath(QStringLiteral("ETAT.YAM.abime"))), abime);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
    EXPECT_TRUE(Erreurs().contains(QStringLiteral("Ivolane : ETAT.YAM dans ") + dossier.path() +
                                   QStringLiteral(" était abîmé ; la partie reprend avec ce qui "
                                                  "a pu en être lu, et le fichier d'origine est "
                                                  "copié dans ETAT.YAM.abime.\n")))
        << Erreurs().toStdString();
    EXPECT_EQ(Lit(Fichier()), abime);
}

// A play folder that refuses new files around a saved game the player may write: the game
// starts from it, and the quit button saves it in place, nothing else made in the folder.
TEST_F(BoutEnBout, UnDossierDeJeuFermeAvecSaPartieLaReprendEtLEnregistre) {
    const QString ferme = DossierFerme();
    const QString fichier = ferme + QStringLiteral("/ETAT.YAM");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PartieEnCours());
    }
    ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::Permissions(0x6666)));
    NoteLesErreurs(true);
    ASSERT_NO_FATAL_FAILURE(Lance(ferme));
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u) << Erreurs().toStdString();
    EXPECT_EQ(Place(w).size(), QSize(528, 339));
    Vue(w);
    Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
    const Window boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
    ASSERT_NE(boite, 0u) << "pas de boîte « Quitter Ivolane ? » : " << Erreurs().toStdString();
    Clique(Place(boite).topLeft() + QPoint(10 + 18, 8 + 18));
    EXPECT_EQ(Fin(), 0);
    // written by the game: the sheets and the roster as they were, the last line as the game
    // writes it (18 characters, where the hand-made file had 17)
    const QByteArray ecrit = Lit(fichier);
    EXPECT_EQ(ecrit.count("\r\n"), 21);
    EXPECT_EQ(ecrit.size(), PartieEnCours().size() + 1);
    EXPECT_TRUE(ecrit.startsWith(PartieEnCours().left(8 * 44 + 13)));
    EXPECT_EQ(QDir(ferme).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ETAT.YAM")});
}

// The play folder is there but closed to the player: the launcher names each default file it
// cannot copy, and the game, which cannot create its state file there, says why in its box.
TEST_F(BoutEnBout, LeLanceurDansUnDossierDeJeuFermeNommeCeQuIlNePeutCopier) {
    const QString donnees = DossierFerme(QStringLiteral("ivolane"));
    const QString jeuDossier = donnees + QStringLiteral("/ivolane");
    NoteLesErreurs(true);
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceur(donnees));
    const Window boite = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(boite, 0u) << "pas de boîte d'erreur : " << Erreurs().toStdString();
    FermeParLaCase(boite);
    EXPECT_EQ(Fin(), 1);
    const QString erreurs = Erreurs();
    for (const char *nom : {"ivolane.wav", "ivolane.mid"})
        EXPECT_TRUE(erreurs.contains(QStringLiteral("Ivolane : impossible de copier %1 dans %2 ; "
                                                    "le jeu démarre sans lui.\n")
                                         .arg(QLatin1String(nom), jeuDossier)))
            << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Ivolane : impossible de créer ETAT.YAM dans ") +
                                 jeuDossier + QStringLiteral(" (permission refusée)")))
        << erreurs.toStdString();
    EXPECT_TRUE(QDir(jeuDossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The disk fills while the launcher copies the default sounds: it names each, leaves no copy
// cut short (which it would never replace), and the game starts without them.
TEST_F(BoutEnBout, UnDisquePleinAuLancementNeLaissePasDeSonCoupe) {
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    const QString jeuDossier = donnees + QStringLiteral("/ivolane");
    const std::string erreurs = FichierErreurs().toStdString();
    jeu.setChildProcessModifier([erreurs] {
        const int fd = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0 || dup2(fd, 2) < 0)
            _exit(98);
        // room for the state file, not for the sounds
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{2000, 2000};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            _exit(99);
    });
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceur(donnees));
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u) << Erreurs().toStdString();
    EXPECT_EQ(Place(w).size(), QSize(528, 339));
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
    for (const char *nom : {"ivolane.wav", "ivolane.mid"}) {
        EXPECT_TRUE(Erreurs().contains(QStringLiteral("Ivolane : impossible de copier %1 dans %2 ; "
                                                      "le jeu démarre sans lui.\n")
                                           .arg(QLatin1String(nom), jeuDossier)))
            << Erreurs().toStdString();
        EXPECT_FALSE(QFileInfo::exists(jeuDossier + QLatin1Char('/') + QLatin1String(nom))) << nom;
    }
    EXPECT_TRUE(QFileInfo(jeuDossier + QStringLiteral("/ETAT.YAM")).isFile());
}

namespace {

// Everything a start could change in a folder: each entry's kind, size, times and bytes, and the
// folder's own times (an entry made and taken away again shows there).
std::string EmpreinteDossier(const QString &chemin) {
    const auto Temps = [](const struct stat &s) {
        return std::to_string(s.st_mode) + " " + std::to_string(s.st_size) + " " +
               std::to_string(s.st_mtim.tv_sec) + "." + std::to_string(s.st_mtim.tv_nsec) + " " +
               std::to_string(s.st_ctim.tv_sec) + "." + std::to_string(s.st_ctim.tv_nsec);
    };
    struct stat s {};
    if (::stat(chemin.toLocal8Bit().constData(), &s) != 0)
        return "absent";
    std::vector<std::string> lignes;
    for (const auto &f : std::filesystem::directory_iterator(chemin.toStdString())) {
        struct stat e {};
        ::lstat(f.path().c_str(), &e);
        std::string ligne = f.path().filename().string() + " " + Temps(e);
        if (S_ISREG(e.st_mode))
            ligne += " " + Lit(QString::fromStdString(f.path().string())).toStdString();
        lignes.push_back(ligne);
    }
    std::sort(lignes.begin(), lignes.end());
    std::string empreinte = "dossier " + Temps(s);
    for (const auto &l : lignes)
        empreinte += "\n" + l;
    return empreinte;
}

} // namespace

// A second start in the play folder of a running game: the running game's window comes in front
// of the window that covered it, and the second start says why it stops, ends with 0 and leaves
// the folder as it was. The lock goes with the first game, even killed outright: the next start
// plays.
TEST_F(BoutEnBout, UneSecondePartieDansLeDossierMontreLaPremiereEtNeToucheARien) {
    Ecrit(PartieEnCours());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    const auto TapisVisible = [&] {
        return Capture(Place(w)).pixelColor(400, 100) == QColor(0, 171, 0);
    };
    // another program's window over the whole screen
    const Window cache = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1024, 768, 0, 0,
                                             WhitePixel(x, DefaultScreen(x)));
    XMapRaised(x, cache);
    XSync(x, False);
    for (int essai = 0; essai < 100 && TapisVisible(); ++essai)
        QThread::msleep(50);
    ASSERT_FALSE(TapisVisible()) << "la fenêtre de l'essai ne couvre pas le jeu";
    const std::string avant = EmpreinteDossier(dossier.path());

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(LanceDans(second));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()), MessageDejaOuvert(dossier.path()));
    bool devant = false;
    for (int essai = 0; essai < 100 && !(devant = TapisVisible()); ++essai)
        QThread::msleep(50);
    EXPECT_TRUE(devant) << "la fenêtre du jeu ne passe pas devant";
    EXPECT_EQ(EmpreinteDossier(dossier.path()), avant);
    EXPECT_EQ(jeu.state(), QProcess::Running);

    jeu.kill(); // SIGKILL: nothing of the game runs at its end
    ASSERT_TRUE(jeu.waitForFinished(5000));
    XDestroyWindow(x, cache);
    XSync(x, False);
    ASSERT_TRUE(Disparait(QStringLiteral("Ivolane 2010")));
    Lance();
    const Window w2 = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w2, 0u) << "le verrou a survécu au jeu tué";
    EXPECT_EQ(Place(w2).size(), QSize(528, 339));
    FermeParLaCase(w2);
    EXPECT_EQ(Fin(), 0);
}

// Through the launcher, which copies the default files before starting the game: a second start
// copies nothing, not even a sound the player has taken away meanwhile.
TEST_F(BoutEnBout, UneSecondePartieParLeLanceurNeCopieRien) {
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    const QString jeuDossier = donnees + QStringLiteral("/ivolane");
    ASSERT_TRUE(QDir().mkpath(jeuDossier));
    {
        QFile f(jeuDossier + QStringLiteral("/ETAT.YAM"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PartieEnCours());
    }
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceur(donnees));
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    ASSERT_TRUE(QFile::remove(jeuDossier + QStringLiteral("/ivolane.wav")));
    const std::string avant = EmpreinteDossier(jeuDossier);

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceurDans(second, donnees));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()), MessageDejaOuvert(jeuDossier));
    EXPECT_EQ(EmpreinteDossier(jeuDossier), avant);
    EXPECT_EQ(jeu.state(), QProcess::Running);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// A play folder that refuses new files, around a saved game: no lock file can be made there, the
// folder itself holds the lock, and a second start finds the first all the same.
TEST_F(BoutEnBout, UneSecondePartieDansUnDossierFermeTrouveLaPremiere) {
    const QString ferme = DossierFerme();
    const QString fichier = ferme + QStringLiteral("/ETAT.YAM");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PartieEnCours());
    }
    ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::Permissions(0x6666)));
    const auto CommeUnJoueur = EnJoueurOrdinaire();
    jeu.setChildProcessModifier(CommeUnJoueur);
    ASSERT_NO_FATAL_FAILURE(Lance(ferme));
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    EXPECT_EQ(Place(w).size(), QSize(528, 339));

    QProcess second;
    second.setChildProcessModifier(CommeUnJoueur);
    ASSERT_NO_FATAL_FAILURE(LanceDans(second, ferme));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()), MessageDejaOuvert(ferme));
    EXPECT_EQ(QDir(ferme).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ETAT.YAM")});
    EXPECT_EQ(jeu.state(), QProcess::Running);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// Started from a terminal on a desktop that gave no private folder of the session, the
// demonstration trying its sounds (on a machine without a sound card, they fail): standard error
// holds the game's own French lines, each once, and nothing of the sound library's or Qt's. The
// launcher's private folder is the user's alone.
TEST_F(BoutEnBout, LeTerminalNeMontreQueLesLignesDuJeu) {
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    NoteLesErreurs();
    ASSERT_NO_FATAL_FAILURE(LanceLeLanceurDans(jeu, donnees, [&](QProcessEnvironment &env) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), dossier.path());
    }));
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    // the first throw, and its sound, come before the computer's pointer rests on the mat
    EXPECT_EQ(PointeurSurLeClient(w, QPoint(497, 241), 600), QPoint(497, 241));
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
    QStringList lignes = Erreurs().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &ligne : lignes)
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("Ivolane : "))) << ligne.toStdString();
    EXPECT_EQ(lignes.removeDuplicates(), 0) << Erreurs().toStdString();
    const auto prive = std::filesystem::path(dossier.path().toStdString()) /
                       ("ivolane-" + std::to_string(geteuid()));
    EXPECT_TRUE(std::filesystem::is_directory(prive));
    EXPECT_EQ(std::filesystem::status(prive).permissions(), std::filesystem::perms::owner_all);
}

// Without HOME the launcher asks the user database for the home folder, and plays there; when
// the database knows none either, it says why, in French and in its box, and ends with code 1.
TEST_F(BoutEnBout, LeLanceurSansHomeDemandeLaBaseDesUtilisateurs) {
    const QString outils = dossier.filePath(QStringLiteral("outils"));
    const QString maison = dossier.filePath(QStringLiteral("maison"));
    ASSERT_TRUE(QDir().mkpath(outils));
    const struct {
        const char *quoi;
        const char *getent; // the database's answer, as getent gives it
        int code;
    } cas[] = {
        {"un dossier personnel", "printf 'joueur:x:%s:0::%s:/bin/sh\\n' \"$2\" \"$MAISON\"", 0},
        {"aucun", "exit 2", 1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        {
            QFile f(outils + QStringLiteral("/getent"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("#!/bin/sh\n[ \"$1\" = passwd ] || exit 2\n") + c.getent + "\n");
        }
        ASSERT_TRUE(QFile::setPermissions(outils + QStringLiteral("/getent"),
                                          QFileDevice::Permissions(0x7555)));
        NoteLesErreurs();
        ASSERT_NO_FATAL_FAILURE(LanceLeLanceurDans(jeu, {}, [&](QProcessEnvironment &env) {
            env.remove(QStringLiteral("HOME"));
            env.remove(QStringLiteral("XDG_DATA_HOME"));
            env.insert(QStringLiteral("MAISON"), maison);
            env.insert(QStringLiteral("PATH"),
                       outils + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        }));
        const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(w, 0u) << Erreurs().toStdString();
        EXPECT_EQ(Place(w).size() == QSize(528, 339), c.code == 0);
        FermeParLaCase(w);
        EXPECT_EQ(Fin(), c.code);
        const QString jeuDossier = maison + QStringLiteral("/.local/share/ivolane");
        if (c.code == 0) {
            EXPECT_TRUE(QFileInfo(jeuDossier + QStringLiteral("/ETAT.YAM")).isFile());
            EXPECT_EQ(Erreurs(), QString()) << Erreurs().toStdString();
        } else {
            EXPECT_EQ(Erreurs(),
                      QStringLiteral("Ivolane : HOME n'est pas défini et la base des utilisateurs "
                                     "ne donne pas de dossier personnel pour l'utilisateur %1 ; "
                                     "aucun dossier de jeu ne peut être trouvé (définissez HOME "
                                     "ou XDG_DATA_HOME).\n")
                          .arg(geteuid()));
        }
        ASSERT_TRUE(Disparait(QStringLiteral("Ivolane 2010")));
    }
}

// The built program follows the desktop's language: its sheet's names in English under an
// English desktop, in French under one whose language it does not speak.
TEST_F(BoutEnBout, LaFeuilleSuitLaLangueDuBureau) {
    const struct {
        const char *language, *feuille, *autre;
    } cas[] = {
        {"en_US:fr", "score_g_en", "score_g"},
        {"de_DE", "score_g", "score_g_en"},
    };
    const QByteArray avant = qgetenv("LANGUAGE");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.language);
        qputenv("LANGUAGE", c.language);
        Lance();
        qputenv("LANGUAGE", avant);
        const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(w, 0u) << "pas de fenêtre « Ivolane 2010 »";
        QImage v = Vue(w);
        for (int essai = 0;
             essai < 100 && !MontreImage(v, {FeuilleX, FeuilleY}, QString::fromLatin1(c.feuille));
             ++essai) {
            QThread::msleep(50);
            v = Vue(w);
        }
        EXPECT_TRUE(MontreImage(v, {FeuilleX, FeuilleY}, QString::fromLatin1(c.feuille)));
        EXPECT_FALSE(MontreImage(v, {FeuilleX, FeuilleY}, QString::fromLatin1(c.autre)));
        FermeParLaCase(w);
        EXPECT_EQ(Fin(), 0);
    }
}
