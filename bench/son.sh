#!/usr/bin/env bash
# Prints the time from the start of a sound to its first sample written (measures, asserts nothing).
# Usage: bench/son.sh [build dir]   (default: build). The sound goes to SDL's disk driver.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$(cd "${1:-$racine/build}" && pwd)"
cmake --build "$construction" --target ivolane-mesure-son >/dev/null
"$construction/bench/ivolane-mesure-son" "$racine/assets/sons" 2> >(grep -v 'disk i/o\|Writing to file' >&2 || true)
