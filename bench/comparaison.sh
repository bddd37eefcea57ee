#!/usr/bin/env bash
# Prints the game's figures beside those of the Yahtzee games Debian packages, all measured in one
# run on one bare virtual screen (measures, asserts nothing). The game is started as a player
# starts it, each of the ways of bench/commun.sh (commande_du_jeu): "ivolane" through the launcher
# with its default sounds and SDL's disk driver, "ivolane_muet" without sound files,
# "ivolane_sans_sortie" with no audio device. The other games make no sound.
# Usage: bench/comparaison.sh [build dir]   (default: build). LANCEMENTS, REPOS and DEMO change
# the number of start-ups (10) and the seconds of idle (30) and of demonstration (30); PROGRAMME
# measures another build of the game (an older commit's) with this one's tools. Installs
# openyahtzee, tali and kiriki with apt-get (through sudo when not root), and Xvfb, xdotool and
# dbus-daemon when they are missing.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"

paquets=(openyahtzee tali kiriki xvfb xdotool dbus-daemon)
manquants=()
installes=$(dpkg-query -W -f='${Package} ${Status}\n' "${paquets[@]}" 2>/dev/null || true)
for p in "${paquets[@]}"; do
    grep -q "^$p .* ok installed$" <<<"$installes" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation de : ${manquants[*]}"
    sudo_si_besoin=()
    [ "$(id -u)" -ne 0 ] && sudo_si_besoin=(sudo)
    "${sudo_si_besoin[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq \
        --no-install-recommends "${manquants[@]}" >/dev/null
fi
cmake --build "$construction" --target ivolane ivolane-fenetre-nue >/dev/null
outil_de_mesure "$construction"
programme="${PROGRAMME:-$construction/ui/ivolane}"
# The floor of our stack: a bare Qt window of the game's size.
nue="$construction/bench/ivolane-fenetre-nue"

jeux=(ivolane ivolane_muet ivolane_sans_sortie nue openyahtzee tali kiriki)
# The game's ways, by the name of each row.
declare -A facon=([ivolane]=sons [ivolane_muet]=muet [ivolane_sans_sortie]=sans_sortie)
lancements=${LANCEMENTS:-10}
repos=${REPOS:-30}
jeu_demo=${DEMO:-30}

echo "Date : $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine : $(nproc) cœurs, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)," \
    "$(awk '/MemTotal/ {printf "%.1f Go", $2 / 1048576}' /proc/meminfo)"
echo "Charge au début (1, 5, 15 min) : $(charge)"
echo "Versions : ivolane $(git -C "$racine" describe --always --dirty 2>/dev/null || echo "?")," \
    "$(dpkg-query -W -f='${Package} ${Version}, ' openyahtzee tali kiriki | sed 's/, $//')"
echo "Écran : Xvfb 1024x768x24 nu (sans gestionnaire de fenêtres), un bus de session D-Bus pour tous"
echo

essai="$(mktemp -d)"
ecran_virtuel
# One session bus for every program, as a desktop has; no accessibility bus.
read -r adresse bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS="$adresse" NO_AT_BRIDGE=1
lanceur=""
nettoie() {
    if [ -n "$lanceur" ]; then kill "$lanceur" 2>/dev/null || true; fi
    kill "$bus" "$xvfb" 2>/dev/null || true
    rm -rf "$essai"
}
trap nettoie EXIT

mediane() { sort -n | awk '{a[NR] = $1} END {if (NR % 2) print a[(NR + 1) / 2]; else if (NR) print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Starts a game in a directory of its own (home, configuration and data empty but for what the
# mode needs) and waits for its first painted frame: sets $lanceur, $demarrage (ms) and $fenetre.
# Modes: "repos" waits for a person's click; "ordinateur" lets the computer play.
lance() {
    local jeu=$1 mode=$2 dossier debut commande=() variables=() ici
    dossier="$(mktemp -d "$essai/$jeu.XXXX")"
    mkdir -p "$dossier"/{home,config,data,cache,run}
    chmod 700 "$dossier/run"
    ici=$dossier
    case $jeu in
    ivolane*)
        # as a desktop starts it: its variables set here rather than through env, a process more
        commande_du_jeu "${facon[$jeu]}" "$dossier/data"
        commande=("${programme_jeu[@]}")
        variables=("${variables_jeu[@]}")
        ici=${dossier_jeu:-$dossier}
        # No state file gives the demonstration, where the computer plays at once.
        [ "$mode" = repos ] && etat_personne_seule "$dossier/data/ivolane/ETAT.YAM"
        ;;
    nue) commande=("$nue") ;;
    openyahtzee) commande=(/usr/games/openyahtzee) ;;
    tali)
        # By default a person plays first against three computers; five with a pause between
        # their throws, so their turns can be watched.
        commande=(/usr/games/tali)
        [ "$mode" = ordinateur ] && commande+=(--computers=5 --delay)
        ;;
    kiriki)
        # Kiriki opens on a demonstration of six computers; without it a person plays first.
        commande=(/usr/games/kiriki)
        [ "$mode" = repos ] && printf '[general]\nstartupDemoEnabled=false\n' >"$dossier/config/kirikirc"
        ;;
    esac
    debut=$(maintenant)
    (cd "$ici" && export HOME="$dossier/home" XDG_CONFIG_HOME="$dossier/config" \
        XDG_DATA_HOME="$dossier/data" XDG_CACHE_HOME="$dossier/cache" \
        XDG_RUNTIME_DIR="$dossier/run" "${variables[@]}" && exec "${commande[@]}") \
        >"$dossier/sortie.txt" 2>&1 &
    lanceur=$!
    demarrage="" fenetre=""
    read -r demarrage fenetre _ < <("$mesure" premiere "$debut") || true
}

