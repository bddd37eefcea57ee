#!/usr/bin/env bash
# Leaves the demonstration playing at real speed and samples its CPU and memory (measures, asserts
# nothing), once for each way a player may run it (bench/commun.sh, commande_du_jeu: sons, muet,
# sans_sortie), one after the other, each on a virtual screen of its own.
# Usage: bench/endurance.sh [seconds] [build dir]   (default: 600, build). FACONS chooses the ways
# ("sons muet sans_sortie"). Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-600}"
construction="$(cd "${2:-$racine/build}" && pwd)"
intervalle=15

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
programme_construit "$construction"
outil_de_mesure "$construction"

resume=""
for facon in ${FACONS:-${FaconsDeJouer[*]}}; do
    echo "== $facon, $(date -u '+%Y-%m-%d %H:%M UTC'), charge (1, 5, 15 min) : $(charge)"
    # A subshell a way: its screen and its game go at its end.
    ligne=$(
        exec 5>&1 1>&2
        demonstration_sur_ecran "$facon"
        eval "$(xdotool getwindowgeometry --shell "$fenetre")"

        # The computer comes to the sheet once a turn, to score: each arrival of the pointer left of the
        # mat (client x up to 135, where only the sheet is) is a turn, thirteen a game. A glide there and
        # back lasts 80 ms at least; a process of its own watches every 25 ms, and its cost is not the
        # game's.
        tours="$essai/tours"
        echo 0 >"$tours"
        (
            n=0
            dedans=0
            while kill -0 "$jeu" 2>/dev/null; do
                if read -r x y < <(pointeur); then
                    cx=$((x - X)) cy=$((y - Y))
                    if [ "$cx" -ge 0 ] && [ "$cx" -le 135 ] && [ "$cy" -ge 0 ] && [ "$cy" -le 290 ]; then
                        [ "$dedans" -eq 0 ] && n=$((n + 1)) && echo "$n" >"$tours"
                        dedans=1
                    else
                        dedans=0
                    fi
                fi
                sleep 0.025
            done
        ) &
        aussi=$!

        # The game's CPU in ms (every thread, those already ended included).
        cpu_ms() { echo $(($(processeur "$jeu") / 1000000)); }

        printf '%8s %12s %10s %10s %7s\n' "t (s)" "CPU (ms)" "CPU (%)" "RSS (MB)" "tours"
        debut=$(date +%s%N)
        cpu0=$(cpu_ms)
        precedent=$cpu0
        rss0=$(memoire "$jeu")
        rss_max=$rss0
        rss=$rss0
        rss60=""
        t=0
        en_vie=oui
        printf '%8d %12d %10s %10.1f %7d\n' 0 0 "-" "$(awk -v k="$rss0" 'BEGIN {print k / 1024}')" "$(cat "$tours")"
        ecoule() { echo $((($(date +%s%N) - debut) / 1000000)); } # ms since the first sample
        avant=0
        while [ "$t" -lt "$duree" ]; do
            t=$((duree - t < intervalle ? duree : t + intervalle))
            attente=$((t * 1000 - $(ecoule)))
            [ "$attente" -gt 0 ] && sleep "$(awk -v a="$attente" 'BEGIN {print a / 1000}')"
            if ! kill -0 "$jeu" 2>/dev/null || ! cpu=$(cpu_ms 2>/dev/null); then
                en_vie=non
                echo "Le jeu s'est arrêté vers $t s."
                break
            fi
            maintenant=$(ecoule)
            rss=$(memoire "$jeu")
            [ "$rss" -gt "$rss_max" ] && rss_max=$rss
            [ -z "$rss60" ] && [ "$t" -ge 60 ] && rss60=$rss
            printf '%8.0f %12d %10.1f %10.1f %7d\n' "$(awk -v m="$maintenant" 'BEGIN {print m / 1000}')" \
                "$((cpu - cpu0))" "$(awk -v n=$((cpu - precedent)) -v d=$((maintenant - avant)) 'BEGIN {print n * 100 / d}')" \
                "$(awk -v k="$rss" 'BEGIN {print k / 1024}')" "$(cat "$tours")"
            precedent=$cpu
            avant=$maintenant
        done
        fin=$(date +%s%N)

        echo
        echo "Durée : $(awk -v n=$((fin - debut)) 'BEGIN {printf "%.0f s", n / 1e9}')"
        echo "Processeur sur la durée : $(awk -v n=$((precedent - cpu0)) -v d=$((fin - debut)) \
            'BEGIN {printf "%.1f s (%.1f %% d\047un cœur)", n / 1e3, n / 1e3 / (d / 1e9) * 100}')"
        echo "Mémoire résidente : $(awk -v a="$rss0" -v b="$rss" -v m="$rss_max" \
            'BEGIN {printf "%.1f MB au début, %.1f MB à la fin, %.1f MB au plus (%+.1f %%)", a / 1024, b / 1024, m / 1024, (b - a) * 100 / a}')"
        [ -n "$rss60" ] && echo "Mémoire résidente de la première minute à la fin : $(awk -v a="$rss60" -v b="$rss" \
            'BEGIN {printf "%.1f MB, puis %.1f MB (%+.1f %%)", a / 1024, b / 1024, (b - a) * 100 / a}')"
        echo "Toujours en marche : $en_vie"
        n=$(cat "$tours")
        echo "Tours marqués par l'ordinateur : $n (environ $((n / 13)) parties entières, treize tours chacune)"
        echo "$facon $(awk -v n=$((precedent - cpu0)) -v d=$((fin - debut)) 'BEGIN {printf "%.2f", n / 1e3 / (d / 1e9) * 100}') $(awk -v k="$rss_max" 'BEGIN {printf "%.1f", k / 1024}') $en_vie $n" >&5
    )
    resume+="$ligne"$'\n'
done
echo
echo "| way | CPU over the run (% of a core) | resident memory at most (MB) | still running | turns |"
echo "|---|---|---|---|---|"
while read -r f c m v n; do
    [ -n "$f" ] && echo "| $f | $c % | $m MB | $v | $n |"
done <<<"$resume"
