#!/usr/bin/env bash
# Walks the league pages of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the manager hub, the follow-up section, the standings screen on the club's
# own division, a division played in groups and the Argentine first division with its relegation
# averages, then the results screen on the own league's matchday page and a step of its arrows.
#
#     tools/screenshot_ligas.sh [output folder]
#
# The game is started in English (the digit 3 held at start-up; KLB_IDIOMA_TECLA names another digit).
# The clicks go through xdotool at the screens' own places; KLB_PASO_ESPERA multiplies the waits.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick xdotool

salida=${1:-build/capturas_ligas}
pantalla_x=:${KLB_XVFB_DISPLAY:-77}
espera=${KLB_PASO_ESPERA:-1}
mkdir -p "$salida"

Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
juego_pid=
tecla_pid=
terminar() {
  [ -n "$juego_pid" ] && kill "$juego_pid" 2>/dev/null || true
  [ -n "$tecla_pid" ] && kill "$tecla_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap terminar EXIT

# The build and the game folder come first: ./run without a display makes them and ends at once.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
# The language: the digit held while the game starts (the variable would win over the keyboard).
tecla_idioma=${KLB_IDIOMA_TECLA-3}
case "$tecla_idioma" in
  0) idioma="0 (the texts' keys)" ;; 1) idioma="1 (Spanish)" ;; 2) idioma="2 (Argentine Spanish)" ;;
  3) idioma="3 (English)" ;; 4) idioma="4 (Italian)" ;; 5) idioma="5 (French)" ;;
  6) idioma="6 (Catalan)" ;; 7) idioma="7 (German)" ;; *) idioma="none held (Spanish)" ;;
esac
for _ in $(seq 1 50); do DISPLAY=$pantalla_x xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
# The X server lets go of the keys a test client pressed when that client ends, so the key is held
# by an xdotool that stays connected until the first screenshot.
if [ -n "$tecla_idioma" ]; then
  DISPLAY=$pantalla_x xdotool keydown "$tecla_idioma" sleep 600 keyup "$tecla_idioma" &
  tecla_pid=$!
fi
echo "language: key $idioma held at start-up"
env -u KLB_KEYS DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 &
juego_pid=$!
for _ in $(seq 1 600); do
  [ "$(ps -o comm= -p "$juego_pid" 2>/dev/null)" = klb ] && break
  kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended before the walk" >&2; exit 1; }
  sleep 0.5
done

esperar() { sleep $(( $1 * espera )); }
captura() {
  kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended before $1" >&2; exit 1; }
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/$1.png"
  echo "screenshot: $salida/$1.png"
}
clic() { DISPLAY=$pantalla_x xdotool mousemove "$1" "$2" sleep 0.3 click 1; }

esperar 6;  captura 01_menu_inicio
if [ -n "$tecla_pid" ]; then
  kill "$tecla_pid" 2>/dev/null || true
  tecla_pid=
fi
clic 580 417                      # NUEVA PARTIDA
esperar 4;  captura 02_ofertas
clic 120 139                      # the first manager row takes the name
esperar 1
DISPLAY=$pantalla_x xdotool type --delay 80 "Ramiro"
DISPLAY=$pantalla_x xdotool key Return
esperar 1
clic 210 310                      # the first offer
esperar 3;  captura 03_contrato
clic 547 420                      # ACEPTAR: the season runs to the first match day
esperar 5;  captura 04_hub
clic 703 257                      # the follow-up section
esperar 2;  captura 05_seguimiento
clic 735 319                      # STANDINGS: the standings screen on the club's own division
esperar 3;  captura 06_clasificacion_propia
clic 622 290                      # the division selector
esperar 2;  captura 07_selector_division
clic 560 330                      # the third entry: the second division B, its first group
esperar 3;  captura 08_clasificacion_grupo
clic 735 304                      # RESULTS: the results screen
esperar 3;  captura 09_resultados
clic 622 290                      # the division selector
esperar 2
clic 560 304                      # the first division: its matchday page
esperar 3;  captura 10_jornada_primera
clic 378 120                      # the strip's forward arrow: matchday 2
esperar 2;  captura 11_jornada_siguiente