arrete() {
    kill "$lanceur" 2>/dev/null || true
    for _ in $(seq 50); do
        [ "$(awk '{print $3}' "/proc/$lanceur/stat" 2>/dev/null || echo Z)" = Z ] && break
        sleep 0.1
    done
    kill -9 "$lanceur" 2>/dev/null || true
    wait "$lanceur" 2>/dev/null || true
    lanceur=""
}

clique() { xdotool mousemove --window "$fenetre" "$1" "$2" && sleep 0.2 && xdotool click 1; }

# The pace of an animation from the times a region changed: a step is a burst of changes (a
# program may draw its dice one by one within a frame), steps closer than half a second belong to
# one animation. Prints the median step-to-step time in ms and the number of steps.
allure() {
    awk 'NR == 1 || $1 - p > 40 {print $1} {p = $1}' "$1" |
        awk 'NR > 1 && $1 - q < 500 {print $1 - q} {q = $1}' >"$1.pas"
    [ -s "$1.pas" ] && echo "$(mediane <"$1.pas") $(wc -l <"$1.pas")"
}

declare -A demarrages memoire_kb repos_ns anim_ms anim_pas ordi_pct glisse memoire_demo_kb
echo "Lancement jusqu'à la première image peinte ($lancements fois chacun, tour à tour) :"
for _ in $(seq "$lancements"); do
    for jeu in "${jeux[@]}"; do
        lance "$jeu" repos
        demarrages[$jeu]+="${demarrage:-?} "
        sleep 0.5
        arrete
    done
done
for jeu in "${jeux[@]}"; do echo "  $jeu : ${demarrages[$jeu]}ms"; done

