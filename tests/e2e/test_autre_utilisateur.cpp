// Another user of the same machine: the second start's call, the lock of the play folder. These
// cases become another user, which only the administrator may do (the test command runs as root
// in CI); run as anyone else, they are skipped.
#include "BoutEnBout.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A user id no account has: as good as any other user.
constexpr uid_t AutreUtilisateur = 12345;

// Runs `geste` in a child process that has become AutreUtilisateur (setpriv --reuid --regid
// --clear-groups does the same); its result is the child's exit code. The test's process has
// threads: the child makes system calls only. It dies with the test.
template <class Geste> pid_t EnAutreUtilisateur(Geste geste) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::setgroups(0, nullptr) != 0 ||
            ::setresgid(AutreUtilisateur, AutreUtilisateur, AutreUtilisateur) != 0 ||
            ::setresuid(AutreUtilisateur, AutreUtilisateur, AutreUtilisateur) != 0)
            ::_exit(99);
        ::_exit(geste());
    }
    return pid;
}

int CodeDe(pid_t pid) {
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid)
        return -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// The address a second start calls for the play folder `dossier` of this user: anyone can work
// it out from the folder's identity, as these cases do.
struct Adresse {
    sockaddr_un a{};
    socklen_t longueur = 0;
    explicit Adresse(const QString &dossier) {
        struct stat s {};
        ::stat(dossier.toLocal8Bit().constData(), &s);
        const QByteArray nom = QStringLiteral("ivolane-%1-%2-%3")
                                   .arg(::getuid())
                                   .arg(static_cast<qulonglong>(s.st_dev), 0, 16)
                                   .arg(static_cast<qulonglong>(s.st_ino), 0, 16)
                                   .toUtf8();
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path + 1, nom.constData(), static_cast<std::size_t>(nom.size()));
        longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                          static_cast<std::size_t>(nom.size()));
    }
    const sockaddr *Pointeur() const { return reinterpret_cast<const sockaddr *>(&a); }
};

class AutreUtilisateur_ : public BoutEnBout {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "seul l'administrateur peut agir en un autre utilisateur";
        BoutEnBout::SetUp();
    }
    // True while the game's mat shows at its place on the screen.
    bool TapisVisible(Window w) {
        return Capture(Place(w)).pixelColor(400, 100) == QColor(0, 171, 0);
    }
    // Another program's window over the whole screen, once it hides the game.
    Window CacheLeJeu(Window w) {
        const Window cache = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1024, 768, 0, 0,
                                                 WhitePixel(x, DefaultScreen(x)));
        XMapRaised(x, cache);
        XSync(x, False);
        for (int essai = 0; essai < 100 && TapisVisible(w); ++essai)
            QThread::msleep(50);
        EXPECT_FALSE(TapisVisible(w)) << "la fenêtre de l'essai ne couvre pas le jeu";
        return cache;
    }
};

} // namespace

// Another user holds the call's address before the game starts: the game plays all the same, and
// its owner's second start neither trusts nor waits for the other user's program; the lock still
// keeps a second game out, and the second start says both in French.
TEST_F(AutreUtilisateur_, UneAdressePriseParUnAutreNEmpechePasDeJouer) {
    const Adresse adresse(dossier.path());
    int pret[2];
    ASSERT_EQ(::pipe(pret), 0);
    const pid_t squatteur = EnAutreUtilisateur([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, adresse.Pointeur(), adresse.longueur) != 0 ||
            ::listen(fd, 64) != 0)
            return 1;
        if (::write(pret[1], "o", 1) != 1)
            return 1;
        // Takes each call and keeps it open: a caller who waits for an answer waits in vain.
        for (;;)
            ::accept(fd, nullptr, nullptr);
    });
    ASSERT_GT(squatteur, 0);
    ::close(pret[1]);
    char c = 0;
    ASSERT_EQ(::read(pret[0], &c, 1), 1) << "l'autre utilisateur n'a pas pris l'adresse";
    ::close(pret[0]);

    Ecrit(PartieEnCours());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(LanceDans(second));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()),
              MessageDejaOuvert(dossier.path()) +
                  QStringLiteral("Ivolane : l'adresse d'appel du jeu ouvert est prise par un "
                                 "programme d'un autre utilisateur ; sa fenêtre n'a pas pu être "
                                 "mise au premier plan.\n"));
    EXPECT_EQ(jeu.state(), QProcess::Running);
    ::kill(squatteur, SIGKILL);
    CodeDe(squatteur);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// Another user calls the game, once and then by thousands from four processes: none of it brings
