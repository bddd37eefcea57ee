// The game's language: its translation and Qt's, found where the game and Debian put them.
#include "Langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

QString langue = QStringLiteral("fr");
std::unique_ptr<QTranslator> traductionJeu, traductionQt;

// The installed folder beside the program (libexec/ivolane -> share/ivolane/translations),
// where a packager may add a language; then the ones built into the program.
QStringList DossiersDuJeu() {
    const QDir programme(QCoreApplication::applicationDirPath());
    return {programme.absoluteFilePath(QStringLiteral("../../share/ivolane/translations")),
            QStringLiteral(":/translations")};
}

void Retire(std::unique_ptr<QTranslator> &t) {
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}

std::unique_ptr<QTranslator> Charge(const QString &fichier, const QStringList &dossiers) {
    auto t = std::make_unique<QTranslator>();
    for (const QString &dossier : dossiers)
        if (t->load(fichier, dossier))
            return t;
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
        if (code.isEmpty() || code == QLatin1String("c"))
            continue;
        if (auto t = Charge(QStringLiteral("ivolane_") + code, DossiersDuJeu())) {
            traductionJeu = std::move(t);
            QCoreApplication::installTranslator(traductionJeu.get());
            langue = code;
            break;
        }
    }
    // Qt's own texts (a field's context menu, a box's buttons) in the same language.
    traductionQt = Charge(QStringLiteral("qtbase_") + langue,
                          {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    if (traductionQt)
        QCoreApplication::installTranslator(traductionQt.get());
    return langue;
}

QString InstalleLangueDuBureau() { return InstalleLangue(QLocale::system().uiLanguages()); }

QString LangueDuJeu() { return langue; }