echo
echo "Au repos, une partie attendant un clic (mémoire 2 s après la première image, processeur sur $repos s) :"
for jeu in "${jeux[@]}"; do
    lance "$jeu" repos
    sleep 2
    memoire_kb[$jeu]=$(memoire "$lanceur")
    avant=$(processeur "$lanceur")
    sleep "$repos"
    apres=$(processeur "$lanceur")
    repos_ns[$jeu]=$((apres - avant))
    echo "  $jeu : $(awk -v k="${memoire_kb[$jeu]}" 'BEGIN {printf "%.1f Mo", k / 1024}'), " \
        "$(awk -v n="${repos_ns[$jeu]}" -v d="$repos" 'BEGIN {printf "%.1f ms (%.3f %% d\047un cœur)", n / 1e6, n / 1e9 / d * 100}')"
    # Then a throw by the person's click, to see whether the dice are animated (the mat of ours is
    # animated by the computer's throws, below).
    # Kiriki has thrown at the turn's start: its button throws again the dice picked first.
    choix=()
    case $jeu in
    openyahtzee) region=(0 395 370 65) bouton=(405 427) ;;
    tali) region=(0 80 88 360) bouton=(46 467) ;;
    kiriki) region=(0 60 120 460) bouton=(63 531) choix=(60 110 60 200 60 290 60 380 60 470) ;;
    *) region=() ;;
    esac
    if [ ${#region[@]} -gt 0 ]; then
        for ((i = 0; i < ${#choix[@]}; i += 2)); do clique "${choix[i]}" "${choix[i + 1]}"; done
        "$mesure" changements "$fenetre" "${region[@]}" 4 >"$essai/$jeu.changements" &
        sondeur=$!
        sleep 0.5
        clique "${bouton[@]}"
        wait "$sondeur"
        read -r "anim_ms[$jeu]" "anim_pas[$jeu]" < <(allure "$essai/$jeu.changements") || true
        echo "    un lancer : $(wc -l <"$essai/$jeu.changements") changements des dés," \
            "${anim_pas[$jeu]:-0} pas d'animation${anim_ms[$jeu]:+ (médiane ${anim_ms[$jeu]} ms)}"
    fi
    arrete
done

echo
echo "Pendant que l'ordinateur joue :"
# Ours: the demonstration from the start; the first glide, the first throws' animation on the
# mat (the sheet and the cup's corner left out), then the processor.
"$mesure" pointeur 8 >"$essai/pointeur" &
sondeur_pointeur=$!
lance ivolane ordinateur
"$mesure" changements "$fenetre" 150 0 378 300 20 >"$essai/ivolane.changements"
wait "$sondeur_pointeur"
glisse[ivolane]=$(allure_glissades "$essai/pointeur")
read -r "anim_ms[ivolane]" "anim_pas[ivolane]" < <(allure "$essai/ivolane.changements") || true
echo "  ivolane : glissades $(awk -v g="${glisse[ivolane]}" 'BEGIN {split(g, a, " "); printf "%s pixels/s (%s pixels en %s ms)", a[1], a[2], a[3]}')," \
    "animation ${anim_pas[ivolane]:-0} pas (médiane ${anim_ms[ivolane]:-?} ms)"
# Then the three ways of ours and kiriki's silent demonstration, in turn (ours: after its first
# 20 s, which the run above gave the first).
for jeu in ivolane kiriki ivolane_muet ivolane_sans_sortie; do
    case $jeu in
    kiriki) lance kiriki ordinateur && sleep 1 ;;
    ivolane) ;;
    *) lance "$jeu" ordinateur && sleep 20 ;;
    esac
    avant=$(processeur "$lanceur")
    sleep "$jeu_demo"
    apres=$(processeur "$lanceur")
    memoire_demo_kb[$jeu]=$(memoire "$lanceur")
    ordi_pct[$jeu]=$(awk -v n=$((apres - avant)) -v d="$jeu_demo" 'BEGIN {printf "%.2f", n / 1e9 / d * 100}')
    echo "  $jeu : démonstration, $(awk -v n=$((apres - avant)) 'BEGIN {printf "%.0f ms", n / 1e6}') en $jeu_demo s (${ordi_pct[$jeu]} % d'un cœur)," \
        "$(awk -v k="${memoire_demo_kb[$jeu]}" 'BEGIN {printf "%.1f Mo", k / 1024}') résidents à la fin"
    arrete
done
# Tali: a person's score, then the five computers' turns, until the window stops changing.
lance tali ordinateur
sleep 1
t0=$(maintenant)
"$mesure" changements "$fenetre" 0 0 700 490 15 >"$essai/tali.changements" &
sondeur=$!
sleep 0.5
avant=$(processeur "$lanceur")
t1=$(maintenant)
clique 370 432
wait "$sondeur"
apres=$(processeur "$lanceur")
duree_ms=$(awk -v d=$(((t1 - t0) / 1000000)) 'END {printf "%.0f", $1 - d}' "$essai/tali.changements")
ordi_pct[tali]=$(awk -v n=$((apres - avant)) -v d="$duree_ms" 'BEGIN {if (d > 0) printf "%.2f", n / 1e6 / d * 100}')
echo "  tali : cinq tours d'ordinateurs, $(awk -v n=$((apres - avant)) 'BEGIN {printf "%.0f ms", n / 1e6}') en $duree_ms ms (${ordi_pct[tali]} % d'un cœur)"
arrete
echo "Charge à la fin (1, 5, 15 min) : $(charge)"

# The table: each figure of the other games followed by its ratio to ours (theirs / ours).
rapport() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0 && a != "") printf " (×%.2g)", a / b}'; }
cellule() { # value, ours, unit
    [ -z "$1" ] && return
    printf '%s%s' "$1$3" "$(rapport "$1" "$2")"
}
declare -A dem mem rep
# These tables are read by ligne, through their names.
# shellcheck disable=SC2034
for jeu in "${jeux[@]}"; do
    dem[$jeu]=$(tr ' ' '\n' <<<"${demarrages[$jeu]}" | grep -E '^[0-9]+$' | mediane)
    mem[$jeu]=$(awk -v k="${memoire_kb[$jeu]}" 'BEGIN {printf "%.1f", k / 1024}')
    rep[$jeu]=$(awk -v n="${repos_ns[$jeu]}" -v d="$repos" 'BEGIN {printf "%.3f", n / 1e9 / d * 100}')
