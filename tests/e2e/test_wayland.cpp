// The real program on a Wayland desktop with no pointer at all: the computer plays with its own.
#include "Demonstration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A headless weston: nothing can move a pointer there, so the game's only way to play is
// the pointer it draws itself. `--debug` lets weston-screenshooter read the desktop.
class SurWayland : public ::testing::Test {
  protected:
    // Runs before each test. The assertions stop at the first failed step, and TearDown still runs
    // then, so whatever was started is stopped.
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("run")));
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("jeu")));
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("captures")));
        // The XDG base directory specification wants the runtime folder open to its owner alone.
        QFile::setPermissions(Chemin(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        // With DISPLAY gone, no program started with this environment can fall back on an X server
        // of the machine running the test.
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Chemin(QStringLiteral("run")));
        // Must match the name given to --socket below: clients look for that socket in
        // XDG_RUNTIME_DIR.
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wl-ivolane"));
        weston.setProcessEnvironment(env);
        weston.setStandardOutputFile(Chemin(QStringLiteral("weston.log")));
        weston.setStandardErrorFile(Chemin(QStringLiteral("weston.log")));
        weston.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"),
                      QStringLiteral("--use-pixman"), QStringLiteral("--socket=wl-ivolane"),
                      QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                      QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
        ASSERT_TRUE(weston.waitForStarted(10000)) << "weston ne démarre pas";
        // Ready once it answers a screenshot.
        for (int essai = 0; essai < 200 && Ecran().isNull(); ++essai) {
            // A weston that has exited ends the wait at once instead of using up the 200 tries.
            ASSERT_EQ(weston.state(), QProcess::Running) << "weston s'est arrêté";
            QThread::msleep(50);
        }
        ASSERT_FALSE(Ecran().isNull()) << "weston ne donne pas d'image de son écran";
    }

    void TearDown() override {
        // The game goes first, while its compositor is still there. Each process gets five seconds
        // to end by itself before it is killed.
        for (QProcess *p : {&jeu, &weston})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(5000);
                }
            }
        // After a failure the folder stays on disk with the logs and pictures.
        if (HasFailure()) {
            dossier.setAutoRemove(false);
            std::fprintf(stderr, "Dossier de l'essai gardé : %s\n", qPrintable(dossier.path()));
        }
    }

    QString Chemin(const QString &nom) const { return dossier.filePath(nom); }

    // The whole desktop as weston draws it, or nothing.
    QImage Ecran() {
        QDir captures(Chemin(QStringLiteral("captures")));
        QProcess p;
        p.setProcessEnvironment(env);
        // The capture is written to the working directory under a name not chosen here, so this
        // folder holds nothing else and whatever file appears is taken.
        p.setWorkingDirectory(captures.path());
        p.start(QStringLiteral("weston-screenshooter"), {});
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished();
        }
        QImage image;
        // Every file is removed, read or not, so that the next call cannot return an old picture.
        for (const QString &f : captures.entryList(QDir::Files)) {
            if (image.isNull())
                image.load(captures.filePath(f));
            captures.remove(f);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The game's client area on the desktop: the compositor places the window where it likes,
    // so it is found from its own pixels (the mat's dark green corner, its green, the sheet's
    // red frame).
    std::optional<QImage> Fenetre() {
        const QImage e = Ecran();
        const QColor coin(0, 128, 0), vert(0, 171, 0), rouge(200, 28, 36);
        // Only places where the whole 528 by 338 area fits are tried: on a 1024 by 768 desktop, x
        // goes up to 496 and y up to 430. A null picture has height 0, so the loop never runs and
        // the result is empty.
        for (int y = 0; y + 338 <= e.height(); ++y)
            for (int x = 0; x + 528 <= e.width(); ++x)
                if (e.pixelColor(x, y) == coin && e.pixelColor(x + 1, y + 1) == vert &&
                    e.pixelColor(x + 400, y + 100) == vert &&
                    e.pixelColor(x + 10, y + 100) == rouge)
                    return e.copy(x, y, 528, 338);
        // Overwritten at each miss, so it shows the last desktop where the game was not found.
        if (!e.isNull())
            e.save(Chemin(QStringLiteral("bureau.png")));
        return std::nullopt;
    }

    // Declared first, hence destroyed last, after the processes that use it.
    QTemporaryDir dossier;
    QProcessEnvironment env;
    QProcess weston;
    QProcess jeu;
};

TEST_F(SurWayland, LaDemonstrationLanceEtMarqueAvecSonProprePointeur) {
    auto envJeu = env;
    envJeu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    jeu.setProcessEnvironment(envJeu);
    jeu.setWorkingDirectory(Chemin(QStringLiteral("jeu")));
    jeu.setStandardOutputFile(Chemin(QStringLiteral("jeu.log")));
    jeu.setStandardErrorFile(Chemin(QStringLiteral("jeu.log")));
    jeu.start(QStringLiteral(IVOLANE_PROGRAMME), {});
    ASSERT_TRUE(jeu.waitForStarted(10000));

    std::optional<QImage> debut;
    QElapsedTimer t;
    t.start();
    // No pause is needed here, since each try already waits for a screenshot. The timer is not
    // restarted afterwards: the 120 seconds below include this search.
    while (!debut && t.elapsed() < 30000 && jeu.state() == QProcess::Running)
        debut = Fenetre();
    ASSERT_TRUE(debut) << "pas de fenêtre du jeu sur le bureau";
    debut->save(Chemin(QStringLiteral("debut.png")));

    // Counts taken at the start serve as a baseline, so what is already drawn proves nothing: with
    // 200 pixels at first, the throw is seen from 1201.
    const int desAuDebut = PixelsSurLeTapis(*debut),
              chiffresAuDebut = ChiffresDeLaPremiereColonne(*debut);
    bool lance = false, marque = false;
    QImage derniere = *debut;
    while (!(lance && marque) && t.elapsed() < 120000 && jeu.state() == QProcess::Running) {
        QThread::msleep(300);
        const auto v = Fenetre();
        // A picture without the window is skipped, and the last good one is kept.
        if (!v)
            continue;
        derniere = *v;
        // Once seen, a throw stays seen, so the dice and the score need not appear in the same
        // picture.
        lance = lance || PixelsSurLeTapis(*v) > desAuDebut + 1000;
        marque = marque || ChiffresDeLaPremiereColonne(*v) > chiffresAuDebut + 10;
    }
    derniere.save(Chemin(QStringLiteral("demonstration.png")));
    // The loop also ends on a stopped game or on time running out; these three checks tell which.
    EXPECT_EQ(jeu.state(), QProcess::Running) << "le jeu s'est arrêté";
    EXPECT_TRUE(lance) << "aucun dé sur le tapis";
    EXPECT_TRUE(marque) << "rien d'écrit dans la colonne de YAM";
}

} // namespace
