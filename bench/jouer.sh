#!/usr/bin/env bash
# Prints the time from the play command to the game's first window in a fresh clone, then, on the
# tree it built, the play command's start beside the launcher's alone, REPRISES times each in turn
# (10), median (measures, asserts nothing).
# Usage: bench/jouer.sh [commit]   (default: HEAD). Needs Xvfb, xdotool and the configured build/
# of this tree, whose measuring tool (ivolane-mesure-image) sees the first painted frame.
# The clone, its build and its play folder are scratch; packages already installed stay so, and
# then the figure is the build's and the start's alone. ARBRE=<a source tree> measures that tree
# in place instead of a clone (its build-jeu/ is kept: a second run finds it built).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
commit="$(git -C "$racine" rev-parse "${1:-HEAD}")"

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
essai_sur_ecran

if [ -n "${ARBRE:-}" ]; then
    ln -s "$(cd "$ARBRE" && pwd)" "$essai/clone"
else
    git clone -q --no-checkout "$racine" "$essai/clone"
    git -C "$essai/clone" checkout -q "$commit"
fi
export XDG_DATA_HOME="$essai/donnees"

echo "Commit $(git -C "$essai/clone" log -1 --format='%h %s' | cut -c1-72)"
echo "Charge au départ : $(charge)"
debut=$(maintenant)
# Its own process group, so that the build's processes go with it if the window never comes.
setsid bash "$essai/clone/scripts/jouer.sh" >"$essai/journal" 2>&1 &
jeu=$!

fenetre=""
while kill -0 "$jeu" 2>/dev/null; do
    fenetre=$(xdotool search --onlyvisible --name '^Ivolane 2010$' 2>/dev/null | head -n1 || true)
    [ -n "$fenetre" ] && break
    sleep 0.05
done
fin=$(maintenant)
# The CPU of the processes the command waited for (the build), kept through its execs into the
# game: fields 16 and 17 of its stat, in clock ticks. It follows the machine's load less than
# the time does.
construction=$(awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f", ($16 + $17) / hz}' "/proc/$jeu/stat")
if [ -z "$fenetre" ]; then
    tail -n 20 "$essai/journal" >&2
    echo "La fenêtre n'a pas été vue." >&2
    exit 1
fi
kill -- "-$jeu" 2>/dev/null || true
wait "$jeu" 2>/dev/null || true
jeu=""
echo "Charge à la fin : $(charge)"
echo "Cibles construites : $(grep -c '^\[[0-9]*/[0-9]*\]' "$essai/journal" || true)"
echo "Processeur des étapes attendues (la construction) : $construction s"
echo "De la commande de jeu à la première fenêtre : $(( (fin - debut) / 1000000 )) ms"

# On the built tree: the play command (packages, configure, build, launcher) and the launcher
# alone, taken in turn, from the command to the window's first painted frame.
mediane() { sort -n | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else if (NR) print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# To the first painted frame, as the comparison reads it: no process started while it waits.
outil_de_mesure "$racine/build"
jusqua_la_fenetre() {
    local debut ms
    debut=$(maintenant)
    setsid "$@" >/dev/null 2>&1 &
    jeu=$!
    read -r ms _ < <("$mesure" premiere "$debut") || true
    [ -n "${ms:-}" ] && echo "$ms"
    kill -- "-$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
    jeu=""
}
commande=() lanceur=()
for _ in $(seq "${REPRISES:-10}"); do
    commande+=("$(jusqua_la_fenetre bash "$essai/clone/scripts/jouer.sh")")
    lanceur+=("$(jusqua_la_fenetre env IVOLANE_CONSTRUCTION="$essai/clone/build-jeu" \
        "$essai/clone/scripts/lancer.sh")")
done
echo "Sur l'arbre construit, jusqu'à la fenêtre (médiane de ${REPRISES:-10}, tour à tour ; charge $(charge)) :"
echo "  commande de jeu : $(printf '%s\n' "${commande[@]}" | mediane) ms (${commande[*]})"
echo "  lanceur seul : $(printf '%s\n' "${lanceur[@]}" | mediane) ms (${lanceur[*]})"
