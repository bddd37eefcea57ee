#!/usr/bin/env bash
# Feeds the "> " lines of a case file to one subcommand of the lab and checks each
# answer against the "< " line of the same case ("< erreur": any error line).
# Usage: verifie_lignes.sh <ivolane-labo> <sous-commande> <fichier de cas>
set -uo pipefail
labo=$1
commande=$2
cas=$3

entrees=()
attendus=()
while IFS= read -r ligne || [ -n "$ligne" ]; do
    case $ligne in
    '> '* | '>') entrees+=("${ligne#>}") ;;
    '< '*) attendus+=("${ligne#< }") ;;
    esac
done <"$cas"
for i in "${!entrees[@]}"; do entrees[i]=${entrees[i]# }; done
if [ ${#entrees[@]} -ne ${#attendus[@]} ] || [ ${#entrees[@]} -eq 0 ]; then
    echo "$cas : ${#entrees[@]} entrées pour ${#attendus[@]} réponses attendues" >&2
    exit 1
fi

sorties=$(printf '%s\n' "${entrees[@]}" | "$labo" "$commande")
code=$?
mapfile -t obtenus <<<"$sorties"
echec=0
if [ $code -ne 0 ]; then
    echo "ivolane-labo $commande a fini avec le code $code" >&2
    echec=1
fi
if [ ${#obtenus[@]} -ne ${#entrees[@]} ]; then
    echo "${#entrees[@]} lignes envoyées, ${#obtenus[@]} lignes reçues" >&2
    echec=1
fi
for i in "${!entrees[@]}"; do
    obtenu=${obtenus[i]-}
    attendu=${attendus[i]}
    if [ "$attendu" = erreur ]; then
        [[ $obtenu == '{"erreur":"'*'"}' ]] && continue
    else
        [ "$obtenu" = "$attendu" ] && continue
    fi
    printf 'cas %d\n  entrée  : %s\n  attendu : %s\n  obtenu  : %s\n' \
        $((i + 1)) "${entrees[i]:0:200}" "$attendu" "$obtenu" >&2
    echec=1
done
[ $echec -eq 0 ] && echo "${#entrees[@]} cas de $commande vérifiés"
exit $echec
