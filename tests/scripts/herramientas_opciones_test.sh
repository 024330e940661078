#!/usr/bin/env bash
# The tools' command lines: --help or -h, asked anywhere, prints the tool's usage on standard output
# and makes nothing; an unknown option, or an option without the value it takes, is refused with
# the usage and makes nothing either (simgen once took --help for its game folder and wrote a whole
# set of simulator data into a folder of that name). The game and its walk builds (klb_penalti,
# klb_tanda, klb_derrotas, klb_temporadas) take the game's command line, each with its own usage.
#
#     herramientas_opciones_test.sh <tool>=<program>...
set -uo pipefail
declare -A programas
for par in "$@"; do
    programas[${par%%=*}]=$(realpath "${par#*=}")
done
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
cd "$raiz"
fallos=0
casos=0
# tool | arguments | exit status | what the message says
while IFS='|' read -r herramienta argumentos estado dice; do
    [ -z "$herramienta" ] && continue
    programa=${programas[$herramienta]:-}
    if [ -z "$programa" ]; then
        echo "FAILED: no program given for $herramienta"
        fallos=$((fallos + 1))
        continue
    fi
    casos=$((casos + 1))
    read -ra args <<< "$argumentos"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$programa" "${args[@]}" > salida 2> errores
    rc=$?
    mensaje=$(cat salida errores)
    hecho=$(find . -mindepth 1 -not -name salida -not -name errores | head -n 3)
    # The help goes to standard output, a refusal to standard error.
    if [ "$estado" = 0 ]; then donde=salida; else donde=errores; fi
    if [ "$rc" != "$estado" ] || ! grep -qF -- "$dice" "$donde" || [ -n "$hecho" ]; then
        echo "FAILED: $herramienta ${argumentos}: status $rc (expected $estado), said '$mensaje', made '${hecho}'"
        fallos=$((fallos + 1))
    fi
    rm -rf ./* ./.[!.]* 2>/dev/null
done <<'CASOS'
simgen|--help|0|usage: simgen [--seed N]
simgen|-h|0|usage: simgen [--seed N]
simgen|juego --kits --help|0|usage: simgen [--seed N]
simgen|--bogus juego|2|simgen: unknown option '--bogus'
simgen|juego --seed|2|simgen: --seed needs a value
simgen|--sheet|2|simgen: --sheet needs a value
simgen||2|usage: simgen [--seed N]
simpartidos|--help|0|usage: simpartidos [-n MATCHES]
simpartidos|-n 3 -h|0|usage: simpartidos [-n MATCHES]
simpartidos|-x|2|simpartidos: unknown option '-x'
simpartidos|-b --bandas|2|simpartidos: unknown option '--bandas'
simpartidos|-n|2|simpartidos: -n needs a value
textgen|--help|0|usage: textgen --out <folder>
textgen|--out|2|textgen: --out needs a value
textgen|--main hoja.tsv --salida x|2|textgen: unknown option '--salida'
diezcampeones|--help|0|usage: diezcampeones [seasons] [seed]
diezcampeones|--seasons 3|2|diezcampeones: unknown option '--seasons'
diezcampeones|-5|2|usage: diezcampeones [seasons] [seed]
cifrastemporadas|-h|0|usage: cifrastemporadas [seasons] [seed] [ageless 0|1]
cifrastemporadas|--seed 7|2|cifrastemporadas: unknown option '--seed'
cifrastemporadas|3 2000 2|2|usage: cifrastemporadas [seasons] [seed] [ageless 0|1]
vistared|-h|0|usage: vistared teclas|direccion
vistared|teclas --bogus|2|vistared: unknown option '--bogus'
vistacomp|--help|0|usage: vistacomp jornada|clasificacion
vistacomp|-q|2|vistacomp: unknown option '-q'
paginaclasif|--help|0|usage: paginaclasif <1003|1007|1010|1014>
paginaclasif|1003 x.ppm --bogus|2|paginaclasif: unknown option '--bogus'
paginaascenso|--help|0|usage: paginaascenso <1002|1026>
paginaascenso|--bogus|2|paginaascenso: unknown option '--bogus'
progresotemporadas|--help|0|usage: progresotemporadas <league id>
progresotemporadas|--bogus 1 x|2|progresotemporadas: unknown option '--bogus'
finalliga|-h|0|usage: finalliga <22|30|3
finalliga|--bogus|2|finalliga: unknown option '--bogus'
golesmuestra|--help|0|usage: golesmuestra <game folder> [count]
golesmuestra|--bogus|2|golesmuestra: unknown option '--bogus'
cesionvendida|--help|0|usage: cesionvendida <game folder> <slot read> <slot written>
cesionvendida|x 1 2 --bogus|2|cesionvendida: unknown option '--bogus'
cesionvendida|x 1 1|2|usage: cesionvendida <game folder>
directorio|--help|0|uso: directorio <ajustes>
directorio|--bogus|2|directorio: unknown option '--bogus'
escena3d|--help|0|usage: escena3d [seconds] [width height]
escena3d|--bogus|2|escena3d: unknown option '--bogus'
sfxgen|--help|0|usage: sfxgen [bank file] [seed]
sfxgen|--bogus|2|sfxgen: unknown option '--bogus'
sfxplay|-h|0|usage: sfxplay ID [parameter] [bank file]
sfxplay|12 --bogus|2|sfxplay: unknown option '--bogus'
notices|--help|0|uso: notices <carpeta del juego>
notices|--bogus|2|notices: unknown option '--bogus'
clienteonline|--help|0|uso: clienteonline <directorio host:puerto>
clienteonline|a:1 b:2 c d --bogus|2|clienteonline: unknown option '--bogus'
worldtext|--help|0|usage: worldtext [game folder]
worldtext|--bogus|2|worldtext: unknown option '--bogus'
makeworld|--help|0|use: makeworld <game folder>
makeworld|juego --bogus|2|'--bogus' is neither an option nor a seed
klb|--help|0|usage: klb [0] [LAUNCHER]
klb|0 launcher -h|0|The football club-management game.
klb|0 --bogus|2|klb: unknown option '--bogus'
klb|--server ajustes.ini --help|0|usage: klb [0] [LAUNCHER]
klb|--server|2|uso: klb --server <ajustes>
klb|--comprobar-3d otro|2|klb: unknown option '--comprobar-3d'
klb_penalti|--help|0|usage: klb_penalti [0] [LAUNCHER]
klb_penalti|-h|0|a penalty with a booking
klb_penalti|-x|2|klb_penalti: unknown option '-x'
klb_tanda|--help|0|usage: klb_tanda [0] [LAUNCHER]
klb_tanda|-h|0|needs a winner on the day, without extra time
klb_tanda|--bogus|2|klb_tanda: unknown option '--bogus'
klb_derrotas|--help|0|usage: klb_derrotas [0] [LAUNCHER]
klb_derrotas|-h|0|club ends in a defeat by three goals
klb_derrotas|0 --bogus|2|klb_derrotas: unknown option '--bogus'
klb_temporadas|--help|0|usage: klb_temporadas [0] [LAUNCHER]
klb_temporadas|-h|0|The game as the season walks run it
klb_temporadas|--bogus|2|klb_temporadas: unknown option '--bogus'
CASOS
# Every program given was looked at.
for herramienta in "${!programas[@]}"; do
    grep -q "^$herramienta|" "$0" || { echo "FAILED: no case for $herramienta"; fallos=$((fallos + 1)); }
done
[ "$fallos" -eq 0 ] && echo "the tools' command lines: $casos cases as expected"
exit $((fallos > 0))
