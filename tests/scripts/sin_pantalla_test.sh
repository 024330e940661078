#!/usr/bin/env bash
# The game started with no display and no display driver chosen: one line that says so, in the
# player's language (the locale's), and how to run under a virtual display, and an exit status of
# its own (1 is the normal quit).
#
#     sin_pantalla_test.sh <klb program>
set -uo pipefail
programa=$(realpath "$1")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
mkdir "$raiz/juego"
cd "$raiz/juego"
fallos=0
aprobadas=0
for caso in "en_GB.UTF-8|The game's window could not be opened" "es_ES.UTF-8|No se ha podido abrir la ventana del juego"; do
  idioma=${caso%%|*}
  frase=${caso#*|}
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES -u KLB_KEYS LANG="$idioma" \
    "$programa" > ../salida 2> ../errores
  estado=$?
  antes=$fallos
  [ "$estado" -eq 3 ] || { echo "FAILED ($idioma): exit status $estado, not 3"; fallos=$((fallos + 1)); }
  [ "$(wc -l < ../errores)" -eq 1 ] || { echo "FAILED ($idioma): not one line:"; cat ../errores; fallos=$((fallos + 1)); }
  grep -q "no display" ../errores && grep -q "xvfb-run" ../errores ||
    { echo "FAILED ($idioma): the line names no display or Xvfb"; fallos=$((fallos + 1)); }
  grep -qF "$frase" ../errores || { echo "FAILED ($idioma): not in the player's language:"; cat ../errores; fallos=$((fallos + 1)); }
  [ ! -s ../salida ] || { echo "FAILED ($idioma): it printed:"; cat ../salida; fallos=$((fallos + 1)); }
  [ -z "$(ls -A)" ] || { echo "FAILED ($idioma): it wrote files:"; ls -A; fallos=$((fallos + 1)); }
  aprobadas=$((aprobadas + 6 - (fallos - antes)))
done
echo "no display: $aprobadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
