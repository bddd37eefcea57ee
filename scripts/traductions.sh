#!/usr/bin/env bash
# Brings the translations' sources up to date with the texts the game marks for translation
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP): each translations/ivolane_<langue>.ts
# gains the new texts, marked unfinished, and loses the ones gone. Translate them in Qt
# Linguist (linguist), or in the file itself, then build: lrelease makes the .qm.
# With a folder as argument, writes updated copies there and leaves the tree alone.
set -euo pipefail
cd "$(dirname "$0")/.."

outils="$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
lupdate="$outils/lupdate"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)" || {
    echo "lupdate est introuvable : installez le paquet qt6-l10n-tools." >&2
    exit 1
}

# The folders whose texts a person reads; the game's rules (game/) speak through named
# messages, whose texts are in ui/, and mark the few sentences that carry a folder or a reason.
SOURCES=(ui sound platform game)

cible="${1:-translations}"
for ts in translations/ivolane_*.ts; do
    [ "$cible" = translations ] || cp -- "$ts" "$cible/"
    "$lupdate" -silent -no-obsolete -locations none -source-language fr \
        "${SOURCES[@]}" -ts "$cible/$(basename "$ts")"
done
