#!/usr/bin/env bash
# Plays the first match of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the start menu, the job offers, the contract, the manager hub before the
# first match, the line-up (pointing at a player), the tactics, the match options with the summary
# chosen and, after the hub's continue, the highlights screen at kick-off, mid-match, at half time
# and at the final whistle, and what the game shows after the match.
#
#     tools/screenshot_partido.sh [output folder]
#
# KLB_SIMULADOR=1 has the match simulator play the watched match (the machine's answer, off by
# default); without it the quick simulation plays it.
#
# The game is started in English as a user chooses it: with the digit 3 held down on the display's
# keyboard while it starts (KLB_IDIOMA_TECLA names another digit; empty holds none, for Spanish). The
# first screenshot is taken with the key still held and the language's name is printed.
#
# The clicks go through xdotool at the screens' own places; KLB_PASO_ESPERA (a whole number)
# multiplies the waits.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick xdotool

salida=${1:-build/capturas_partido}
pantalla_x=:${KLB_XVFB_DISPLAY:-78}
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
clic 735 304                      # the section panel's line-up
esperar 3
DISPLAY=$pantalla_x xdotool mousemove 110 136 sleep 0.3 mousemove 112 137
esperar 1;  captura 05_alineacion
clic 735 319                      # the tactics
esperar 3;  captura 06_tacticas
clic 768 238                      # back to the hub
esperar 3
clic 763 478                      # the match options
esperar 3
clic 367 126                      # RESUMEN
esperar 1;  captura 07_opciones_partido
clic 748 549                      # accept the options: back to the hub
esperar 3
clic 748 549                      # continue: the match is played, watched as a summary
esperar 2;  captura 08_highlights_inicio
clic 754 556                      # the play button: kick-off
esperar 12; captura 09_highlights_partido
esperar 25; captura 10_highlights_descanso
clic 754 556                      # play the second half
esperar 40; captura 11_highlights_final
clic 754 556                      # continue after the final whistle
esperar 5;  captura 12_tras_el_partido
