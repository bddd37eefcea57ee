// What the game has to tell a player, by name: the window says it in the player's language.
#pragma once

#include <cstdint>

enum class TMessage : std::uint8_t {
    Aucun,
    Combinaison, // three throws made: the press was on the cup, the mat or the tray
    AucunDe,     // a throw finds every die set aside
    TourEnPlus,  // a second YAM: the same player throws again
    CaseVide,    // the row is filled already, or a YAM earns nothing more
    Excellent,   // the hall of fame's congratulations
};
