#!/usr/bin/env bash
# Checks `ivolane-labo simule`: its one line, the same figures for the same seed,
# and a refused command line answered with an error line and a failing exit code.
# Usage: verifie_simule.sh <ivolane-labo>
set -uo pipefail
labo=$1
echec=0
faute() {
    echo "$*" >&2
    echec=1
}

forme='^\{"parties":3000,"moyenne":[0-9.]+,"ecart_type":[0-9.]+,"minimum":[0-9]+,"maximum":[0-9]+,"part_bonus":[0-9.e-]+,"part_yam":[0-9.e-]+,"part_second_yam":[0-9.e-]+,"parties_par_seconde":[0-9]+\}$'
a=$("$labo" simule --parties 3000 --graine 7) || faute "simule a échoué"
b=$("$labo" simule --graine 7 --parties 3000) || faute "simule a échoué"
c=$("$labo" simule --parties 3000 --graine 8) || faute "simule a échoué"
[[ $a =~ $forme ]] || faute "ligne inattendue : $a"
sans_vitesse() { sed 's/,"parties_par_seconde":[0-9]*//' <<<"$1"; }
[ "$(sans_vitesse "$a")" = "$(sans_vitesse "$b")" ] || faute "même graine, chiffres différents : $a / $b"
[ "$(sans_vitesse "$a")" != "$(sans_vitesse "$c")" ] || faute "graines 7 et 8, mêmes chiffres : $a"

# Every figure within its range: totals of a real game, shares between 0 and 1.
champ() { sed -E "s/.*\"$2\":([^,}]*).*/\1/" <<<"$1"; }
awk -v min="$(champ "$a" minimum)" -v max="$(champ "$a" maximum)" \
    -v moy="$(champ "$a" moyenne)" -v et="$(champ "$a" ecart_type)" \
    -v pb="$(champ "$a" part_bonus)" -v py="$(champ "$a" part_yam)" \
    -v ps="$(champ "$a" part_second_yam)" \
    'BEGIN { ok = min >= 5 && min <= moy && moy <= max && max <= 500 && et > 0 &&
             pb >= 0 && pb <= 1 && py > 0 && py <= 1 && ps >= 0 && ps <= py;
             exit !ok }' || faute "chiffres hors de leurs bornes : $a"

for arguments in "" "--parties 0" "--parties x" "--parties 10 --graine -1" \
    "--graine 1" "--parties 10 --tours 3" "--parties"; do
    # shellcheck disable=SC2086
    sortie=$("$labo" simule $arguments 2>/dev/null)
    code=$?
    [ $code -ne 0 ] || faute "simule $arguments : accepté"
    [[ $sortie == '{"erreur":"'*'"}' ]] || faute "simule $arguments : pas de ligne d'erreur ($sortie)"
done
"$labo" inconnue >/dev/null 2>&1 && faute "une sous-commande inconnue est acceptée"

[ $echec -eq 0 ] && echo "simule vérifié : $a"
exit $echec
