// What the desktop sees of the game: the command's arguments, the window's class against the
// desktop entry, the window whole on a small screen at a scale of 2.
#include "BoutEnBout.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

struct Reponse {
    int code = -1;
    QString sortie, erreurs;
};

// The launcher run with these arguments, the build tree given the development scripts' way
// when `construction` is set.
Reponse Lanceur(const QString &lanceur, const QStringList &args, const QString &construction) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("IVOLANE_CONSTRUCTION"));
    if (!construction.isEmpty())
        env.insert(QStringLiteral("IVOLANE_CONSTRUCTION"), construction);
    // Nothing may start: no screen, an empty data folder.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/nonexistent/ivolane-essai"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), QStringList{lanceur} + args);
    Reponse r;
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

// The installed command answers as a desktop program does: a short usage and the version on
// standard output, anything else said to be wrong; the build tree of the development scripts
// comes through their own variable, never as an argument.
TEST(CommandeIvolane, RepondCommeUneCommandeDuBureau) {
    const QString version = QStringLiteral("Ivolane " IVOLANE_VERSION "\n");
    for (const auto &[lanceur, construction] :
         {std::pair{QStringLiteral(IVOLANE_LANCEUR_INSTALLE), QString()},
          std::pair{QStringLiteral(IVOLANE_LANCEUR), QStringLiteral(IVOLANE_CONSTRUCTION)}}) {
        SCOPED_TRACE(lanceur.toStdString());
        for (const char *aide : {"--help", "-h"}) {
            const Reponse r = Lanceur(lanceur, {QString::fromLatin1(aide)}, construction);
            EXPECT_EQ(r.code, 0) << aide;
            EXPECT_TRUE(r.sortie.startsWith(QStringLiteral("Utilisation : ivolane"))) << aide;
            EXPECT_EQ(r.erreurs, QString()) << aide;
        }
        for (const char *v : {"--version", "-V"}) {
            const Reponse r = Lanceur(lanceur, {QString::fromLatin1(v)}, construction);
            EXPECT_EQ(r.code, 0) << v;
            EXPECT_EQ(r.sortie, version) << v;
        }
        for (const QStringList &args :
             {QStringList{QStringLiteral("/tmp")}, QStringList{QStringLiteral("--aide")},
              QStringList{QStringLiteral("-h"), QStringLiteral("x")}}) {
            const Reponse r = Lanceur(lanceur, args, construction);
            EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
            EXPECT_EQ(r.sortie, QString());
            EXPECT_TRUE(r.erreurs.startsWith(QStringLiteral("Ivolane : ")))
                << r.erreurs.toStdString();
            EXPECT_TRUE(r.erreurs.contains(QStringLiteral("ivolane --help")))
                << r.erreurs.toStdString();
        }
    }
}

// The window's class is the one the desktop entry names: a dock or a task bar shows the game's
// icon and name for it.
TEST_F(BoutEnBout, LaClasseDeLaFenetreEstCelleDeSonEntreeDeBureau) {
    QFile entree(QStringLiteral(IVOLANE_ENTREE_BUREAU));
    ASSERT_TRUE(entree.open(QIODevice::ReadOnly));
    const QRegularExpression ligne(QStringLiteral("^StartupWMClass=(.*)$"),
                                   QRegularExpression::MultilineOption);
    const QString classe = ligne.match(QString::fromUtf8(entree.readAll())).captured(1);
    ASSERT_FALSE(classe.isEmpty()) << "l'entrée de bureau ne dit pas la classe de sa fenêtre";

    Lance();
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const auto r = Commande(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), QString::number(w), QStringLiteral("WM_CLASS")},
                            affichage);
    ASSERT_TRUE(r);
    // WM_CLASS(STRING) = "instance", "class"
    const QRegularExpression valeurs(QStringLiteral("= \"([^\"]*)\", \"([^\"]*)\""));
    const QRegularExpressionMatch m = valeurs.match(*r);
    ASSERT_TRUE(m.hasMatch()) << r->toStdString();
    EXPECT_EQ(m.captured(2), classe);
    EXPECT_EQ(m.captured(1), QStringLiteral("ivolane"));
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

namespace {

// A laptop's 1280 x 800 screen at a scale of 2: 640 x 400 units, too few for the window at its
// usual place (221, 146).
class PetitEcran : public BoutEnBout {
  protected:
    PetitEcran() { ecranVirtuel = QStringLiteral("1280x800x24"); }
};

} // namespace

TEST_F(PetitEcran, ALEchelle2LaFenetreTientEntiereSurLEcran) {
    // Alice against the record column, her first throw of round 1.
    Ecrit(QByteArray::fromStdString(
        EtatSurMesure().Engages("Alice, ").Fin("111110000000011151").Octets()));
    qputenv("QT_SCALE_FACTOR", "2");
    Lance();
    qunsetenv("QT_SCALE_FACTOR");
    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u);
    const QRect place = PlaceStable(w);
    ASSERT_EQ(place.size(), QSize(1056, 678));
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(place)) << place.x() << "," << place.y();
    if (qEnvironmentVariable("IVOLANE_ESSAI_BUREAU").isEmpty()) {
        // No frame: moved the least, to the screen's right and bottom edges.
        EXPECT_EQ(place.topLeft(), QPoint(224, 122));
    }
    // The cup, at the bottom right, answers a click: the throw starts.
    const QImage avant = Capture(place);
    Clique(place.topLeft() + QPoint(XGobelet + 18, YGobelet + 18) * 2);
    bool change = false;
    for (int essai = 0; essai < 100 && !(change = Capture(place) != avant); ++essai)
        QThread::msleep(50);
    EXPECT_TRUE(change) << "le gobelet ne répond pas";
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}
