#!/usr/bin/env bash
# Builds the game if needed and starts it in the player's own play directory. Only the game's
# packages and targets: the program, its box, its companion (the sounds are in the tree). Its
# build folder is its own, so that the test command's build/ stays as that command left it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build-jeu" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DIVOLANE_JEU_SEUL=ON >/dev/null
cmake --build "$racine/build-jeu" --target ivolane ivolane-alerte corvane.exe
IVOLANE_CONSTRUCTION="$racine/build-jeu" exec bash "$racine/scripts/lancer.sh"
