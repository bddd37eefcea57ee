#!/usr/bin/env bash
# The quality gate, run by ctest: "format" checks every C++ source against .clang-format,
# "shellcheck" every shell script of scripts/, bench/ and .ci/, "inclusions" that the game's
# sources include one another without a cycle and only downwards: game/ and platform/ their own,
# sound/ those two and itself, ui/ any. Prints what is wrong and fails.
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
inclusions)
    # A unit is a header with its source; an include names a header of the four folders.
    declare -A unite
    while read -r f; do
        unite[$(basename "$f")]="${f%.h}"
    done < <(find game platform sound ui -name '*.h')
    aretes=$(mktemp)
    trap 'rm -f "$aretes"' EXIT
    echec=0
    while read -r f; do
        u=${f%.*}
        while read -r inclus; do
            v=${unite[$inclus]:-}
            if [ -z "$v" ] || [ "$v" = "$u" ]; then continue; fi
            echo "$u $v" >>"$aretes"
            case "${u%%/*}>${v%%/*}" in
            game\>game | platform\>platform | sound\>game | sound\>platform | sound\>sound | ui\>*) ;;
            *)
                echo "$f inclut $inclus : une couche basse n'inclut pas une couche haute" >&2
                echec=1
                ;;
            esac
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
    done < <(find game platform sound ui \( -name '*.cpp' -o -name '*.h' \))
    # tsort names the units of any cycle.
    tsort "$aretes" >/dev/null || echec=1
    exit "$echec"
    ;;
*)
    echo "usage : $0 format|shellcheck|inclusions" >&2
    exit 2
    ;;
esac
