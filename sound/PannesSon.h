// What the player reads when a sound cannot be heard: one line for standard error, a short
// text for the parameters dialog.
#pragma once

#include "Audio.h"

#include <string>

// The line (in the game's language, UTF-8) printed once in a session on standard error: the file or
// the package at fault, and what stays silent. `fichier` is the sound's file name, `dossier` the
// folder it was looked for in. Empty for Aucune.
std::string LignePanneSon(TPanneSon panne, const std::string &fichier, const std::string &dossier);

// The same in a few words (in the game's language, UTF-8), for the small label under the parameters
// dialog's sound options. Empty for Aucune.
std::string TextePanneSon(TPanneSon panne, const std::string &fichier);
