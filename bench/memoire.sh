#!/usr/bin/env bash
# Where the demonstration's resident memory goes (measures, asserts nothing): the game is started
# each way a player may run it (bench/commun.sh, commande_du_jeu), left to play for a while, and its
# resident set read from /proc/<pid>/smaps, summed by group of mappings. The bare window is measured
# in the same run, alone and with SDL2's audio open (ivolane-fenetre-nue son, the sound's floor).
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
        if (n ~ /libSDL2_mixer|libmodplug/)
            return "SDL2_mixer"
        if (n ~ /libfluidsynth|libinstpatch|libjack|libreadline|libdb-/)
            return "FluidSynth and its own libraries"
        if (n ~ /libsndfile|libFLAC|libvorbis|libogg|libopus|libmpg123|libmp3lame/)
            return "libsndfile and its codecs (PulseAudio'"'"'s client needs them)"
        if (n ~ /libSDL2-|libasound|libpulse|pulsecommon|libsamplerate|libasyncns|libwayland|libdrm|libgbm|libdecor|libXi\.|libXext|libXrandr|libXss|libXcursor|libXfixes/)
            return "SDL2 and its audio libraries"
        if (n ~ /\.sf2$/) return "the MIDI bank"
        return "the rest (Qt, the C and C++ libraries, fonts, the game)"
    }
    /^[0-9a-f]+-[0-9a-f]+ / {n = ""; for (i = 6; i <= NF; i++) n = n (i > 6 ? " " : "") $i; next}
    /^Rss:/ {kb[groupe(n)] += $2}
    END {for (g in kb) printf "%8.1f MB  %s\n", kb[g] / 1024, g}' "$1" | sort -rn
}

# The resident set of process $1 after $duree s: the whole, then by group of mappings.
releve() {
    sleep "$duree"
    kill -0 "$1" 2>/dev/null || { echo "Le programme s'est arrêté." >&2; exit 1; }
    cp "/proc/$1/smaps" "$essai/smaps"
    awk '/^(VmRSS|VmHWM|RssAnon|RssFile):/ {printf "%s %.1f MB  ", $1, $2 / 1024} END {print ""}' \
        "/proc/$1/status"
    par_groupe "$essai/smaps"
}

fenetre_nue="$construction/bench/ivolane-fenetre-nue"
cmake --build "$construction" --target ivolane-fenetre-nue >/dev/null
for nue in "" son; do
    echo "== la fenêtre nue${nue:+ et la sortie de SDL2}, $(date -u '+%Y-%m-%d %H:%M UTC'), charge (1, 5, 15 min) : $(charge)"
    (
        essai_sur_ecran
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$fenetre_nue" $nue >/dev/null 2>&1 &
        aussi=$!
        releve "$aussi"
    )
done
for facon in ${FACONS:-${FaconsDeJouer[*]}}; do
    echo "== $facon, $(date -u '+%Y-%m-%d %H:%M UTC'), charge (1, 5, 15 min) : $(charge)"
    (
        demonstration_sur_ecran "$facon"
        releve "$jeu"
    )
done
