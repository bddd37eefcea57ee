#!/usr/bin/env bash
# Prints the computer's pace and cost in the demonstration game (measures, asserts nothing).
# Usage: bench/ordinateur.sh [build dir]   (default: build). Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
programme="$construction/ui/ivolane"
[ -x "$programme" ] || { echo "Programme introuvable : $programme" >&2; exit 1; }

essai="$(mktemp -d)"
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r numero <&3
export DISPLAY=":$numero"
jeu=""
nettoie() {
    [ -n "$jeu" ] && kill "$jeu" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$essai"
}
trap nettoie EXIT

processeur() { awk '{s += $1} END {printf "%d", s}' /proc/"$jeu"/task/*/schedstat; }
pointeur() { xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9-]+) y:([0-9-]+).*/\1 \2/'; }
maintenant() { date +%s%N; }

cd "$essai"
# No state file: the demonstration, the computer plays at once from the start-up pointer.
XDG_RUNTIME_DIR="$essai" "$programme" 2>/dev/null &
jeu=$!
fenetre=""
for _ in $(seq 1 2000); do
    fenetre=$(xdotool search --onlyvisible --name '^Ivolane 2010$' 2>/dev/null | head -n1 || true)
    [ -n "$fenetre" ] && break
    sleep 0.005
done
[ -n "$fenetre" ] || { echo "La fenêtre n'a pas été vue." >&2; exit 1; }

# The first glide, from the start-up point (380, 339) to the cup (500, 341): 120 pixels
# along x, timed from the pointer leaving the start-up point to its reaching the cup. The
# client area's corner is window point (3, 23).
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
depart_x=$((X + 377))
cible_x=$((X + 497))
debut=""
fin=""
for _ in $(seq 1 20000); do
    read -r x _ < <(pointeur)
    t=$(maintenant)
    if [ -z "$debut" ]; then
        [ "$x" -gt "$depart_x" ] && [ "$x" -lt "$cible_x" ] && debut=$t && premier_x=$x
    elif [ "$x" -ge "$cible_x" ]; then
        fin=$t
        break
    fi
done
if [ -n "$fin" ]; then
    echo "Allure d'une glissade : $(awk -v p=$((cible_x - premier_x)) -v n=$((fin - debut)) \
        'BEGIN {printf "%.0f pixels/s (%d pixels en %.0f ms)", p / (n / 1e9), p, n / 1e6}')"
else
    echo "Allure d'une glissade : n/a (le pointeur n'a pas glissé jusqu'au gobelet)"
fi

# The processor while the computer plays: a turn runs inside one tick, mostly gliding and
# thinking for two seconds.
duree=5
avant=$(processeur)
sleep "$duree"
apres=$(processeur)
echo "Processeur pendant que l'ordinateur joue ($duree s) : $(awk -v n=$((apres - avant)) -v d="$duree" \
    'BEGIN {printf "%.0f ms (%.1f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"

# A whole turn ends with a score on the sheet, which needs the throw: the state file, saved
# by the quit button, tells the turns apart. Until the throw lands the computer does not score
# and these figures stay unknown.
if grep -q "Lance()" "$racine/ui/Tapis.cpp" && ! grep -q "DebutLancer" "$racine/ui/Tapis.cpp"; then
    echo "Durée d'un tour de l'ordinateur : n/a (le lancer n'est pas encore là)"
    echo "Processeur entre deux tours : n/a"
    exit 0
fi
# TODO once the throw and the scoring are in: time a turn from the sheet's changes (the
# column's name repainted) and the processor between two turns.
echo "Durée d'un tour de l'ordinateur : n/a"
echo "Processeur entre deux tours : n/a"
