#!/bin/sh
# Starts the game in the player's play directory, where ETAT.YAM stays between runs.
# Installed as bin/ivolane. The development scripts run it from the source tree with the build
# tree in IVOLANE_CONSTRUCTION: the command's own arguments are the player's.
# A start that finds its play folder runs builtins only, up to the game: each process started
# here would cost the start-up some milliseconds. The system's sh, quicker to start than bash.
set -eu

# The game's language, chosen as the game chooses it from the same variables as Qt reads them
# (LANGUAGE's list when set, else the first of LC_ALL, LC_MESSAGES, LANG): the first language
# that is French or has a translation (English), else French.
langue=fr
# choisit CODE: true when the code names a language the game speaks, then in $langue.
choisit() {
    case "${1%%[_.@-]*}" in
    fr) return 0 ;;
    en) langue=en && return 0 ;;
    esac
    return 1
}
if [ -n "${LANGUAGE:-}" ]; then
    ifs=$IFS
    IFS=:
    set -f
    for l in $LANGUAGE; do
        choisit "$l" && break
    done
    set +f
    IFS=$ifs
else
    choisit "${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" || true
fi
# texte <French> <English>: the line in the game's language.
texte() {
    if [ "$langue" = en ]; then printf '%s\n' "$2"; else printf '%s\n' "$1"; fi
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

# absolu NAME FOLDER: the folder's absolute path in the variable NAME, as `cd` and `pwd` give it.
absolu() {
    ici=$PWD
    # not through CDPATH
    case $2 in
    /*) dossier=$2 ;;
    *) dossier=./$2 ;;
    esac
    cd -- "$dossier" || return 1
    eval "$1=\$PWD"
    cd -- "$ici" 2>/dev/null || true
}
script=$0
# Linked from elsewhere (a folder on the PATH): its installed place is the link's end.
[ ! -L "$script" ] || script=$(readlink -f -- "$script")
case $script in
*/*) ici_script=${script%/*} ;;
*) ici_script=. ;;
esac
construction="" racine="" prefixe=""
if [ -n "${IVOLANE_CONSTRUCTION:-}" ]; then
    absolu construction "$IVOLANE_CONSTRUCTION"
    absolu racine "$ici_script/.."
    programme="$construction/ui/ivolane"
    alerte="$construction/ui/ivolane-alerte"
    sources="$construction/tools/corvane:$construction/assets:$construction/sound"
    sources="$sources:$racine/assets/sons:$racine/assets"
else
    absolu prefixe "$ici_script/.."
    programme="$prefixe/@IVOLANE_LIBEXEC@/ivolane/ivolane"
    alerte="$prefixe/@IVOLANE_LIBEXEC@/ivolane/ivolane-alerte"
    sources="$prefixe/@IVOLANE_LIBEXEC@/ivolane:$prefixe/@IVOLANE_DATA@/ivolane"
fi

# What stops the game before it starts: said in the game's language on standard error, and in
# the game's box when there is a screen, for a player who started it from the desktop.
echec() {
    printf '%s\n' "$1" >&2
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
    utilisateur=$(id -u)
    HOME="$(getent passwd "$utilisateur" | cut -d: -f6)" || true
    [ -n "$HOME" ] ||
        echec "$(texte "Ivolane : HOME n'est pas défini et la base des utilisateurs ne donne pas de dossier personnel pour l'utilisateur $utilisateur ; aucun dossier de jeu ne peut être trouvé (définissez HOME ou XDG_DATA_HOME)." \
            "Ivolane: HOME is not set and the user database gives no home folder for user $utilisateur; no play folder can be found (set HOME or XDG_DATA_HOME).")"
    export HOME
fi
jeu="${XDG_DATA_HOME:-$HOME/.local/share}/ivolane"
# A folder made here is the player's alone (its lock, its saved game); one that exists keeps
# the mode its owner gave it, and the folders made above it the usual mode.
# shellcheck disable=SC2174
[ -d "$jeu" ] || mkdir -p -m 700 -- "$jeu" 2>/dev/null || true
[ -d "$jeu" ] ||
    echec "$(texte "Ivolane : impossible de créer le dossier de jeu $jeu ; aucune partie ne peut y être lue ni enregistrée." \
        "Ivolane: cannot create the play folder $jeu; no game can be read or saved there.")"

# Qt asks for a private folder of the session, and says so on standard error when the desktop
# gave none: one of the user's own, made once.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    prive="${TMPDIR:-/tmp}/ivolane-$(id -u)"
    # made here, it is as asked; found there, its mode is looked at
    if mkdir -m 700 -- "$prive" 2>/dev/null ||
        { [ -d "$prive" ] && [ ! -L "$prive" ] && [ -O "$prive" ] &&
            [ "$(stat -c %a -- "$prive")" = 700 ]; }; then
        export XDG_RUNTIME_DIR="$prive"
    fi
fi

# The companion program and the default sounds come along when missing: the game copies them
# once it holds the folder's lock (ui/main.cpp), so that a game already open there finds its
# folder untouched and a file the player put there (another tune named ivolane.mid, say) is
# never replaced.
export IVOLANE_FICHIERS_PAR_DEFAUT="$sources"

cd -- "$jeu" 2>/dev/null ||
    echec "$(texte "Ivolane : impossible d'entrer dans le dossier de jeu $jeu ; aucune partie ne peut y être lue ni enregistrée." \
        "Ivolane: cannot enter the play folder $jeu; no game can be read or saved there.")"
exec "$programme"
