// The game's own French words for the engine's messages, the one place they are written. Free of
// Qt, so that the lab says them too; the window says them through Qt's translation.
#pragma once

#include "Messages.h"
#include "Traduction.h"

#include <array>
#include <cstddef>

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
