#!/usr/bin/env bash
# Prints how fast the game's window comes up and what it costs at rest (measures, asserts nothing).
# Usage: bench/fenetre.sh [build dir]   (default: build). Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
programme="$construction/ui/ivolane"
[ -x "$programme" ] || { echo "Programme introuvable : $programme" >&2; exit 1; }
command -v import >/dev/null || { echo "ImageMagick (import) manque pour voir la première image." >&2; exit 1; }

essai="$(mktemp -d)"
source "$racine/bench/ecran.sh"
DemarreEcran
jeu=""
nettoie() {
    [ -n "$jeu" ] && kill "$jeu" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$essai"
}
trap nettoie EXIT

cd "$essai"
# A person's game waiting for a click, Alice alone: at rest nothing can happen, so the
# heartbeat sleeps. (A missing file gives the demonstration, where the computer plays.)
{
    for _ in 1 2 3 4 5 6 7 8; do printf '%s\r\n' "$(printf '999%.0s' $(seq 14))"; done
    printf 'Alice, \r\n'
    for _ in $(seq 11); do printf '%s\r\n' "$(printf '0%.0s' $(seq 31))"; done
    printf '111110000000011151\r\n'
} >ETAT.YAM
debut=$(date +%s%N)
XDG_RUNTIME_DIR="$essai" "$programme" 2>/dev/null &
jeu=$!

# The first painted frame: the window is mapped and its mat shows the game's green.
fenetre=""
premier=""
for _ in $(seq 1 2000); do
    if [ -z "$fenetre" ]; then
        fenetre=$(xdotool search --onlyvisible --name '^Ivolane 2010$' 2>/dev/null | head -n1 || true)
    fi
    if [ -n "$fenetre" ]; then
        pixel=$(import -window "$fenetre" -crop 1x1+400+100 txt:- 2>/dev/null | tail -n1 || true)
        if [[ "$pixel" == *"srgb(0,171,0)"* ]]; then
            premier=$(date +%s%N)
            break
        fi
    fi
    sleep 0.005
done
[ -n "$premier" ] || { echo "La fenêtre n'a pas été vue." >&2; exit 1; }
echo "Lancement jusqu'à la première image : $(( (premier - debut) / 1000000 )) ms"

sleep 1
echo "Mémoire résidente après le démarrage : $(awk '/VmRSS/ {print $2, $3}' "/proc/$jeu/status")"

# CPU time of every thread of the game, in nanoseconds (the scheduler's count is finer
# than the clock ticks of /proc/PID/stat).
processeur() { awk '{s += $1} END {printf "%d", s}' /proc/"$jeu"/task/*/schedstat; }
repos=60
avant=$(processeur)
sleep "$repos"
apres=$(processeur)
echo "Processeur en $repos s de repos : $(awk -v n=$((apres - avant)) -v d="$repos" \
    'BEGIN {printf "%.1f ms (%.3f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"
