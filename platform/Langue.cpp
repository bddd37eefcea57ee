// The game's language: its translation and Qt's, found where the game and Debian put them.
#include "Langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

QString langue = QStringLiteral("fr");
// The application owns them, and they go with it.
QPointer<QTranslator> traductionJeu, traductionQt;

// The installed folder beside the program (libexec/ivolane -> share/ivolane/translations),
// where a packager may add a language; then the ones built into the program.
QStringList DossiersDuJeu() {
    const QDir programme(QCoreApplication::applicationDirPath());
    return {programme.absoluteFilePath(QStringLiteral("../../share/ivolane/translations")),
            QStringLiteral(":/translations")};
}

void Retire(QPointer<QTranslator> &t) {
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Loaded and installed on the application; null when no folder holds it.
QTranslator *Installe(const QString &fichier, const QStringList &dossiers) {
    auto *t = new QTranslator(QCoreApplication::instance());
    for (const QString &dossier : dossiers)
        if (t->load(fichier, dossier)) {
            QCoreApplication::installTranslator(t);
            return t;
        }
    delete t;
    return nullptr;
}

} // namespace

QString InstalleLangue(const QStringList &langues) {
    Retire(traductionJeu);
    Retire(traductionQt);
    langue = QStringLiteral("fr");
    for (const QString &balise : langues) {
        // "en-GB", "en_GB" and "en" read as the same language; the game has no regional ones.
        const QString code =
            balise.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("fr"))
            break;
        // A language is two or three letters ("C", "POSIX" and the like are none).
        if (code.size() < 2 || code.size() > 3 ||
            !std::all_of(code.begin(), code.end(),
                         [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }))
            continue;
        traductionJeu = Installe(QStringLiteral("ivolane_") + code, DossiersDuJeu());
        if (traductionJeu) {
            langue = code;
            break;
        }
    }
    // Qt's own texts (a field's context menu, a box's buttons) in the same language.
    traductionQt = Installe(QStringLiteral("qtbase_") + langue,
                            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return langue;
}

QString InstalleLangueDuBureau() { return InstalleLangue(QLocale::system().uiLanguages()); }

QString LangueDuJeu() { return langue; }
