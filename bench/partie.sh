#!/usr/bin/env bash
# Prints what a scored click costs in the windows and the memory after 20 games against after 1
# (measures, asserts nothing). Usage: bench/partie.sh [build dir]   (default: build).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
cmake --build "$construction" --target ivolane-mesure-partie >/dev/null
QT_QPA_PLATFORM=offscreen "$construction/bench/ivolane-mesure-partie"
