// The lab's subcommands: each reads its own arguments and answers on standard output.
#pragma once

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

// Each returns the program's exit code.
int CommandeAnime(const Arguments &arguments);
int CommandeLance(const Arguments &arguments);
int CommandeParam(const Arguments &arguments);
int CommandeReflexion(const Arguments &arguments);
int CommandeRoster(const Arguments &arguments);
int CommandeScore(const Arguments &arguments);
int CommandeSimule(const Arguments &arguments);
int CommandeGlisse(const Arguments &arguments);
int CommandeAppareille(const Arguments &arguments);
