#!/usr/bin/env bash
# Starts the game in the player's play directory, where ETAT.YAM stays between runs.
# Installed as bin/ivolane. The development scripts run it from the source tree with the build
# tree in IVOLANE_CONSTRUCTION: the command's own arguments are the player's.
set -euo pipefail

# The game's language, chosen as the game chooses it from the same variables as Qt reads them
# (LANGUAGE's list when set, else the first of LC_ALL, LC_MESSAGES, LANG): the first language
# that is French or has a translation (English), else French.
langue=fr
IFS=: read -r -a voulues <<<"${LANGUAGE:-}"
[ ${#voulues[@]} -gt 0 ] || voulues=("${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}")
for l in "${voulues[@]}"; do
    case "${l%%[_.@-]*}" in
    fr) break ;;
    en) langue=en && break ;;
    esac
done
# texte <French> <English>: the line in the game's language.
texte() {
    if [ "$langue" = en ]; then echo "$2"; else echo "$1"; fi
}

version="@PROJECT_VERSION@"
if [ $# -gt 1 ]; then
    texte "Ivolane : trop d'arguments ; la commande n'en prend aucun (essayez « ivolane --help »)." \
        "Ivolane: too many arguments; the command takes none (try \"ivolane --help\")." >&2
    exit 2
fi
case "${1-}" in
-h | --help)
    texte "Utilisation : ivolane [--help | --version]" "Usage: ivolane [--help | --version]"
    texte "Ouvre le jeu de Yams Ivolane 2010. La partie se joue dans \$XDG_DATA_HOME/ivolane" \
        "Opens the Yams dice game Ivolane 2010. The game is played in \$XDG_DATA_HOME/ivolane"
    texte "(par défaut ~/.local/share/ivolane) ; voir « man ivolane »." \
        "(by default ~/.local/share/ivolane); see \"man ivolane\"."
    texte "  -h, --help     affiche cette aide" "  -h, --help     shows this help"
    texte "  -V, --version  affiche la version" "  -V, --version  shows the version"
    exit 0
    ;;
-V | --version)
    if [ "${version#@}" = "$version" ]; then
        echo "Ivolane $version"
    else
        # the source tree's copy: the build tree knows the version
        echo "Ivolane $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' \
            "${IVOLANE_CONSTRUCTION:-.}/CMakeCache.txt" 2>/dev/null)"
    fi
    exit 0
    ;;
"") ;;
*)
    texte "Ivolane : argument inconnu « $1 » ; la commande n'en prend aucun (essayez « ivolane --help »)." \
        "Ivolane: unknown argument \"$1\"; the command takes none (try \"ivolane --help\")." >&2
    exit 2
    ;;
esac

if [ -n "${IVOLANE_CONSTRUCTION:-}" ]; then
    construction="$(cd "$IVOLANE_CONSTRUCTION" && pwd)"
    racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    programme="$construction/ui/ivolane"
    alerte="$construction/ui/ivolane-alerte"
    sources=("$construction/tools/corvane" "$construction/assets" "$construction/sound"
             "$racine/assets/sons" "$racine/assets")
else
    prefixe="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
    programme="$prefixe/@IVOLANE_LIBEXEC@/ivolane/ivolane"
    alerte="$prefixe/@IVOLANE_LIBEXEC@/ivolane/ivolane-alerte"
    sources=("$prefixe/@IVOLANE_LIBEXEC@/ivolane" "$prefixe/@IVOLANE_DATA@/ivolane")
fi

# What stops the game before it starts: said in the game's language on standard error, and in
# the game's box when there is a screen, for a player who started it from the desktop.
echec() {
    echo "$1" >&2
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$alerte" ]; then
        "$alerte" "$1" 2>/dev/null || true
    fi
    exit 1
}

if [ ! -x "$programme" ]; then
    echec "$(texte "Ivolane : programme introuvable ($programme)." \
        "Ivolane: program not found ($programme).")"
fi

# No HOME (a service, "env -i"): the user database knows the home folder.
if [ -z "${XDG_DATA_HOME:-}" ] && [ -z "${HOME:-}" ]; then
    HOME="$(getent passwd "$(id -u)" | cut -d: -f6)" || true
    [ -n "$HOME" ] ||
        echec "$(texte "Ivolane : HOME n'est pas défini et la base des utilisateurs ne donne pas de dossier personnel pour l'utilisateur $(id -u) ; aucun dossier de jeu ne peut être trouvé (définissez HOME ou XDG_DATA_HOME)." \
            "Ivolane: HOME is not set and the user database gives no home folder for user $(id -u); no play folder can be found (set HOME or XDG_DATA_HOME).")"
    export HOME
fi
jeu="${XDG_DATA_HOME:-$HOME/.local/share}/ivolane"
# A folder made here is the player's alone (its lock, its saved game); one that exists keeps
# the mode its owner gave it.
if [ ! -d "$jeu" ]; then
    mkdir -p -- "$(dirname -- "$jeu")" 2>/dev/null || true
    mkdir -m 700 -- "$jeu" 2>/dev/null || true
fi
[ -d "$jeu" ] ||
    echec "$(texte "Ivolane : impossible de créer le dossier de jeu $jeu ; aucune partie ne peut y être lue ni enregistrée." \
        "Ivolane: cannot create the play folder $jeu; no game can be read or saved there.")"

# Qt asks for a private folder of the session, and says so on standard error when the desktop
# gave none: one of the user's own, made once.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    prive="${TMPDIR:-/tmp}/ivolane-$(id -u)"
    mkdir -m 700 -- "$prive" 2>/dev/null || true
    if [ -d "$prive" ] && [ ! -L "$prive" ] && [ -O "$prive" ] &&
        [ "$(stat -c %a -- "$prive")" = 700 ]; then
        export XDG_RUNTIME_DIR="$prive"
    fi
fi

# A game already open in this folder holds its lock (platform/PartieUnique.h): the program
# brings that game forward and says so, and nothing of the folder is touched, not even a
# missing sound. The folder itself is the lock where no lock file can be opened.
ouverte=0
for verrou in "$jeu/.ivolane.verrou" "$jeu"; do
    code=0
    # flock makes a missing lock file: the owner's alone, as the game makes it.
    (umask 077 && flock -s -n -E 75 -- "$verrou" true 2>/dev/null) || code=$?
    case $code in
    0) break ;;
    75) ouverte=1 && break ;;
    esac
done

# The companion program and the default sounds come along when missing; a file the
# player put there (another tune named ivolane.mid, say) is never replaced.
for nom in corvane.exe ivolane.wav ivolane.mid; do
    [ "$ouverte" = 1 ] && break
    [ -e "$jeu/$nom" ] && continue
    for dossier in "${sources[@]}"; do
        if [ -f "$dossier/$nom" ]; then
            # Without it the game still plays (silent, or without its companion). A copy cut
            # short (a full disk) goes, or it would stand for the player's own file for ever.
            if ! cp -p -- "$dossier/$nom" "$jeu/$nom" 2>/dev/null; then
                rm -f -- "$jeu/$nom"
                texte "Ivolane : impossible de copier $nom dans $jeu ; le jeu démarre sans lui." \
                    "Ivolane: cannot copy $nom into $jeu; the game starts without it." >&2
            fi
            break
        fi
    done
done

cd -- "$jeu" 2>/dev/null ||
    echec "$(texte "Ivolane : impossible d'entrer dans le dossier de jeu $jeu ; aucune partie ne peut y être lue ni enregistrée." \
        "Ivolane: cannot enter the play folder $jeu; no game can be read or saved there.")"
exec "$programme"
