// The bench of the end-to-end cases: a virtual screen, the real program, and what its pictures
// show.
#pragma once

#include "EtatSurMesure.h"
#include "Glisse.h"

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
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

// A window point (frame and caption included, as the game aims) as a point of the client area,
// which the screenshots and the clicks go by.
inline QPoint Client(TPointFenetre p) { return {p.X - BordX, p.Y - BordY}; }
// The middle of a 36-pixel button of the bottom row, in the client area.
inline QPoint MilieuBouton(int x) { return {x + 18, YBoutons + 18}; }

// A game saved by a player: two humans, a few scores, dice on the mat.
inline QByteArray PartieEnCours() {
    return QByteArray::fromStdString(EtatSurMesure()
                                         .Feuille(1, "006012999999999999999999999999999999999999")
                                         .Feuille(2, "004999999999999999999999999999999999999999")
                                         .Engages("Alice,Bob, ")
                                         .Fin("35261000110301220")
                                         .Octets());
}

// Alice against the record column, her first throw of round 1, sounds and music off.
inline QByteArray AliceSeule() {
    return QByteArray::fromStdString(
        EtatSurMesure().Engages("Alice, ").Fin("111110000000011151").Octets());
}

// What a second start says on standard error when a game is open in `ou`.
inline QString MessageDejaOuvert(const QString &ou) {
    return QStringLiteral("Ivolane : le jeu est déjà ouvert dans ") + ou +
           QStringLiteral(" ; une seule partie à la fois par dossier.\n");
}

inline QByteArray Lit(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a short command to its end; its standard output, or nothing on failure.
inline std::optional<QString> Commande(const QString &programme, const QStringList &args,
                                       const QString &affichage, int delaiMs = 15000) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), affichage);
    p.setProcessEnvironment(env);
    p.start(programme, args);
    if (!p.waitForFinished(delaiMs)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The xdotool pattern of exactly that title. Only the operators of extended regular
// expressions are escaped: a backslash before another character may mean something else
// there (\' ends the text).
inline QString TitreExact(const QString &titre) {
    QString motif = QStringLiteral("^");
    for (const QChar c : titre) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
            motif += QLatin1Char('\\');
        motif += c;
    }
    return motif + QLatin1Char('$');
}

