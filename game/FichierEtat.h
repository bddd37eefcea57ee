// The state file ETAT.YAM: its 21 fixed-position lines, written and read back.
#pragma once

#include "Etat.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The decimal text of a value, padded with "0" on the left up to largeur characters;
// a longer number keeps all its digits. FormatNombre(5, 3) is "005".
std::string FormatNombre(std::int64_t valeur, int largeur);

// A number read from some characters of the file: leading spaces skipped, then the
// digits up to the first other character; no digit gives 0. A long run of digits
// stops growing at the largest 32-bit value instead of overflowing.
std::int64_t LitNombre(std::string_view caracteres);

// The whole file, 21 lines each ended by CR LF: the default file when Defaut is true,
// else the scores, the roster built from Joueurs, the mat, the dice and the turn.
std::string ContenuEtat(const TEtatJeu &e, bool Defaut);

// Writes dossier/ETAT.YAM. The new content goes to a temporary file of the same folder
// that replaces the old file only once it is complete, so a failure never leaves a cut
// file behind. Returns false when the file cannot be written; the old one is untouched.
bool EcrireEtat(const TEtatJeu &e, bool Defaut, const std::filesystem::path &dossier = ".");

// Fills the saved fields from the bytes of a state file, as they are: nothing is checked.
// Missing lines and characters read as empty.
void LitContenuEtat(TEtatJeu &e, std::string_view octets);

// Brings every saved field that the game indexes with or relies on back into the range
// the game itself writes, so that a file edited by hand cannot derail a game. A state the
// game wrote comes out unchanged.
void NormaliseEtat(TEtatJeu &e);

// Reads dossier/ETAT.YAM into e, writing the default file first when it cannot be opened.
// Returns false only when that default file cannot be created.
bool LireEtat(TEtatJeu &e, const std::filesystem::path &dossier = ".");
