// The words the game says to a player, from the engine's messages by name.
#pragma once

#include "Messages.h"

#include <QString>

#include <cstdint>

enum class TNomBouton : std::uint8_t; // TextesJeu.h

// The message in the player's language; empty for TMessage::Aucun.
QString TexteMessage(TMessage m);

// The button's name in the player's language, and the name field's of player n.
QString NomBouton(TNomBouton b);
QString NomChampJoueur(int n);

// The rules' sentences that carry a folder or a reason (Traduction.h) go through Qt's
// translation from now on.
void TraduitLesPhrasesDuJeu();
