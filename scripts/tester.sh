#!/usr/bin/env bash
# Builds the game twice and runs every test: the sanitizer build (logic, lab, fuzzing),
# then the normal build (logic, windows, end to end). Fails on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependances.sh || exit 1
echec=0

# 1. Logic under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz target.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DIVOLANE_LOGIQUE_SEULE=ON -DIVOLANE_SANITIZE=ON -DIVOLANE_FUZZ=ON >/dev/null &&
    cmake --build build-san &&
    ctest --test-dir build-san --output-on-failure -j2 || echec=1

# 2. Everything, normal build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build &&
    ctest --test-dir build --output-on-failure -j2 || echec=1

exit $echec
