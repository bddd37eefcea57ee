#!/usr/bin/env bash
# Prints the computer's pace and cost in the demonstration game (measures, asserts nothing).
# Usage: bench/ordinateur.sh [build dir]   (default: build). Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
programme_construit "$construction"
outil_de_mesure "$construction"

essai_sur_ecran

cd "$essai"
"$mesure" pointeur 8 >"$essai/pointeur" &
sondeur=$!
# No state file: the demonstration, the computer plays at once from the start-up pointer.
lance_le_jeu
attend_la_fenetre

# The glides of the demonstration's first seconds, the pointer read every millisecond.
wait "$sondeur"
read -r vitesse pixels ms < <(allure_glissades "$essai/pointeur") || true
if [ -n "${vitesse:-}" ]; then
    echo "Allure des glissades : $vitesse pixels/s ($pixels pixels en $ms ms)"
else
    echo "Allure des glissades : n/a (le pointeur n'a pas glissé)"
fi

# The processor while the computer plays: a turn runs inside one tick, mostly gliding and
# thinking for two seconds.
duree=5
avant=$(processeur "$jeu")
sleep "$duree"
apres=$(processeur "$jeu")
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
etat_de_partie ETAT.YAM 'Alice,Bob, ' 111110000000031151
lance_le_jeu
attend_la_fenetre
sleep 1
avant=$(processeur "$jeu")
sleep "$duree"
apres=$(processeur "$jeu")
echo "Processeur entre deux tours ($duree s) : $(awk -v n=$((apres - avant)) -v d="$duree" \
    'BEGIN {printf "%.0f ms (%.1f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"