// the window forward, the window keeps answering (its owner's second start is heard in the
// middle of the flood, its close box ends it), and each call is closed.
TEST_F(AutreUtilisateur_, LesAppelsDUnAutreNeMontrentRienEtNeFigentPasLeJeu) {
    Ecrit(PartieEnCours());
    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    Vue(w);
    const Window cache = CacheLeJeu(w);
    const Adresse adresse(dossier.path());

    // One call, which the game closes without a word.
    const pid_t seul = EnAutreUtilisateur([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, adresse.Pointeur(), adresse.longueur) != 0)
            return 1;
        char octet = 0;
        return ::read(fd, &octet, 1) == 0 ? 0 : 2;
    });
    EXPECT_EQ(CodeDe(seul), 0) << "l'appel n'a pas été fermé par le jeu";

    // Four callers for three seconds, each call opened and closed as fast as they can.
    std::vector<pid_t> appelants;
    for (int k = 0; k < 4; ++k)
        appelants.push_back(EnAutreUtilisateur([&] {
            timespec debut{}, maintenant{};
            ::clock_gettime(CLOCK_MONOTONIC, &debut);
            do {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                if (fd < 0)
                    return 1;
                ::connect(fd, adresse.Pointeur(), adresse.longueur);
                ::close(fd);
                ::clock_gettime(CLOCK_MONOTONIC, &maintenant);
            } while (maintenant.tv_sec - debut.tv_sec < 3);
            return 0;
        }));
    QThread::msleep(1000);
    EXPECT_FALSE(TapisVisible(w)) << "un appel d'un autre utilisateur a montré le jeu";

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(LanceDans(second));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardError()), MessageDejaOuvert(dossier.path()));
    bool devant = false;
    for (int essai = 0; essai < 100 && !(devant = TapisVisible(w)); ++essai)
        QThread::msleep(50);
    EXPECT_TRUE(devant) << "l'appel de son propre utilisateur ne montre pas le jeu";
    for (const pid_t p : appelants)
        EXPECT_EQ(CodeDe(p), 0);

    XDestroyWindow(x, cache);
    XSync(x, False);
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

// The lock file is its owner's alone, and so is a play folder the launcher makes; a folder that
// was there keeps its mode, and an older lock file open to all is closed to others. Another user
// then cannot even open the lock, let alone hold it and keep the owner's game from starting.
TEST_F(AutreUtilisateur_, UnAutreNePeutPasTenirLeVerrou) {
    // The test's folder may be crossed by anyone, as many home folders may.
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFileDevice::Permissions(0x7755)));
    struct Cas {
        const char *nom;
        bool dossierExiste, ancienVerrou;
        mode_t modeDossier;
    };
    const Cas cas[] = {
        {"dossier fait par le lanceur", false, false, 0700},
        {"dossier ouvert à tous qui existait", true, false, 0755},
        {"ancien verrou ouvert à tous", true, true, 0755},
    };
    int n = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString donnees = dossier.filePath(QStringLiteral("donnees%1").arg(++n));
        const QString jeuDossier = donnees + QStringLiteral("/ivolane");
        const QString verrou = jeuDossier + QStringLiteral("/.ivolane.verrou");
        ASSERT_TRUE(QDir().mkpath(c.dossierExiste ? jeuDossier : donnees));
        for (const QString &d : {donnees, jeuDossier}) {
            if (QFileInfo::exists(d)) {
                ASSERT_TRUE(QFile::setPermissions(d, QFileDevice::Permissions(0x7755)));
            }
        }
        if (c.ancienVerrou) {
            QFile f(verrou);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.close();
            ASSERT_TRUE(QFile::setPermissions(verrou, QFileDevice::Permissions(0x6644)));
        }
        ASSERT_NO_FATAL_FAILURE(LanceLeLanceur(donnees));
        const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
        ASSERT_NE(w, 0u);
        struct stat s {};
        ASSERT_EQ(::stat(jeuDossier.toLocal8Bit().constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, c.modeDossier);
        ASSERT_EQ(::stat(verrou.toLocal8Bit().constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0600u);

        const QByteArray chemin = verrou.toLocal8Bit();
        const pid_t autre = EnAutreUtilisateur([&] {
            const int fd = ::open(chemin.constData(), O_RDONLY | O_NOCTTY);
            if (fd < 0)
                return errno == EACCES ? 0 : 1;
            return ::flock(fd, LOCK_SH | LOCK_NB) == 0 ? 3 : 2;
        });
        EXPECT_EQ(CodeDe(autre), 0) << "l'autre utilisateur a pu ouvrir le verrou";
        FermeParLaCase(w);
        EXPECT_EQ(Fin(), 0);
    }
}
