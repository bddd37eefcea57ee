#!/usr/bin/env bash
# Builds the game if needed and starts it in the player's own play directory. Only the game's
# packages and targets: the program, its box, its companion (the sounds are in the tree). Its
# build folder is its own, so that the test command's build/ stays as that command left it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-jeu"
# The packages were all there at the last check and dpkg has installed or removed nothing since:
# no query to make.
temoin="$construction/.paquets-verifies"
if [ ! "$temoin" -nt /var/lib/dpkg/status ]; then
    bash "$racine/scripts/dependances.sh"
    mkdir -p "$construction"
    touch "$temoin"
fi
# Configured once: afterwards ninja itself runs cmake again when a CMakeLists.txt changes, and a
# start on a built tree costs no configure.
if [ ! -f "$construction/build.ninja" ] ||
    ! grep -qx 'IVOLANE_JEU_SEUL:BOOL=ON' "$construction/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DIVOLANE_JEU_SEUL=ON >/dev/null
fi
# ninja alone: nothing to build is then a few milliseconds.
ninja -C "$construction" ivolane ivolane-alerte corvane.exe
IVOLANE_CONSTRUCTION="$construction" exec "$racine/scripts/lancer.sh"
