// The words the game says to a player, from the engine's messages by name.
#pragma once

#include "Messages.h"

#include <QString>

// The message in the player's language; empty for TMessage::Aucun.
QString TexteMessage(TMessage m);