done
echo
echo "Ivolane as a player runs it: the launcher, its default sounds, SDL's disk driver; the other"
echo "games make no sound."
echo
echo "| figure | Ivolane | openyahtzee | tali | kiriki |"
echo "|---|---|---|---|---|"
ligne() { # title, array name, unit, n/a texts for openyahtzee tali kiriki
    local titre=$1 unite=$3
    local -n valeurs=$2
    local sortie="| $titre | ${valeurs[ivolane]:-n/a}$unite"
    local i=4
    for jeu in openyahtzee tali kiriki; do
        if [ -n "${valeurs[$jeu]:-}" ]; then
            sortie+=" | $(cellule "${valeurs[$jeu]}" "${valeurs[ivolane]:-}" "$unite")"
        else
            sortie+=" | ${!i}"
        fi
        i=$((i + 1))
    done
    echo "$sortie |"
}
# shellcheck disable=SC2034 # read by ligne, through its name
declare -A gl=([ivolane]="${glisse[ivolane]%% *}")
ligne "start-up to the first painted frame (median of $lancements)" dem " ms" "" "" ""
plage() { tr ' ' '\n' <<<"${demarrages[$1]}" | grep -E '^[0-9]+$' | sort -n | sed -n '1p;$p' | paste -sd'-'; }
echo "| start-up, fastest and slowest | $(plage ivolane) ms | $(plage openyahtzee) ms | $(plage tali) ms | $(plage kiriki) ms |"
ligne "resident memory, idle" mem " MB" "" "" ""
ligne "CPU idle ($repos s, % of a core)" rep " %" "" "" ""
ligne "CPU while the computer plays (% of a core)" ordi_pct " %" "n/a (no computer player)" "" ""
ligne "dice animation, step to step (median)" anim_ms " ms" "n/a" "n/a (no animation)" "n/a (no animation)"
ligne "glide of the computer's pointer" gl " px/s" "n/a" "n/a" "n/a"

# Ours, each way, against the bare window and kiriki, measured in the same run.
parts() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0 && a != "") printf "×%.2f", a / b}'; }
echo
echo "| figure | ivolane (sounds, disk driver) | ivolane_muet (no sound file) | ivolane_sans_sortie (no audio device) | bare Qt window | kiriki (no sound) |"
echo "|---|---|---|---|---|---|"
rangee() { # title, array name, unit, the bare window's and kiriki's value
    local -n v=$2
    echo "| $1 | ${v[ivolane]:-}$3 | ${v[ivolane_muet]:-}$3 | ${v[ivolane_sans_sortie]:-}$3 | ${v[nue]:-n/a}${v[nue]:+$3} | ${v[kiriki]:-}$3 |"
}
declare -A md
for jeu in "${!memoire_demo_kb[@]}"; do
    md[$jeu]=$(awk -v k="${memoire_demo_kb[$jeu]}" 'BEGIN {printf "%.1f", k / 1024}')
done
rangee "start-up to the first painted frame (median of $lancements, alternated)" dem " ms"
rangee "resident memory, idle" mem " MB"
rangee "CPU idle ($repos s, % of a core)" rep " %"
rangee "CPU of the demonstration ($jeu_demo s, % of a core)" ordi_pct " %"
rangee "resident memory at the end of the demonstration" md " MB"
echo "| first frame / the bare window's | $(parts "${dem[ivolane]}" "${dem[nue]}") | $(parts "${dem[ivolane_muet]}" "${dem[nue]}") | $(parts "${dem[ivolane_sans_sortie]}" "${dem[nue]}") | | |"
echo "| memory idle / the bare window's | $(parts "${mem[ivolane]}" "${mem[nue]}") | $(parts "${mem[ivolane_muet]}" "${mem[nue]}") | $(parts "${mem[ivolane_sans_sortie]}" "${mem[nue]}") | | |"
echo "| memory in the demonstration / the bare window's idle | $(parts "${md[ivolane]}" "${mem[nue]}") | $(parts "${md[ivolane_muet]}" "${mem[nue]}") | $(parts "${md[ivolane_sans_sortie]}" "${mem[nue]}") | | |"
echo "| CPU of the demonstration / kiriki's | $(parts "${ordi_pct[ivolane]}" "${ordi_pct[kiriki]}") | $(parts "${ordi_pct[ivolane_muet]}" "${ordi_pct[kiriki]}") | $(parts "${ordi_pct[ivolane_sans_sortie]}" "${ordi_pct[kiriki]}") | | |"
