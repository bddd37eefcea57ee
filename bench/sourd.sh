#!/usr/bin/env bash
# Prints the longest time the window did not answer (a question every 5 ms) over a demonstration
# started as a player starts it (bench/commun.sh, commande_du_jeu): through the launcher with its
# sounds and SDL's disk driver, without sound files, and with no audio device at all; beside a bare
# Qt window of the same size (measures, asserts nothing).
# Usage: bench/sourd.sh [build dir]   (default: build). DUREE changes the seconds of each run (70:
# the piece lasts 47 s, so its restart is in); PROGRAMME measures another build of the game (an
# older commit's, say) with this one's tools. Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
programme="${PROGRAMME:-$construction/ui/ivolane}"
duree=${DUREE:-70}
[ -x "$programme" ] || { echo "Programme introuvable : $programme" >&2; exit 1; }

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
outil_de_mesure "$construction"
cmake --build "$construction" --target ivolane-fenetre-nue >/dev/null
nue="$construction/bench/ivolane-fenetre-nue"

essai_sur_ecran
echo "Date : $(date -u '+%Y-%m-%d %H:%M UTC'), charge (1, 5, 15 min) : $(charge)"
echo "Version : $(git -C "$racine" describe --always --dirty 2>/dev/null || echo "?") ($construction)"
echo "Une question toutes les 5 ms pendant $duree s ; délais de réponse en ms :"
printf '%-34s %9s %9s %9s %8s\n' "" "plus long" "99e cent." "médiane" "réponses"

# Runs one program in a fresh folder, waits for its window and asks it for $duree s. The game is
# named by its way of being played (commande_du_jeu), the bare window by its command.
mesure_sourd() {
    local titre=$1 nom=$2
    shift 2
    local dossier
    dossier="$(mktemp -d "$essai/sourd.XXXX")"
    if [ "$nom" = "$TitreDuJeu" ]; then
        commande_du_jeu "$1" "$dossier/donnees"
        set -- "${commande_jeu[@]}"
    fi
    (cd "$dossier" && exec env XDG_RUNTIME_DIR="$dossier" "$@") >/dev/null 2>&1 &
    jeu=$!
    local f
    f=$(fenetre_du_jeu "$nom")
    if [ -z "$f" ]; then
        echo "$titre : la fenêtre n'a pas été vue" >&2
    else
        # Its first frame shown: from then on every moment counts.
        sleep 0.5
        read -r plus_long centile mediane posees repondues < <("$mesure" sourd "$f" "$duree")
        printf '%-34s %9s %9s %9s %8s\n' "$titre" "$plus_long" "$centile" "$mediane" \
            "$repondues/$posees"
    fi
    kill "$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
    jeu=""
}

mesure_sourd "fenêtre Qt nue" '^Fenêtre nue$' "$nue"
# No state file: the demonstration, sounds and music on, the computer playing from the start.
mesure_sourd "démonstration, sons (pilote disk)" "$TitreDuJeu" sons
mesure_sourd "démonstration, sans fichier de son" "$TitreDuJeu" muet
mesure_sourd "démonstration, aucun périphérique" "$TitreDuJeu" sans_sortie
