#!/usr/bin/env bash
# Builds the game if needed and starts it in the player's own play directory.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build"
exec bash "$racine/scripts/lancer.sh" "$racine/build"
