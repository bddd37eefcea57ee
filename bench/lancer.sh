#!/usr/bin/env bash
# Prints the throw's pace on a virtual screen with the real clock (measures, asserts nothing).
# Usage: bench/lancer.sh [build dir] [throws]   (default: build, 20). Needs Xvfb.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
cmake --build "$construction" --target ivolane-mesure-lancer >/dev/null
# shellcheck source=bench/commun.sh
source "$racine/bench/commun.sh"
ecran_virtuel
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$(mktemp -d)" \
    "$construction/bench/ivolane-mesure-lancer" "${2:-20}"
