// The game's sentences that carry a folder or a reason, in the player's language.
#pragma once

#include <initializer_list>
#include <string>

// lupdate finds the texts to translate by this marker; outside Qt it leaves the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(contexte, texte) texte
#endif

// The window puts Qt's translation in place; without one (the lab, the logic tests) the texts
// stay the game's French.
using TTraduction = std::string (*)(const char *contexte, const char *texte);
void ChoisirTraduction(TTraduction traduction);
std::string Traduit(const char *contexte, const char *texte);

// The text with %1, %2... replaced by the arguments in order, as a translation may move them.
std::string Remplit(std::string texte, std::initializer_list<std::string> arguments);
