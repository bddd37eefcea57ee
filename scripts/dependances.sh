#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and play, when they are missing; with
# --tests, also those of its tools, tests and benchmarks.
set -euo pipefail

PAQUETS=(
    # build
    g++ cmake ninja-build pkg-config
    # the windows and the sound
    qt6-base-dev qt6-wayland libsdl2-dev libfluidsynth3 libpng-dev timgm6mb-soundfont fonts-dejavu-core
    fonts-urw-base35
    # the languages: lrelease builds the game's translations, Qt's own come from Debian
    qt6-l10n-tools qt6-translations-l10n
)
if [ "${1:-}" = "--tests" ]; then
    PAQUETS+=(
        # the lab's JSON
        nlohmann-json3-dev
        # tests: logic, fuzzing, end to end under a virtual screen, bare and under a window manager
        googletest libgtest-dev clang libclang-rt-14-dev xvfb xdotool x11-utils xauth libx11-dev openbox
        # end to end on a Wayland desktop
        weston
        # end to end through a screen reader's eyes: the accessibility bus and its client library
        at-spi2-core dbus-daemon python3-pyatspi
        # the window benchmark reads the first frame's pixels
        imagemagick
        # the package: cpack's dpkg-shlibdeps, lintian, the AppStream file, the desktop entry,
        # the manual page
        dpkg-dev lintian appstream desktop-file-utils man-db groff-base
        # the quality gate: the sources' format, the shell scripts' lint
        clang-format shellcheck
    )
fi

# One query for all of them: the play command runs this at every start, and a query a package
# cost it most of a second.
declare -A installes=()
while IFS=$'\t' read -r nom etat; do
    [[ $etat == *" ok installed" ]] && installes[$nom]=1
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${PAQUETS[@]}" 2>/dev/null || true)
manquants=()
for p in "${PAQUETS[@]}"; do
    [ -n "${installes[$p]:-}" ] || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}"
sudo_si_besoin=()
[ "$(id -u)" -ne 0 ] && sudo_si_besoin=(sudo)
"${sudo_si_besoin[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq "${manquants[@]}"