class BoutEnBout : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        xvfb.setProgram(QStringLiteral("Xvfb"));
        xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"), ecranVirtuel,
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        xvfb.start();
        ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb ne démarre pas";
        QByteArray numero;
        while (!numero.contains('\n') && xvfb.waitForReadyRead(10000))
            numero += xvfb.readAllStandardOutput();
        ASSERT_TRUE(numero.contains('\n')) << "Xvfb ne donne pas son écran";
        affichage = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
        x = XOpenDisplay(affichage.toLatin1().constData());
        ASSERT_NE(x, nullptr);
        ASSERT_NO_FATAL_FAILURE(AccentsAuClavier());
        if (qEnvironmentVariable("IVOLANE_ESSAI_BUREAU") == QLatin1String("openbox")) {
            ASSERT_NO_FATAL_FAILURE(LanceOpenbox());
        }
    }

    // The accented letters the cases type get keys of their own. Without one, xdotool lends a
    // spare key to the letter for an instant, and a program that reads the new keyboard map
    // after the key has gone back gets nothing: "Léa" would arrive as "La".
    void AccentsAuClavier() {
        int premier = 0, dernier = 0;
        XDisplayKeycodes(x, &premier, &dernier);
        int parTouche = 0;
        KeySym *table = XGetKeyboardMapping(x, static_cast<KeyCode>(premier), dernier - premier + 1,
                                            &parTouche);
        ASSERT_NE(table, nullptr);
        int libre = 0;
        for (int code = dernier; code >= premier && !libre; --code) {
            const KeySym *touche = table + (code - premier) * parTouche;
            if (std::all_of(touche, touche + parTouche, [](KeySym k) { return k == NoSymbol; }))
                libre = code;
        }
        XFree(table);
        ASSERT_NE(libre, 0) << "pas de touche libre";
        KeySym accents[] = {XK_eacute, XK_Eacute};
        XChangeKeyboardMapping(x, libre, 2, accents, 1);
        XSync(x, False);
    }

    // A real window manager, which frames each window only after the program has shown it.
    void LanceOpenbox() {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        env.insert(QStringLiteral("HOME"), dossier.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dossier.filePath(QStringLiteral(".cache")));
        gestionnaire.setProcessEnvironment(env);
        gestionnaire.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gestionnaire.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(gestionnaire.waitForStarted(10000)) << "openbox ne démarre pas";
        // It manages windows once it has put its check window on the root.
        const Atom verif = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        for (int essai = 0; essai < 200; ++essai) {
            Atom type = 0;
            int format = 0;
            unsigned long n = 0, reste = 0;
            unsigned char *valeur = nullptr;
            const bool trouve =
                XGetWindowProperty(x, DefaultRootWindow(x), verif, 0, 1, False, AnyPropertyType,
                                   &type, &format, &n, &reste, &valeur) == Success &&
                n == 1;
            if (valeur)
                XFree(valeur);
            if (trouve)
                return;
            ASSERT_EQ(gestionnaire.state(), QProcess::Running) << "openbox s'est arrêté";
            QThread::msleep(50);
        }
        FAIL() << "openbox ne gère pas l'écran";
    }

    void TearDown() override {
        if (jeu.state() != QProcess::NotRunning) {
            jeu.kill();
            jeu.waitForFinished(5000);
        }
        if (gestionnaire.state() != QProcess::NotRunning) {
            gestionnaire.terminate();
            if (!gestionnaire.waitForFinished(5000)) {
                gestionnaire.kill();
                gestionnaire.waitForFinished(5000);
            }
        }
        if (x)
            XCloseDisplay(x);
        xvfb.kill();
        xvfb.waitForFinished(5000);
        // a closed play folder opened again, so that the test's folder can go
        for (const char *ferme : {"jeu", "jeu/ivolane"})
            if (QFileInfo::exists(dossier.filePath(QLatin1String(ferme))))
                QFile::setPermissions(dossier.filePath(QLatin1String(ferme)),
                                      QFileDevice::Permissions(0x7700));
        if (HasFailure()) {
            dossier.setAutoRemove(false);
            std::fprintf(stderr, "Dossier de l'essai gardé : %s\n", qPrintable(dossier.path()));
        }
    }

    // The program in `ou` (the test's folder when empty).
    void Lance(const QString &ou = {}) {
        jeu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        LanceDans(jeu, ou);
    }

    // The program in `ou` as process `p`, whose channels are left as the caller set them.
    void LanceDans(QProcess &p, const QString &ou = {}) {
        const QString jeuDossier = ou.isEmpty() ? dossier.path() : ou;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), jeuDossier);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(jeuDossier);
        p.start(Atteignable(QStringLiteral(IVOLANE_PROGRAMME)), {});
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    // What the game runs as "nobody" must lie where "nobody" can reach it, and the build tree
    // may sit in a folder only its owner enters (a home folder, a mktemp -d): a copy under the
    // test's folder, opened to everyone, keeping its place below `racine` (the source or the
    // build tree). Run as its owner, the file itself.
    QString Atteignable(const QString &chemin,
                        const QString &racine = QStringLiteral(IVOLANE_CONSTRUCTION)) {
        if (!commePersonne)
            return chemin;
        const QString copie =
            dossier.filePath(QStringLiteral("pour-tous/")) + QDir(racine).relativeFilePath(chemin);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(copie).path()));
        if (!QFileInfo::exists(copie)) {
            EXPECT_TRUE(QFile::copy(chemin, copie)) << chemin.toStdString();
        }
        EXPECT_TRUE(QFile::setPermissions(copie, QFile::permissions(chemin) | QFile::ReadOther |
                                                     QFile::ReadGroup));
        // every folder from the test's down to it open to all
        for (QString d = QFileInfo(copie).path(); d.startsWith(dossier.path());
             d = QFileInfo(d).path())
            QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
        return copie;
    }
    bool commePersonne = false; // the game runs as "nobody"

    // What a process started as an ordinary player does first: when the suite runs as the
    // administrator, whom permissions do not stop, it becomes "nobody", and what it runs is
    // then copied where "nobody" can reach it (Atteignable).
    std::function<void()> EnJoueurOrdinaire() {
        commePersonne = geteuid() == 0;
        return [administrateur = commePersonne] {
            if (administrateur &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(99);
        };
    }

    // The visible window of that exact title, once it is mapped.
    Window Fenetre(const QString &titre) {
        const auto r =
            Commande(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--name"), TitreExact(titre)},
                     affichage);
        if (!r)
            return 0;
        return static_cast<Window>(r->split('\n', Qt::SkipEmptyParts).value(0).toULong());
    }

    // True once no window of that exact title is on screen (within a few seconds).
    bool Disparait(const QString &titre) {
        for (int essai = 0; essai < 100; ++essai) {
            if (!Commande(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), TitreExact(titre)},
                          affichage, 5000))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QRect Place(Window w) {
        XWindowAttributes a{};
        XGetWindowAttributes(x, w, &a);
        int rx = 0, ry = 0;
        Window enfant = 0;
        XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &rx, &ry, &enfant);
        return QRect(rx, ry, a.width, a.height);
    }

    // The screen as it is now, the part that `r` covers.
    QImage Capture(QRect r) {
        XImage *i =
            XGetImage(x, DefaultRootWindow(x), r.x(), r.y(), static_cast<unsigned>(r.width()),
                      static_cast<unsigned>(r.height()), AllPlanes, ZPixmap);
        if (!i)
            return {};
        QImage image(r.size(), QImage::Format_RGB32);
        for (int yy = 0; yy < r.height(); ++yy)
            for (int xx = 0; xx < r.width(); ++xx)
                image.setPixel(xx, yy, static_cast<QRgb>(XGetPixel(i, xx, yy)) | 0xff000000u);
        XDestroyImage(i);
        return image;
    }

    // The window's picture, once its mat is painted (the first frame may come late).
    QImage Vue(Window w) {
        QImage v;
        for (int essai = 0; essai < 100; ++essai) {
            v = Capture(Place(w));
            if (!v.isNull() && v.pixelColor(400, 100) == QColor(0, 171, 0) &&
                v.pixelColor(200, 302) == QColor(Qt::white))
                break;
            QThread::msleep(50);
        }
        v.save(dossier.filePath(QStringLiteral("ecran.png")));
        return v;
    }

    // The place of a window once the window manager has stopped moving it.
    QRect PlaceStable(Window w) {
        QRect avant = Place(w);
        for (int essai = 0; essai < 50; ++essai) {
            QThread::msleep(100);
            const QRect r = Place(w);
            if (r == avant)
                break;
            avant = r;
        }
        return avant;
    }

    // Types two names over the first two fields of the parameters dialog (its client corner
    // at `coin`). The keys go to the dialog once the desktop has given it the keyboard, or to
    // the window under the pointer where the keyboard follows the pointer: the pointer then
    // rests on the dialog's label, which takes no focus. The first name has the focus; the tab
    // key goes on to the next field. Keys alone, so that none can overtake a click.
    void TapeDeuxNoms(Window dialogue, QPoint coin, const QString &premier, const QString &second) {
        Clique(coin + QPoint(8 + 30, 10 + 7));
        ASSERT_TRUE(AuClavier(dialogue)) << "le dialogue n'a pas le clavier";
        // xdotool reads its text in the locale's characters.
        const auto Tape = [&](const QString &texte) {
            ASSERT_NO_FATAL_FAILURE(Touche("ctrl+a"));
            QProcess p;
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), affichage);
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                QStringLiteral("60"), texte});
            ASSERT_TRUE(p.waitForFinished(15000));
            ASSERT_EQ(p.exitCode(), 0);
        };
        ASSERT_NO_FATAL_FAILURE(Tape(premier));
        ASSERT_NO_FATAL_FAILURE(Touche("Tab"));
        ASSERT_NO_FATAL_FAILURE(Tape(second));
    }

    // True once the keys go to `w` (within a few seconds): the desktop has given it the
    // keyboard, or, with no window manager, the keyboard follows the pointer (the focus on
    // the root, where a window that had it and closed leaves it, sends the keys there too).
    bool AuClavier(Window w) {
        const auto Vers = [&] {
            Window focus = 0;
            int retour = 0;
            XGetInputFocus(x, &focus, &retour);
            return focus == w || focus == static_cast<Window>(PointerRoot) ||
                   focus == DefaultRootWindow(x);
        };
        for (int essai = 0; essai < 100 && !Vers(); ++essai)
            QThread::msleep(50);
        return Vers();
    }

    // One key or chord, as xdotool names it ("Tab", "ctrl+q"), to whatever has the keyboard.
    void Touche(const char *touche) {
        ASSERT_TRUE(Commande(QStringLiteral("xdotool"),
                             {QStringLiteral("key"), QString::fromLatin1(touche)}, affichage));
    }

    // The window's picture once it has stopped changing: the dice have landed, the drawing
    // after a press is done.
    QImage AuRepos(Window w) {
        QImage avant = Capture(Place(w));
        int pareilles = 0;
        for (int essai = 0; essai < 60 && pareilles < 3; ++essai) {
            QThread::msleep(250);
            const QImage v = Capture(Place(w));
            pareilles = v == avant ? pareilles + 1 : 0;
            avant = v;
        }
        return avant;
    }

    void Clique(QPoint ecran) {
        // xdotool's synchronous move waits for a move, which never comes when the pointer
        // is already there.
        Window racine = 0, enfant = 0;
        int rx = 0, ry = 0, cx = 0, cy = 0;
        unsigned int masque = 0;
        XQueryPointer(x, DefaultRootWindow(x), &racine, &enfant, &rx, &ry, &cx, &cy, &masque);
        if (QPoint(rx, ry) != ecran) {
            ASSERT_TRUE(Commande(QStringLiteral("xdotool"),
                                 {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                  QString::number(ecran.x()), QString::number(ecran.y())},
                                 affichage));
        }
        QThread::msleep(100);
        ASSERT_TRUE(Commande(QStringLiteral("xdotool"),
                             {QStringLiteral("click"), QStringLiteral("1")}, affichage));
    }

    // Where the pointer is, from the client area's corner of `w`, once it is at `attendu` or
    // after a few seconds (the window manager moves the window on its own time).
    QPoint PointeurSurLeClient(Window w, QPoint attendu, int essais = 60) {
        QPoint vu(-1, -1);
        for (int essai = 0; essai < essais; ++essai) {
            Window racine = 0, enfant = 0;
            int rx = 0, ry = 0, cx = 0, cy = 0;
            unsigned int masque = 0;
            XQueryPointer(x, DefaultRootWindow(x), &racine, &enfant, &rx, &ry, &cx, &cy, &masque);
            vu = QPoint(rx, ry) - Place(w).topLeft();
            if (vu == attendu)
                break;
            QThread::msleep(50);
        }
        return vu;
    }

    // What the desktop's close box sends.
    void FermeParLaCase(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, w, False, NoEventMask, &e);
        XFlush(x);
    }

    // Waits for the game to end; its exit code, or nothing when it does not end.
    std::optional<int> Fin(int delaiMs = 15000) {
        if (!jeu.waitForFinished(delaiMs))
            return std::nullopt;
        if (jeu.exitStatus() != QProcess::NormalExit)
            return -1;
        return jeu.exitCode();
    }

    void Ecrit(const QByteArray &contenu) {
        QFile f(Fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QString Fichier() const { return dossier.filePath(QStringLiteral("ETAT.YAM")); }

    // The game's standard error goes into a file the test reads (Erreurs()); with
    // `ordinaire`, the administrator runs it as the ordinary user "nobody", whom permissions
    // stop as they stop a player.
    void NoteLesErreurs(bool ordinaire = false) {
        const bool administrateur = ordinaire && geteuid() == 0;
        commePersonne = administrateur;
        const std::string erreurs = FichierErreurs().toStdString();
        jeu.setChildProcessModifier([administrateur, erreurs] {
            const int fd = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || dup2(fd, 2) < 0)
                _exit(98);
            if (administrateur &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(99);
        });
    }
    QString FichierErreurs() const { return dossier.filePath(QStringLiteral("erreurs.txt")); }
    QString Erreurs() const { return QString::fromUtf8(Lit(FichierErreurs())); }

    // The play folder closed to new files for whoever runs the game: 0555 for its owner, and
    // for the administrator, who runs the game as "nobody", 0755 (it is the administrator's).
    // With `dedans`, a folder of that name inside it, closed the same way.
    QString DossierFerme(const QString &dedans = {}) {
        const QString jeuDossier = dossier.filePath(QStringLiteral("jeu"));
        EXPECT_TRUE(QDir().mkdir(jeuDossier));
        // the path down to it must be open to "nobody"
        EXPECT_TRUE(QFile::setPermissions(dossier.path(), QFileDevice::Permissions(0x7755)));
        const auto perms =
            geteuid() == 0 ? QFileDevice::Permissions(0x7755) : QFileDevice::Permissions(0x5555);
        if (!dedans.isEmpty()) {
            EXPECT_TRUE(QDir().mkdir(jeuDossier + QLatin1Char('/') + dedans));
            EXPECT_TRUE(QFile::setPermissions(jeuDossier + QLatin1Char('/') + dedans, perms));
        }
        EXPECT_TRUE(QFile::setPermissions(jeuDossier, perms));
        return jeuDossier;
    }

    // The installed launcher's way in, from the build tree: it prepares the play folder
    // under `donnees` (XDG_DATA_HOME), then starts the game there.
    // As process `p`, with its environment changed by `retouche` last.
    void LanceLeLanceur(const QString &donnees) { LanceLeLanceurDans(jeu, donnees); }
    void LanceLeLanceurDans(QProcess &p, const QString &donnees,
                            const std::function<void(QProcessEnvironment &)> &retouche = {}) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), affichage);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
        if (retouche)
            retouche(env);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dossier.path());
        QString lanceur = QStringLiteral(IVOLANE_LANCEUR);
        QString construction = QStringLiteral(IVOLANE_CONSTRUCTION);
        if (commePersonne) {
            // The launcher finds the game beside it in a tree laid out as the sources and the
            // build: the same tree, with only what it runs and copies.
            const QString sources =
                QDir::cleanPath(QFileInfo(lanceur).absolutePath() + QStringLiteral("/.."));
            lanceur = Atteignable(lanceur, sources);
            for (const char *son : {"assets/sons/ivolane.wav", "assets/sons/ivolane.mid"})
                Atteignable(sources + QLatin1Char('/') + QLatin1String(son), sources);
            for (const char *programme :
                 {"ui/ivolane", "ui/ivolane-alerte", "tools/corvane/corvane.exe"})
                Atteignable(construction + QLatin1Char('/') + QLatin1String(programme));
            construction = dossier.filePath(QStringLiteral("pour-tous"));
        }
        // The development scripts' way to the build tree: the command's arguments stay the
        // player's.
        auto avecConstruction = p.processEnvironment();
        avecConstruction.insert(QStringLiteral("IVOLANE_CONSTRUCTION"), construction);
        p.setProcessEnvironment(avecConstruction);
        p.start(QStringLiteral("bash"), {lanceur});
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    // A saved game on screen, its file then removed, and the quit button pressed: the main
    // window and the box that asks before quitting.
    void JusquALaBoiteQuitter(Window &w, Window &boite) {
        Ecrit(PartieEnCours());
        Lance();
        w = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(w, 0u);
        Vue(w);
        // Gone from the disk: only the quit button can bring it back.
        ASSERT_TRUE(QFile::remove(Fichier()));
        Clique(Place(w).topLeft() + MilieuBouton(XQuitter));
        boite = Fenetre(QStringLiteral("Quitter Ivolane ?"));
        ASSERT_NE(boite, 0u) << "la boîte « Quitter Ivolane ? » ne vient pas";
    }

    QTemporaryDir dossier;
    // The virtual screen's size and depth; a case may ask a larger one before SetUp.
    QString ecranVirtuel = QStringLiteral("1024x768x24");
    QProcess xvfb;
    QProcess gestionnaire; // the window manager, when the cases run under one
    QProcess jeu;
    QString affichage;
    Display *x = nullptr;
};

