#!/usr/bin/env bash
# Plays the first match of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the start menu, the job offers, the manager's name typed, the contract,
# the manager hub before the first match, the line-up (pointing at a player), the tactics, the match
# options with the summary chosen and, after the hub's continue, the highlights screen at kick-off,
# mid-match, at half time and at the final whistle, and what the game shows after the match.
#
#     tools/screenshot_partido.sh [output folder]
#
# KLB_SIMULADOR=1 has the match simulator play the watched match (the machine's answer, off by
# default); without it the quick simulation plays it. With KLB_SIMULADOR=1 and KLB_PASEO_3D=1 the
# match is watched in 3D instead of as a summary: after the play button the simulator's window shows
# the loading screen part way, the kick-off from the broadcast camera, play mid-match, the pause menu
# (Escape, then Escape again to play on), the highlights
# screen at half time, the second half and the final whistle, then the transition picture and the
# highlights screen after the match.
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_partido}" 78

paseo_menu_inicio
paseo_nueva_partida
clic 735 304                      # the section panel's line-up
esperar 3
DISPLAY=$pantalla_x xdotool mousemove 110 136 sleep 0.3 mousemove 112 137
esperar 1;  captura 06_alineacion
clic 735 319                      # the tactics
esperar 3;  captura 07_tacticas
clic 768 238                      # back to the hub
esperar 3
clic 763 478                      # the match options
esperar 3
if [ "${KLB_PASEO_3D:-0}" = 1 ]; then
  clic 283 125                    # WATCH (in 3D)
else
  clic 367 126                    # SUMMARY
fi
esperar 1;  captura 08_opciones_partido
clic 748 549                      # accept the options: back to the hub
esperar 3
clic 748 549                      # continue: the match is played, watched as chosen
esperar 2;  captura 09_highlights_inicio
if [ "${KLB_PASEO_3D:-0}" = 1 ]; then
  clic 754 556                    # the play button: the simulator's window loads the match
  sleep 1;    captura 10_3d_carga
  ancho_ventana 640 120           # the window in its display mode (640 x 480)
  esperar 8;  captura 11_3d_saque
  esperar 45; captura 12_3d_partido
  DISPLAY=$pantalla_x xdotool key Escape   # the pause menu over the standing match
  sleep 1;    captura 12b_3d_pausa
  DISPLAY=$pantalla_x xdotool key Escape   # and closed again: play goes on
  ancho_ventana 800 400           # half time: the highlights screen in the 2D mode
  esperar 2;  captura 13_3d_descanso
  clic 754 556                    # play the second half
  ancho_ventana 640 60
  esperar 8;  captura 14_3d_segunda_parte
  # Near the final whistle: the last picture of the window before it closes.
  for _ in $(seq 1 120); do
    [ "$(ancho_ventana)" = 640 ] || break
    captura 15_3d_final >/dev/null
    sleep 2
  done
  echo "screenshot: $salida/15_3d_final.png"
  esperar 4;  captura 16_highlights_final
  clic 754 556                    # continue after the final whistle
  esperar 5;  captura 17_tras_el_partido
  exit 0
fi
clic 754 556                      # the play button: kick-off
esperar 12; captura 10_highlights_partido
esperar 25; captura 11_highlights_descanso
clic 754 556                      # play the second half
esperar 40; captura 12_highlights_final
clic 754 556                      # continue after the final whistle
esperar 5;  captura 13_tras_el_partido
