# What the benchmarks' scripts share: a virtual screen, the built game started and its window
# found, a state file, a program's CPU and memory, the pointer. Sourced by the scripts of bench/;
# it starts nothing itself.
# shellcheck shell=bash

# Starts a bare X server (no window manager) and points DISPLAY at it; its pid goes in $xvfb.
ecran_virtuel() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r _ xvfb <&3
    read -r numero <&3
    exec 3<&-
    export DISPLAY=":$numero"
}

# A scratch folder ($essai) and a virtual screen, both gone at exit together with the game
# ($jeu) and any helper process whose pid the caller puts in $aussi.
essai_sur_ecran() {
    essai="$(mktemp -d)"
    ecran_virtuel
    jeu=""
    aussi=""
    trap essai_fini EXIT
}
essai_fini() {
    local p
    for p in $jeu $aussi $xvfb; do kill "$p" 2>/dev/null || true; done
    rm -rf "$essai"
}

# The built game of the build directory $1, in $programme; the script stops when it is missing.
programme_construit() {
    programme="${PROGRAMME:-$1/ui/ivolane}"
    [ -x "$programme" ] || { echo "Programme introuvable : $programme" >&2; exit 1; }
}

# Starts the built game ($programme) from the current directory with the scratch folder as its
# runtime folder; its pid goes in $jeu.
lance_le_jeu() {
    XDG_RUNTIME_DIR="$essai" "$programme" 2>/dev/null &
    jeu=$!
}

# The game as a player starts it, in the way $1, with $2 as its XDG_DATA_HOME (its play folder is
# $2/ivolane) and the program $programme: sets the array $commande_jeu, a command of its own
# (through env), and the same in three parts for a start-up timed as a player's, whom no env
# precedes: $dossier_jeu (where to start it, empty: anywhere), $variables_jeu (to export) and
# $programme_jeu (what to run).
#   sons         the launcher, through which the game copies the default sounds into the play
#                folder; SDL's disk driver, writing to /dev/null at a sound card's pace, stands
#                for the card
#   muet         the program alone in the empty play folder: no sound file, nothing to play
#   sans_sortie  the launcher and its sounds, and no audio device at all (ALSA starts, the
#                device it is told to open does not exist)
# shellcheck disable=SC2034 # read by the scripts that source this one
FaconsDeJouer=(sons muet sans_sortie)
# shellcheck disable=SC2034,SC2054 # the arrays are the caller's; "hw:99,0" is one word
commande_du_jeu() {
    local construction_du_programme
    construction_du_programme="$(dirname "$(dirname "$programme")")"
    mkdir -p "$2/ivolane"
    dossier_jeu=""
    # run as a desktop runs it: its own first line says which shell
    programme_jeu=("$racine/scripts/lancer.sh")
    case $1 in
    sons)
        variables_jeu=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null XDG_DATA_HOME="$2"
            IVOLANE_CONSTRUCTION="$construction_du_programme")
        ;;
    muet)
        dossier_jeu="$2/ivolane"
        variables_jeu=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null)
        programme_jeu=("$programme")
        ;;
    sans_sortie)
        variables_jeu=(SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0 XDG_DATA_HOME="$2"
            IVOLANE_CONSTRUCTION="$construction_du_programme")
        ;;
    *) echo "Façon de jouer inconnue : $1" >&2 && exit 2 ;;
    esac
    commande_jeu=(env ${dossier_jeu:+-C "$dossier_jeu"} "${variables_jeu[@]}" "${programme_jeu[@]}")
}

# The demonstration started the way $1 (commande_du_jeu) on a virtual screen of its own, from a
# scratch folder that becomes the current one, with no state file: the computer plays from the
# start and never stops. Its pid goes in $jeu and its window in $fenetre; both go at exit.
demonstration_sur_ecran() {
    essai_sur_ecran
    cd "$essai" || exit 1
    commande_du_jeu "$1" "$essai/donnees"
    XDG_RUNTIME_DIR="$essai" "${commande_jeu[@]}" >/dev/null 2>&1 &
    jeu=$!
    attend_la_fenetre
}

# Builds the measuring tool (bench/mesure_image.cpp) in the build directory $1; its path goes in
# $mesure.
outil_de_mesure() {
    cmake --build "$1" --target ivolane-mesure-image >/dev/null
    mesure="$1/bench/ivolane-mesure-image"
}

# CPU time of a process, in nanoseconds: every thread, those already ended included.
processeur() { "$mesure" processeur "$1"; }

# Resident memory of a process, in kB.
memoire() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

maintenant() { date +%s%N; }

# Pixels per second of the pointer's glides, from `ivolane-mesure-image pointeur`'s samples
# ("ms x y", one a millisecond): the game moves the pointer once a frame of the screen, some
# fourteen pixels, so only moves of at most 40 pixels within 50 ms count, and the rests and the
# jumps between glides are left out. Prints "pixels/s pixels ms".
allure_glissades() {
    awk 'NR > 1 {dt = $1 - t; dx = $2 - x; dy = $3 - y; d = sqrt(dx * dx + dy * dy)
        if (d <= 40 && dt <= 50) {l += d; s += dt}} {t = $1; x = $2; y = $3}
        END {if (s > 0) printf "%.0f %.0f %.0f", l / (s / 1000), l, s}' "$1"
}
charge() { cut -d' ' -f1-3 /proc/loadavg; }
pointeur() { xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9-]+) y:([0-9-]+).*/\1 \2/'; }

# Prints the id of the window whose title matches the pattern $1 once it is shown (nothing after
# 10 s); the game's is TitreDuJeu.
TitreDuJeu='^Ivolane 2010$'
fenetre_du_jeu() {
    local f="" titre=$1
    for _ in $(seq 1 2000); do
        f=$(xdotool search --onlyvisible --name "$titre" 2>/dev/null | head -n1 || true)
        [ -n "$f" ] && break
        sleep 0.005
    done
    echo "$f"
}

# The id of the game's window in $fenetre once it is shown; the script stops when it is not.
attend_la_fenetre() {
    fenetre=$(fenetre_du_jeu "$TitreDuJeu")
    [ -n "$fenetre" ] || { echo "La fenêtre n'a pas été vue." >&2; exit 1; }
}

# A person's game waiting for a click, Alice alone: at rest nothing can happen, so the heartbeat
# sleeps. (A missing file gives the demonstration, where the computer plays.)
etat_personne_seule() { etat_de_partie "$1" 'Alice, ' 111110000000011151; }

# Writes the state file $1 of a game not begun: empty sheets, an empty mat, the roster line $2
# and the last line $3 (dice, options, round, player, throw...), as the game writes them.
etat_de_partie() {
    {
        for _ in 1 2 3 4 5 6 7 8; do printf '%042d\r\n' 0 | tr 0 9; done
        printf '%s\r\n' "$2"
        for _ in $(seq 0 10); do printf '%031d\r\n' 0; done
        printf '%s\r\n' "$3"
    } >"$1"
}
