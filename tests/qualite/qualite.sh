#!/usr/bin/env bash
# The quality gate, run by ctest: "format" checks every C++ source against .clang-format,
# "shellcheck" every shell script of scripts/, bench/ and .ci/. Prints what is wrong and fails.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1

case "${1:-}" in
format)
    mapfile -t fichiers < <(find game platform sound ui tools tests bench -type f \
        \( -name '*.cpp' -o -name '*.h' \) | sort)
    clang-format --dry-run --Werror "${fichiers[@]}"
    ;;
shellcheck)
    mapfile -t fichiers < <(find scripts bench .ci -type f \
        \( -name '*.sh' -o -path '.ci/*' \) | sort)
    shellcheck "${fichiers[@]}"
    ;;
*)
    echo "usage : $0 format|shellcheck" >&2
    exit 2
    ;;
esac
