#!/usr/bin/env bash
# Builds the game twice and runs every test: the sanitizer build (logic, lab, fuzzing, windows
# offscreen, the soak), then the normal build (all of it, end to end included). Warnings are errors
# in both, and each runs the quality gate (tests labelled qualite). Fails on any failure.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
bash scripts/dependances.sh --tests || exit 1
echec=0

# 1. Under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz target: every test but
# the end-to-end cases, which run the real program under Xvfb in the normal build.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What system libraries keep for good is theirs; the game's own leaks still fail the run.
export LSAN_OPTIONS="suppressions=$PWD/scripts/fuites-systeme.supp:print_suppressions=0"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DIVOLANE_LOGIQUE_SEULE=OFF -DIVOLANE_SANITIZE=ON -DIVOLANE_FUZZ=ON \
    -DIVOLANE_BOUT_EN_BOUT=OFF -DIVOLANE_BANCS=OFF -DIVOLANE_WERROR=ON >/dev/null &&
    cmake --build build-san &&
    ctest --test-dir build-san --output-on-failure -j2 || echec=1

# 2. Everything, normal build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIVOLANE_WERROR=ON >/dev/null &&
    cmake --build build &&
    ctest --test-dir build --output-on-failure -j2 || echec=1

exit $echec
