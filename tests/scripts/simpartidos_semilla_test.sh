#!/usr/bin/env bash
# simpartidos between clubs of the sample world and between its even made-up sides: a seed gives
# the same match whether it is played alone or after other matches of the run (each match starts
# from the world as it was made, not from the condition, injuries and line-ups the earlier matches
# wrote back into it), and with the match day's pre-match step (-J) the same weather.
#
#     simpartidos_semilla_test.sh <simpartidos program>
set -uo pipefail
programa=$(realpath "$1")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
cd "$raiz"
fallos=0
casos=0
# The mode (the length alone: the even made-up sides), and the seed played third in a run from seed 1 and then
# alone: its line and, with -J, the weather drawn for it. At the shortest length, to keep it quick:
# what a match writes back into the world is the same at every length.
for modo in "-w -d 0" "-c -d 0" "-w -J -d 0" "-d 0"; do
    casos=$((casos + 1))
    opciones=()
    read -ra opciones <<< "$modo"
    "$programa" "${opciones[@]}" -n 3 -s 1 > serie 2> errores || { echo "FAILED: $modo -n 3 ended with an error:"; cat errores; fallos=$((fallos + 1)); continue; }
    "$programa" "${opciones[@]}" -n 1 -s 3 > sola 2> errores || { echo "FAILED: $modo -n 1 ended with an error:"; cat errores; fallos=$((fallos + 1)); continue; }
    en_serie=$(grep -A1 -E '^ +3 ' serie | grep -E '^ +3 |weather:')
    a_solas=$(grep -A1 -E '^ +3 ' sola | grep -E '^ +3 |weather:')
    if [ "$modo" = "-w -J -d 0" ] && ! grep -q 'weather:' <<< "$a_solas"; then
        echo "FAILED: $modo printed no weather for seed 3"
        fallos=$((fallos + 1))
    elif [ -z "$a_solas" ] || [ "$en_serie" != "$a_solas" ]; then
        echo "FAILED: $modo seed 3 after seeds 1 and 2: '$en_serie', alone: '$a_solas'"
        fallos=$((fallos + 1))
    fi
done
echo "simpartidos seeds: $((casos - fallos)) passed, $fallos failed"
[ "$fallos" -eq 0 ]
