// The game's own French words for the engine's messages, the one place they are written. Free of
// Qt, so that the lab says them too; the window says them through Qt's translation.
#pragma once

#include "Messages.h"
#include "Traduction.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What a screen reader calls the windows' picture buttons, which show no words.
enum class TNomBouton : std::uint8_t { Oui, Non, OK, Fermer, Annuler, NouvellePartie, Valider };
inline constexpr std::array<const char *, 7> TextesNomsBoutons = {
    QT_TRANSLATE_NOOP("Boutons", "Oui"),     QT_TRANSLATE_NOOP("Boutons", "Non"),
    QT_TRANSLATE_NOOP("Boutons", "OK"),      QT_TRANSLATE_NOOP("Boutons", "Fermer"),
    QT_TRANSLATE_NOOP("Boutons", "Annuler"), QT_TRANSLATE_NOOP("Boutons", "Nouvelle partie"),
    QT_TRANSLATE_NOOP("Boutons", "Valider"),
};
static_assert(TextesNomsBoutons.size() == static_cast<std::size_t>(TNomBouton::Valider) + 1);
// And the parameters' name field of player %1.
inline constexpr const char *TexteChampJoueur = QT_TRANSLATE_NOOP("Boutons", "Joueur %1");

// In the order of TMessage.
inline constexpr std::array<const char *, 6> TextesMessages = {
    "",
    QT_TRANSLATE_NOOP("Messages", "Cliquez une combinaison du tableau !"),
    QT_TRANSLATE_NOOP("Messages", "Il n'y a aucun dé en jeux !"),
    QT_TRANSLATE_NOOP("Messages", "Vous gagnez un tour supplémentaire !"),
    QT_TRANSLATE_NOOP("Messages", "Cliquez sur une case vide !"),
    QT_TRANSLATE_NOOP("Messages", "Ouahou ! Excellent score !"),
};
static_assert(TextesMessages.size() == static_cast<std::size_t>(TMessage::Excellent) + 1);

// The French text; nullptr for TMessage::Aucun.
constexpr const char *TexteFrancais(TMessage m) {
    return m == TMessage::Aucun ? nullptr : TextesMessages.at(static_cast<std::size_t>(m));
}
