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
# default); without it the quick simulation plays it.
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
clic 367 126                      # SUMMARY
esperar 1;  captura 08_opciones_partido
clic 748 549                      # accept the options: back to the hub
esperar 3
clic 748 549                      # continue: the match is played, watched as a summary
esperar 2;  captura 09_highlights_inicio
clic 754 556                      # the play button: kick-off
esperar 12; captura 10_highlights_partido
esperar 25; captura 11_highlights_descanso
clic 754 556                      # play the second half
esperar 40; captura 12_highlights_final
clic 754 556                      # continue after the final whistle
esperar 5;  captura 13_tras_el_partido
