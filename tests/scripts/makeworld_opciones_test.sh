#!/usr/bin/env bash
# makeworld's command line: the help asked anywhere prints the use and makes nothing; an option in
# the game folder's place, an unknown option, a seed that is not a 32-bit number and two modes at
# once are refused with the use, before any folder is made (an option in the folder's place once
# became a folder of that name, with a whole world in it).
#
#     makeworld_opciones_test.sh <makeworld program>
set -uo pipefail
programa=$(realpath "$1")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
cd "$raiz"
fallos=0
# arguments | exit status | what the message says
while IFS='|' read -r argumentos estado dice; do
    read -ra args <<< "$argumentos"
    "$programa" "${args[@]}" > salida 2> errores
    rc=$?
    mensaje=$(cat salida errores)
    hecho=$(find . -mindepth 1 -not -name salida -not -name errores | head -n 3)
    if [ "$rc" != "$estado" ] || ! grep -qF -- "$dice" <<< "$mensaje" || [ -n "$hecho" ]; then
        echo "FAILED: makeworld ${argumentos}: status $rc (expected $estado), said '$mensaje', made '${hecho}'"
        fallos=$((fallos + 1))
    fi
    rm -rf ./* ./.[!.]* 2>/dev/null
done <<'CASOS'
--help|0|use: makeworld <game folder>
-h|0|use: makeworld <game folder>
juego --small --help|0|use: makeworld <game folder>
|2|use: makeworld <game folder>
--small|2|use: makeworld <game folder>
--missing juego|2|use: makeworld <game folder>
juego abc|2|'abc' is neither an option nor a seed
juego 12x|2|'12x' is neither an option nor a seed
juego 4294967296|2|'4294967296' is neither an option nor a seed
juego --bogus|2|'--bogus' is neither an option nor a seed
juego --pictures --missing|2|--pictures and --missing cannot go together
CASOS
[ "$fallos" -eq 0 ] && echo "makeworld's command line: every case as expected"
exit $((fallos > 0))
