#!/usr/bin/env bash
# Starts the game in the player's play directory, where ETAT.YAM stays between runs.
# From the source tree: lancer.sh <build dir>. Installed (as bin/ivolane): no argument.
set -euo pipefail

if [ $# -ge 1 ]; then
    construction="$(cd "$1" && pwd)"
    racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    programme="$construction/ui/ivolane"
    sources=("$construction/tools/corvane" "$construction/assets" "$construction/sound"
             "$racine/assets/sons" "$racine/assets")
else
    prefixe="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
    programme="$prefixe/@IVOLANE_LIBEXEC@/ivolane/ivolane"
    sources=("$prefixe/@IVOLANE_LIBEXEC@/ivolane" "$prefixe/@IVOLANE_DATA@/ivolane")
fi

if [ ! -x "$programme" ]; then
    echo "Ivolane : programme introuvable ($programme)." >&2
    exit 1
fi

jeu="${XDG_DATA_HOME:-$HOME/.local/share}/ivolane"
mkdir -p "$jeu"

# The companion program and the default sounds come along when missing; a file the
# player put there (another tune named ivolane.mid, say) is never replaced.
for nom in corvane.exe ivolane.wav ivolane.mid; do
    [ -e "$jeu/$nom" ] && continue
    for dossier in "${sources[@]}"; do
        if [ -f "$dossier/$nom" ]; then
            cp -p -- "$dossier/$nom" "$jeu/$nom"
            break
        fi
    done
done

cd "$jeu"
exec "$programme"
