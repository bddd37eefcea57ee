// The Debian package: what it holds and declares, and the game started from it in an empty home.
#include "BoutEnBout.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The package that `cpack -G DEB` made from the build tree (the fixture Paquet.Construit).
QString Paquet() {
    const QStringList debs = QDir(QStringLiteral(IVOLANE_PAQUETS))
                                 .entryList({QStringLiteral("ivolane_*.deb")}, QDir::Files);
    return debs.size() == 1 ? QStringLiteral(IVOLANE_PAQUETS "/") + debs[0] : QString();
}

// A command's standard output; the case fails when it does not end well.
QString Sortie(const QString &programme, const QStringList &args) {
    QProcess p;
    p.start(programme, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(programme) << " " << qPrintable(args.join(' ')) << " : "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PaquetDebian : public BoutEnBout {
  protected:
    void SetUp() override {
        BoutEnBout::SetUp();
        if (HasFatalFailure())
            return;
        deb = Paquet();
        ASSERT_FALSE(deb.isEmpty()) << "pas de paquet unique dans " IVOLANE_PAQUETS;
    }
    QString Champ(const char *nom) {
        return Sortie(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QLatin1String(nom)})
            .trimmed();
    }
    QString deb;
};

} // namespace

TEST_F(PaquetDebian, DitCeQuIlEstEtCeDontIlABesoin) {
    EXPECT_EQ(Champ("Package"), QStringLiteral("ivolane"));
    EXPECT_EQ(Champ("Section"), QStringLiteral("games"));
    EXPECT_EQ(Champ("Architecture"),
              Sortie(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).trimmed());
    // Computed from the programs: the C library and Qt's widgets at least.
    const QString depend = Champ("Depends");
    for (const char *bibliotheque : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        EXPECT_TRUE(depend.contains(QLatin1String(bibliotheque))) << qPrintable(depend);
    // Loaded at the first sound, or read by it: without them the game plays silent.
    for (const char *son : {"libsdl2", "fluidsynth"})
        EXPECT_FALSE(depend.contains(QLatin1String(son))) << qPrintable(depend);
    const QString recommande = Champ("Recommends");
    for (const char *paquet :
         {"libsdl2-2.0-0", "libfluidsynth3", "timgm6mb-soundfont", "qt6-translations-l10n"})
        EXPECT_TRUE(recommande.contains(QLatin1String(paquet))) << qPrintable(recommande);

    const QString contenu = Sortie(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    for (const char *fichier : {
             "./usr/games/ivolane",
             "./usr/libexec/ivolane/ivolane",
             "./usr/libexec/ivolane/ivolane-alerte",
             "./usr/libexec/ivolane/ivolane-rendu",
             "./usr/libexec/ivolane/corvane.exe",
             "./usr/share/ivolane/ivolane.wav",
             "./usr/share/ivolane/ivolane.mid",
             "./usr/share/applications/fr.corvane.Ivolane.desktop",
             "./usr/share/icons/hicolor/16x16/apps/fr.corvane.Ivolane.png",
             "./usr/share/icons/hicolor/256x256/apps/fr.corvane.Ivolane.png",
             "./usr/share/metainfo/fr.corvane.Ivolane.metainfo.xml",
             "./usr/share/man/man6/ivolane.6.gz",
             "./usr/share/man/fr/man6/ivolane.6.gz",
             "./usr/share/ivolane/translations/ivolane_en.qm",
             "./usr/share/doc/ivolane/copyright",
             "./usr/share/doc/ivolane/changelog.gz",
         })
        EXPECT_TRUE(contenu.contains(QLatin1String(fichier) + QLatin1Char('\n'))) << fichier;
}

// Unpacked into a scratch root, whose prefix is not /usr: the launcher (in games/, as Debian
// puts games) finds the game and its files beside itself, sets up the play folder of an empty home
// and opens the window.
TEST_F(PaquetDebian, LeJeuDuPaquetSOuvreDansUneMaisonVide) {
    const QString racine = dossier.filePath(QStringLiteral("racine"));
    const QString maison = dossier.filePath(QStringLiteral("maison"));
    ASSERT_TRUE(QDir().mkpath(maison));
    Sortie(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, racine});
    const QString lanceur = racine + QStringLiteral("/usr/games/ivolane");
    ASSERT_TRUE(QFileInfo(lanceur).isExecutable());

    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), affichage);
    for (const char *nom : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                            "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(nom));
    env.insert(QStringLiteral("HOME"), maison);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.path());
    jeu.setProcessEnvironment(env);
    jeu.setWorkingDirectory(maison);
    jeu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    jeu.start(lanceur, {});
    ASSERT_TRUE(jeu.waitForStarted(10000));

    const Window w = Fenetre(QStringLiteral("Ivolane 2010"));
    ASSERT_NE(w, 0u) << "pas de fenêtre « Ivolane 2010 »";
    const QImage vue = Vue(w);
    EXPECT_EQ(vue.pixelColor(400, 100), QColor(0, 171, 0)) << "le tapis n'est pas peint";
    const QString partie = maison + QStringLiteral("/.local/share/ivolane/");
    for (const char *fichier : {"ivolane.wav", "ivolane.mid", "corvane.exe"})
        EXPECT_EQ(Lit(partie + QLatin1String(fichier)),
                  Lit(racine +
                      (QLatin1String(fichier) == QLatin1String("corvane.exe")
                           ? QStringLiteral("/usr/libexec/ivolane/")
                           : QStringLiteral("/usr/share/ivolane/")) +
                      QLatin1String(fichier)))
            << fichier;
    FermeParLaCase(w);
    EXPECT_EQ(Fin(), 0);
}

namespace {

// The installed launcher speaks the desktop's language, chosen from the same variables as the
// game: a play folder it cannot create is said in English under an English desktop, in French
// under a French one or one whose language the game does not speak.
TEST_F(PaquetDebian, LeLanceurDuPaquetParleLaLangueDuBureau) {
    const QString racine = dossier.filePath(QStringLiteral("racine"));
    Sortie(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, racine});
    // A file where the play folder's parent should be: no folder can be made there.
    const QString fichier = dossier.filePath(QStringLiteral("fichier"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct {
        const char *language, *lang, *debut;
    } cas[] = {
        {"", "en_US.UTF-8", "Ivolane: cannot create the play folder"},
        {"en_GB:fr", "fr_FR.UTF-8", "Ivolane: cannot create the play folder"},
        {"", "fr_FR.UTF-8", "Ivolane : impossible de créer le dossier de jeu"},
        {"de_DE", "en_US.UTF-8", "Ivolane : impossible de créer le dossier de jeu"},
        {"", "C.UTF-8", "Ivolane : impossible de créer le dossier de jeu"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.language) + " " + c.lang);
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char *nom : {"DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(nom));
        if (*c.language)
            env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        env.insert(QStringLiteral("XDG_DATA_HOME"), fichier);
        QProcess lanceur;
        lanceur.setProcessEnvironment(env);
        lanceur.start(racine + QStringLiteral("/usr/games/ivolane"), {});
        ASSERT_TRUE(lanceur.waitForFinished(30000));
        EXPECT_EQ(lanceur.exitCode(), 1);
        const QString erreur = QString::fromUtf8(lanceur.readAllStandardError());
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.debut))) << erreur.toStdString();
    }
}

} // namespace
