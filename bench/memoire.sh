#!/usr/bin/env bash
# Where the demonstration's resident memory goes (measures, asserts nothing): the game is started
# each way a player may run it (bench/commun.sh, commande_du_jeu), left to play for a while, and its
# resident set read from /proc/<pid>/smaps, summed by group of mappings.
# Usage: bench/memoire.sh [seconds] [build dir]   (default: 45, build). FACONS chooses the ways
# ("sons muet sans_sortie"); PROGRAMME measures another build of the game. Needs Xvfb and xdotool.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-45}"
construction="$(cd "${2:-$racine/build}" && pwd)"

# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
programme_construit "$construction"

# The resident kB of each group of mappings of /proc/<pid>/smaps ($1): the libraries a sound
# brings by what brings them, the rest of the libraries and files together.
par_groupe() {
    awk '
    function groupe(n) {
        if (n == "") return "anonymous (thread arenas and stacks, buffers)"
        if (n == "[heap]") return "heap (the main thread'"'"'s malloc)"
        if (n ~ /libSDL2_mixer|libmodplug|libFLAC|libvorbis|libogg|libopus|libmpg123|libmp3lame/)
            return "SDL2_mixer and the decoders"
        if (n ~ /libfluidsynth|libinstpatch|libgobject|libgmodule|libjack|libreadline|libtinfo|libdb-|libgomp|libsndfile/)
            return "FluidSynth and its own libraries"
        if (n ~ /libSDL2-|libasound|libpulse|pulsecommon|libsamplerate|libasyncns|libwayland|libdrm|libgbm|libdecor|libXi\.|libXext|libXrandr|libXss|libXcursor|libXfixes/)
            return "SDL2 and its audio libraries"
        if (n ~ /\.sf2$/) return "the MIDI bank"
        return "the rest (Qt, the C and C++ libraries, fonts, the game)"
    }
    /^[0-9a-f]+-[0-9a-f]+ / {n = ""; for (i = 6; i <= NF; i++) n = n (i > 6 ? " " : "") $i; next}
    /^Rss:/ {kb[groupe(n)] += $2}
    END {for (g in kb) printf "%8.1f MB  %s\n", kb[g] / 1024, g}' "$1" | sort -rn
}

for facon in ${FACONS:-${FaconsDeJouer[*]}}; do
    echo "== $facon, $(date -u '+%Y-%m-%d %H:%M UTC'), charge (1, 5, 15 min) : $(charge)"
    (
        demonstration_sur_ecran "$facon"
        sleep "$duree"
        kill -0 "$jeu" 2>/dev/null || { echo "Le jeu s'est arrêté." >&2; exit 1; }
        cp "/proc/$jeu/smaps" "$essai/smaps"
        awk '/^(VmRSS|VmHWM|RssAnon|RssFile):/ {printf "%s %.1f MB  ", $1, $2 / 1024} END {print ""}' \
            "/proc/$jeu/status"
        par_groupe "$essai/smaps"
    )
done
