# What the window benchmarks share: a virtual screen, a program's CPU and memory, the pointer.
# Sourced by bench/fenetre.sh, bench/ordinateur.sh and bench/comparaison.sh; it starts nothing itself.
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
# ("ms x y", one a millisecond): only moves of at most 5 pixels within 100 ms count, so the
# rests and the jumps between glides are left out. Prints "pixels/s pixels ms".
allure_glissades() {
    awk 'NR > 1 {dt = $1 - t; dx = $2 - x; dy = $3 - y; d = sqrt(dx * dx + dy * dy)
        if (d <= 5 && dt <= 100) {l += d; s += dt}} {t = $1; x = $2; y = $3}
        END {if (s > 0) printf "%.0f %.0f %.0f", l / (s / 1000), l, s}' "$1"
}
charge() { cut -d' ' -f1-3 /proc/loadavg; }
pointeur() { xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9-]+) y:([0-9-]+).*/\1 \2/'; }

# Prints the id of the game's window once it is shown (nothing after 10 s).
fenetre_du_jeu() {
    local f=""
    for _ in $(seq 1 2000); do
        f=$(xdotool search --onlyvisible --name '^Ivolane 2010$' 2>/dev/null | head -n1 || true)
        [ -n "$f" ] && break
        sleep 0.005
    done
    echo "$f"
}

# A person's game waiting for a click, Alice alone: at rest nothing can happen, so the heartbeat
# sleeps. (A missing file gives the demonstration, where the computer plays.)
etat_personne_seule() {
    {
        for _ in 1 2 3 4 5 6 7 8; do printf '%s\r\n' "$(printf '999%.0s' $(seq 14))"; done
        printf 'Alice, \r\n'
        for _ in $(seq 11); do printf '%s\r\n' "$(printf '0%.0s' $(seq 31))"; done
        printf '111110000000011151\r\n'
    } >"$1"
}
