#!/usr/bin/env bash
# Measures how fast the lab plays: builds ivolane-labo in Release and plays a million
# solo games of the computer on one core. Prints the summary line and the speed.
# Usage: bench/labo.sh [parties] [graine]   (default: 1000000 games, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
parties=${1:-1000000}
graine=${2:-1}
dossier=build-bench-labo

cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIVOLANE_LOGIQUE_SEULE=ON >/dev/null
cmake --build "$dossier" --target ivolane-labo >/dev/null

# One core, so the figure means the same on a busy or a many-core machine.
un_coeur=()
command -v taskset >/dev/null && un_coeur=(taskset -c 0)
ligne=$("${un_coeur[@]}" "$dossier/tools/labo/ivolane-labo" simule --parties "$parties" --graine "$graine")
echo "$ligne"
vitesse=$(sed -E 's/.*"parties_par_seconde":([0-9]+).*/\1/' <<<"$ligne")
echo "ivolane-labo : $vitesse parties par seconde sur un cœur ($parties parties, graine $graine)"
