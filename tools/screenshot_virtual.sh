#!/usr/bin/env bash
# Walks a virtual league from the start menu to its standings under a virtual X display, with a screenshot
# at each step: the friendly and virtual game opens the set-up (984); LEAGUE - ONE LEG chosen in the
# competition kind's list, six places filled with any clubs, the first one made human with a name typed;
# CONTINUE into the virtual league's hub; then the follow-up section's TABLE (921) with the league's
# standings page and RESULTS (920) with its matchday page.
#
#     tools/screenshot_virtual.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_virtual}" 95

paseo_menu_inicio
paseo_competicion_virtual 02_competicion_virtual
clic 630 226                      # the competition kind's drop-down
esperar 1;  captura 02b_desplegable_tipo
clic 570 239                      # LEAGUE - ONE LEG
esperar 2
clic 630 271                      # the team count's drop-down
esperar 1
clic 625 318                      # its third choice: eight teams
esperar 2
clic 579 393                      # FILL UP WITH: ANY TEAM
esperar 2
clic 47 139                       # the first place's human/computer switch (six places)
esperar 1
DISPLAY=$pantalla_x xdotool key ctrl+a BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
DISPLAY=$pantalla_x xdotool type --delay 80 "Lucia"
DISPLAY=$pantalla_x xdotool key Return
esperar 1;  captura 03_humano
clic 748 548                      # CONTINUE: into the virtual league
esperar 8;  captura 04_tras_continuar
clic 700 254                      # the section panel's follow-up button
esperar 2;  captura 05_seguimiento
clic 735 319                      # TABLE: the standings screen (921)
esperar 3;  captura 06_clasificacion
clic 735 304                      # RESULTS (920)
esperar 3;  captura 07_resultados
