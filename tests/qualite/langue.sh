#!/usr/bin/env bash
# The translations kept complete: every text marked for translation has its translation in each
# translations/ivolane_<langue>.ts, none left unfinished (lupdate's update of a copy, read back by
# lrelease's own count); and every text of a sentence in the windows' sources is marked. Prints
# what is wrong and fails.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
bash scripts/traductions.sh "$copies" || exit 1
lrelease="$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lrelease"

echec=0
for ts in "$copies"/*.ts; do
    nom=$(basename "$ts")
    rapport=$("$lrelease" "$ts" -qm "$copies/${nom%.ts}.qm" 2>&1)
    inacheves=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$rapport")
    absents=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$rapport")
    if [ -z "$inacheves" ] || [ "$inacheves" != 0 ] || [ "${absents:-0}" != 0 ]; then
        echo "$nom : des textes sans traduction ($rapport)" >&2
        echo "  bash scripts/traductions.sh met le fichier à jour ; traduisez-les dans Qt Linguist." >&2
        diff <(cat "translations/$nom") "$ts" >&2
        echec=1
    fi
done

# A sentence written in a source and shown without passing through the translation: every
# string literal with two words in a row, or a letter beyond ASCII, must be part of a text of the
# .ts files (lupdate found it marked), or be a name that no language changes.
# Pending: the main window and its sheet, whose texts move to the named messages' table.
EN_ATTENTE='^$'
NOMS_PROPRES='^(MS Sans Serif|Nimbus Sans|ms sans serif|Ivolane 2010|DejaVu Sans)$'
mapfile -t fichiers < <(find ui sound platform -name '*.cpp' | sort | grep -Ev "$EN_ATTENTE")
perl -CSD -Mutf8 -e '
    use strict;
    my ($noms, @fichiers) = @ARGV;
    my %textes;
    for my $ts (glob "'"$copies"'/*.ts") {
        open my $f, "<:encoding(UTF-8)", $ts or die;
        local $/; my $x = <$f>;
        while ($x =~ m{<source>(.*?)</source>}sg) {
            my $t = $1;
            $t =~ s/&apos;/\x27/g; $t =~ s/&quot;/"/g; $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g;
            $t =~ s/&amp;/&/g;
            $textes{$t} = 1;
        }
    }
    my $tout = join("\x00", keys %textes);
    my $echec = 0;
    for my $fichier (@fichiers) {
        open my $f, "<:encoding(UTF-8)", $fichier or die;
        local $/; my $c = <$f>;
        $c =~ s{//[^\n]*}{}g;
        $c =~ s{/\*.*?\*/}{}sg;
        while ($c =~ m{"((?:[^"\\\n]|\\.)*)"}g) {
            my $l = $1;
            $l =~ s/\\n/\n/g; $l =~ s/\\(.)/$1/g;
            next unless $l =~ /\p{L}{2,} +\p{L}|[^\x00-\x7f]/;
            next if $l =~ /$noms/;
            next if index($tout, $l) >= 0;
            (my $montre = $l) =~ s/\n/\\n/g;
            print STDERR "$fichier : texte montré sans traduction : \"$montre\"\n";
            $echec = 1;
        }
    }
    exit $echec;
' "$NOMS_PROPRES" "${fichiers[@]}" || echec=1
exit $echec
