// The texts of the sound problems, in the game's language.
#include "PannesSon.h"

#include <QCoreApplication>

namespace {

// The Debian packages that bring what is missing.
constexpr const char *PaquetBanque = "timgm6mb-soundfont";
constexpr const char *PaquetSdl = "libsdl2-2.0-0";
constexpr const char *PaquetFluidSynth = "libfluidsynth3";

// The file, the folder and the package go in as they are, whatever they hold.
std::string Traduit(const char *texte, const std::string &a = {}, const std::string &b = {}) {
    // The context given here must be the one in each QT_TRANSLATE_NOOP below, or the lookup finds
    // nothing and the French source text comes back unchanged.
    QString t = QCoreApplication::translate("PannesSon", texte);
    // %2 is looked for first, since a text that has it has %1 too. Both go in with one arg call:
    // with .arg(a).arg(b), a file named "a%2.wav" would have its own %2 replaced by the second
    // value. A text with no marker skips arg, which would warn of a missing argument.
    if (t.contains(QLatin1String("%2")))
        t = t.arg(QString::fromStdString(a), QString::fromStdString(b));
    else if (t.contains(QLatin1String("%1")))
        t = t.arg(QString::fromStdString(a));
    return t.toStdString();
}

} // namespace

// Tbruitage::Note keeps the lines already said and compares them whole, so what goes into a line
// decides how often it is printed: a missing file is told once for each file and folder, a missing
// output once whatever the file.
std::string LignePanneSon(TPanneSon panne, const std::string &fichier, const std::string &dossier) {
    switch (panne) {
    case TPanneSon::Aucune:
        break;
    case TPanneSon::FichierAbsent:
        return Traduit(
            QT_TRANSLATE_NOOP("PannesSon",
                              "Ivolane : %1 est introuvable dans %2 ; ce son reste muet."),
            fichier, dossier);
    case TPanneSon::FichierRefuse:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Ivolane : %1 dans %2 est abîmé ou d'un "
                                                      "format inconnu ; ce son reste muet."),
                       fichier, dossier);
    case TPanneSon::SansSortie:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon",
                                         "Ivolane : aucune sortie audio ne s'ouvre (pas de carte "
                                         "son, ou elle est occupée) ; le jeu reste muet."));
    case TPanneSon::SansBanque:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Ivolane : aucune banque General MIDI pour "
                                                      "jouer %1 ; installez le paquet %2."),
                       fichier, PaquetBanque);
    case TPanneSon::SansBibliotheque:
        // Here %1 is the package, not the sound's file: without SDL2 the whole game is silent, so
        // no file is named.
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Ivolane : SDL2 est introuvable ; "
                                                      "installez le paquet %1 pour entendre le "
                                                      "jeu."),
                       PaquetSdl);
    case TPanneSon::SansSynthese:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Ivolane : FluidSynth est introuvable pour "
                                                      "jouer %1 ; installez le paquet %2."),
                       fichier, PaquetFluidSynth);
    }
    return {};
}

// ProblemeSon calls this with an empty file name for the output's problems, so the texts of
// SansSortie and SansBibliotheque must not use `fichier`.
std::string TextePanneSon(TPanneSon panne, const std::string &fichier) {
    switch (panne) {
    case TPanneSon::Aucune:
        break;
    case TPanneSon::FichierAbsent:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "%1 introuvable"), fichier);
    case TPanneSon::FichierRefuse:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "%1 illisible"), fichier);
    case TPanneSon::SansSortie:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Aucune sortie audio"));
    case TPanneSon::SansBanque:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Musique muette : installez %1"),
                       PaquetBanque);
    case TPanneSon::SansBibliotheque:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Jeu muet : installez %1"), PaquetSdl);
    // The same sentence as for SansBanque, so one translation serves both; only the package
    // differs.
    case TPanneSon::SansSynthese:
        return Traduit(QT_TRANSLATE_NOOP("PannesSon", "Musique muette : installez %1"),
                       PaquetFluidSynth);
    }
    // ProblemeSon relies on this empty text to leave out the line break between effect and music.
    return {};
}
