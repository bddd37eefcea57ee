#!/usr/bin/env bash
# The manual page renders with man, every groff warning on, and says nothing on standard error.
set -euo pipefail
page="$1"
# The name line it must show: the French page's unless told.
nom="${2:-ivolane - le jeu de Yams}"
plaintes="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" 2>&1 >/dev/null)"
if [ -n "$plaintes" ]; then
    echo "$plaintes" >&2
    exit 1
fi
# and it says something: its name line
LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" | grep -qF -- "$nom"
