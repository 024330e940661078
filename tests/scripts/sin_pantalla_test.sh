#!/usr/bin/env bash
# The game started with no display and no display driver chosen: one line that says so and how to
# run under a virtual display, and an exit status of its own (1 is the normal quit).
#
#     sin_pantalla_test.sh <klb program>
set -uo pipefail
programa=$(realpath "$1")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
mkdir "$raiz/juego"
cd "$raiz/juego"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$programa" > ../salida 2> ../errores
estado=$?
fallos=0
[ "$estado" -eq 3 ] || { echo "FAILED: exit status $estado, not 3"; fallos=$((fallos + 1)); }
[ "$(wc -l < ../errores)" -eq 1 ] || { echo "FAILED: not one line:"; cat ../errores; fallos=$((fallos + 1)); }
grep -q "no display" ../errores && grep -q "xvfb-run" ../errores || { echo "FAILED: the line names no display or Xvfb"; fallos=$((fallos + 1)); }
[ ! -s ../salida ] || { echo "FAILED: it printed:"; cat ../salida; fallos=$((fallos + 1)); }
[ -z "$(ls -A)" ] || { echo "FAILED: it wrote files:"; ls -A; fallos=$((fallos + 1)); }
echo "no display: $((5 - fallos)) passed, $fallos failed"
[ "$fallos" -eq 0 ]
