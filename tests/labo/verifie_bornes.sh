#!/usr/bin/env bash
# The lab's input and output at their limits: a NUL byte, a line over 64 KB, a full disk.
# Usage: verifie_bornes.sh <ivolane-labo>
set -uo pipefail
labo=$1
echec=0
erreur() {
    echo "$1" >&2
    echec=1
}

# A NUL byte is an error line, not the end of the line; the next line is answered.
sorties=$(printf '{"line":"Ann"}\0{"x":1}\n{"line":"Bob"}\n' | "$labo" roster)
mapfile -t l <<<"$sorties"
[[ ${#l[@]} -eq 2 && ${l[0]} == '{"erreur":"octet nul'*'"}' && ${l[1]} == '{"names":["Bob","TOP"],'* ]] ||
    erreur "octet nul : $sorties"

# A line over 64 KB is refused whole; a line of exactly 64 KB is read (and is no JSON).
long=$(head -c 70000 /dev/zero | tr '\0' ' ')
juste=$(head -c 65536 /dev/zero | tr '\0' ' ')
sorties=$(printf '%s\n%s\n{"line":"Bob"}\n' "$long" "$juste" | "$labo" roster)
mapfile -t l <<<"$sorties"
[[ ${#l[@]} -eq 3 && ${l[0]} == '{"erreur":"ligne trop longue'*'"}' &&
    ${l[1]} == '{"erreur":"ligne JSON illisible'*'"}' && ${l[2]} == '{"names":["Bob","TOP"],'* ]] ||
    erreur "ligne longue : ${sorties:0:300}"
# without its end of line too, and far longer: refused without being kept whole
sorties=$(head -c 50000000 /dev/zero | tr '\0' 'x' | "$labo" roster)
[[ $sorties == '{"erreur":"ligne trop longue'*'"}' ]] || erreur "ligne géante : ${sorties:0:300}"

# A standard output that refuses the answers ends the lab with a code that says so.
for commande in roster score reflexion; do
    printf '{"line":"Ann"}\n' | "$labo" $commande >/dev/full 2>/dev/null
    [ $? -ne 0 ] || erreur "$commande écrit sur un disque plein et finit avec le code 0"
done
"$labo" simule --parties 1 >/dev/full 2>/dev/null
[ $? -ne 0 ] || erreur "simule écrit sur un disque plein et finit avec le code 0"
"$labo" --help >/dev/full 2>/dev/null
[ $? -ne 0 ] || erreur "--help écrit sur un disque plein et finit avec le code 0"

[ $echec -eq 0 ] && echo "bornes de l'entrée et de la sortie vérifiées"
exit $echec
