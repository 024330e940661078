#!/usr/bin/env bash
# Walks to the quick player card of a friendly game under a virtual X display as a user would and
# takes a screenshot at each step: from the start menu the friendly and virtual game opens the set-up
# (984); ANY TEAM fills its places and the first one is made human; CONTINUE starts the competition
# and brings the manager hub; the manager section's LINE-UP (923) lists the squad; a player's row
# opens the quick card (a small popup with his two panels and OK); OK closes it, back on the line-up.
#
#     tools/screenshot_ficha_rapida.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_ficha_rapida}" 98

paseo_menu_inicio
paseo_competicion_virtual 02_competicion_virtual
clic 579 393                      # FILL UP WITH: ANY TEAM
esperar 2
clic 47 240                       # the first of the two places' human/computer switch: our team
esperar 1;  captura 03_equipos
clic 748 548                      # CONTINUE: the competition starts
esperar 6;  captura 04_hub
clic 735 304                      # the section panel's line-up
esperar 3;  captura 05_alineacion
# A right-button press on a row asks for the player's card: in a friendly game the quick card.
DISPLAY=$pantalla_x xdotool mousemove 110 153 sleep 0.3 click 3   # the fourth starter's row
esperar 2;  captura 06_ficha_rapida
clic 400 447                      # OK: back on the line-up
esperar 2;  captura 07_alineacion_otra_vez
