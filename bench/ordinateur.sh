#!/usr/bin/env bash
# Prints the computer's pace and cost in the demonstration game (measures, asserts nothing).
# Usage: bench/ordinateur.sh [build dir]   (default: build). Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
programme="$construction/ui/ivolane"
[ -x "$programme" ] || { echo "Programme introuvable : $programme" >&2; exit 1; }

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

# A whole turn: the computer goes to the sheet once a turn, to score, so a turn is the time
# between two arrivals of the pointer on YAM's column (client x 75..115, the sheet's rows).
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
arrivees=()
dedans=0
limite=$(($(maintenant) + 90 * 1000000000))
while [ "${#arrivees[@]}" -lt 3 ] && [ "$(maintenant)" -lt "$limite" ]; do
    read -r x y < <(pointeur)
    cx=$((x - X)) cy=$((y - Y))
    if [ "$cx" -ge 75 ] && [ "$cx" -le 115 ] && [ "$cy" -ge 13 ] && [ "$cy" -le 216 ]; then
        [ "$dedans" -eq 0 ] && arrivees+=("$(maintenant)")
        dedans=1
    else
        dedans=0
    fi
    sleep 0.005
done
if [ "${#arrivees[@]}" -ge 3 ]; then
    echo "Durée d'un tour de l'ordinateur : $(awk -v a="${arrivees[1]}" -v b="${arrivees[2]}" \
        'BEGIN {printf "%.1f s", (b - a) / 1e9}')"
else
    echo "Durée d'un tour de l'ordinateur : n/a (l'ordinateur n'est pas venu marquer)"
fi

# Between turns the game waits for a person: a game of two people, nobody playing.
kill "$jeu" 2>/dev/null || true
wait "$jeu" 2>/dev/null || true
{
    for _ in 1 2 3 4 5 6 7 8; do printf '%042d\r\n' 0 | tr 0 9; done
    printf 'Alice,Bob, \r\n'
    for _ in $(seq 0 10); do printf '%031d\r\n' 0; done
    printf '111110000000031151\r\n'
} > ETAT.YAM
XDG_RUNTIME_DIR="$essai" "$programme" 2>/dev/null &
jeu=$!
for _ in $(seq 1 2000); do
    xdotool search --onlyvisible --name '^Ivolane 2010$' >/dev/null 2>&1 && break
    sleep 0.005
done
sleep 1
avant=$(processeur)
sleep "$duree"
apres=$(processeur)
echo "Processeur entre deux tours ($duree s) : $(awk -v n=$((apres - avant)) -v d="$duree" \
    'BEGIN {printf "%.0f ms (%.1f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"