// Where the opaque pixels of the picture (of its frame `cadre`, for a sprite sheet) are,
// the screen shows exactly them.
inline void AttendImage(const QImage &vue, QPoint coin, const QString &nom, QRect cadre = {}) {
    QImage dessin(QStringLiteral(IVOLANE_IMAGES "/%1.png").arg(nom));
    ASSERT_FALSE(dessin.isNull()) << nom.toStdString();
    if (cadre.isValid())
        dessin = dessin.copy(cadre);
    int differents = 0, compares = 0;
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x)
            if (qAlpha(dessin.pixel(x, y)) == 255) {
                ++compares;
                if ((vue.pixel(coin.x() + x, coin.y() + y) & 0xffffff) !=
                    (dessin.pixel(x, y) & 0xffffff))
                    ++differents;
            }
    EXPECT_GT(compares, 0) << nom.toStdString();
    EXPECT_EQ(differents, 0) << nom.toStdString();
}

// True when the screen shows the picture's opaque pixels exactly at `coin`.
inline bool MontreImage(const QImage &vue, QPoint coin, const QString &nom) {
    const QImage dessin(QStringLiteral(IVOLANE_IMAGES "/%1.png").arg(nom));
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x)
            if (qAlpha(dessin.pixel(x, y)) == 255 && (vue.pixel(coin.x() + x, coin.y() + y) &
                                                      0xffffff) != (dessin.pixel(x, y) & 0xffffff))
                return false;
    return !dessin.isNull();
}

