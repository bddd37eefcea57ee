// The French texts of the sound problems.
#include "PannesSon.h"

namespace {

// The Debian packages that bring what is missing.
constexpr const char *PaquetBanque = "timgm6mb-soundfont";
constexpr const char *PaquetMixer = "libsdl2-mixer-2.0-0";

} // namespace

std::string LignePanneSon(TPanneSon panne, const std::string &fichier, const std::string &dossier) {
    switch (panne) {
    case TPanneSon::Aucune:
        break;
    case TPanneSon::FichierAbsent:
        return "Ivolane : " + fichier + " est introuvable dans " + dossier +
               " ; ce son reste muet.";
    case TPanneSon::FichierRefuse:
        return "Ivolane : " + fichier + " dans " + dossier +
               " est abîmé ou d'un format inconnu ; ce son reste muet.";
    case TPanneSon::SansSortie:
        return "Ivolane : aucune sortie audio ne s'ouvre (pas de carte son, ou elle est "
               "occupée) ; le jeu reste muet.";
    case TPanneSon::SansBanque:
        return "Ivolane : aucune banque General MIDI pour jouer " + fichier +
               " ; installez le paquet " + PaquetBanque + ".";
    case TPanneSon::SansBibliotheque:
        return std::string("Ivolane : SDL2_mixer est introuvable ; installez le paquet ") +
               PaquetMixer + " pour entendre le jeu.";
    }
    return {};
}

std::string TextePanneSon(TPanneSon panne, const std::string &fichier) {
    switch (panne) {
    case TPanneSon::Aucune:
        break;
    case TPanneSon::FichierAbsent:
        return fichier + " introuvable";
    case TPanneSon::FichierRefuse:
        return fichier + " illisible";
    case TPanneSon::SansSortie:
        return "Aucune sortie audio";
    case TPanneSon::SansBanque:
        return std::string("Musique muette : installez ") + PaquetBanque;
    case TPanneSon::SansBibliotheque:
        return std::string("Jeu muet : installez ") + PaquetMixer;
    }
    return {};
}
