#!/usr/bin/env bash
# Prints how fast the game's window comes up and what it costs at rest (measures, asserts nothing).
# Usage: bench/fenetre.sh [build dir]   (default: build). Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
command -v import >/dev/null || { echo "ImageMagick (import) manque pour voir la première image." >&2; exit 1; }

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
programme_construit "$construction"
outil_de_mesure "$construction"

essai_sur_ecran

cd "$essai"
etat_personne_seule ETAT.YAM
debut=$(date +%s%N)
lance_le_jeu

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
echo "Mémoire résidente après le démarrage : $(memoire "$jeu") kB"

repos=60
avant=$(processeur "$jeu")
sleep "$repos"
apres=$(processeur "$jeu")
echo "Processeur en $repos s de repos : $(awk -v n=$((apres - avant)) -v d="$repos" \
    'BEGIN {printf "%.1f ms (%.3f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"