// A die found on the mat's picture: its anchor cell and its picture in the dice's sheet.
struct DeVu {
    int c, r, image;
    int Face() const { return image % 6 + 1; }
};

// The frame of the dice's sheet (45 × 41 each, in one row) is at (x, y) of the view, exactly
// where the frame is opaque inside `dedans` (frame coordinates; the last slot's picture runs
// past the window's right edge).
inline bool Montre(const QImage &vue, int x, int y, const QImage &planche, int image,
                   QRect dedans = QRect(0, 0, 45, 41)) {
    for (int yy = dedans.top(); yy <= dedans.bottom(); ++yy)
        for (int xx = dedans.left(); xx <= dedans.right(); ++xx) {
            const QRgb p = planche.pixel(45 * image + xx, yy);
            if (qAlpha(p) == 255 && vue.valid(x + xx, y + yy) &&
                (vue.pixel(x + xx, y + yy) & 0xffffff) != (p & 0xffffff))
                return false;
        }
    return true;
}

// Every die lying at rest on the mat of a two-column game: flat or turned, at any anchor.
inline std::vector<DeVu> DesSurLeTapis(const QImage &vue, const QImage &planche) {
    std::vector<DeVu> des;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 14; ++c)
            for (int image = 0; image < 12; ++image)
                if (Montre(vue, XDe(c), YDe(r), planche, image))
                    des.push_back({c, r, image});
    return des;
}

// A slot's own square, (304 + 37 n, 262) to (339 + 37 n, 297), in its picture's frame: the
// pictures of two neighbouring slots overlap at their edges.
inline const QRect CarreDeCase(4, 3, 35, 35);

// The faces pictured flat in the five slots, 0 for an empty slot.
inline std::array<int, 5> FacesDesCases(const QImage &vue, const QImage &planche) {
    std::array<int, 5> faces{};
    for (int n = 1; n <= 5; ++n)
        for (int image = 0; image < 6; ++image)
            if (Montre(vue, XBac(n), YBac, planche, image, CarreDeCase))
                faces[static_cast<std::size_t>(n - 1)] = image + 1;
    return faces;
}
