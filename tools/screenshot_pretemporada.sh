#!/usr/bin/env bash
# Walks the virtual competition set-up and the pre-season friendlies under a virtual X display as a
# user would, with a screenshot at each step: from the start menu the friendly and virtual game opens
# the set-up (984) after its reset; the team count's drop-down, eight places, ANY TEAM filling them, the
# first place made human with a name typed, DELETE, then back to the start menu. Then a new game with a club picked:
# on its first day, after the season's information screens, the pre-season screen (937) comes up; the first slot's play button opens the world
# map, a club chosen there becomes the first friendly's opponent, AWAY moves it to his ground, DELETE
# clears it, a second friendly is arranged, and CONTINUE goes on to the manager hub.
#
#     tools/screenshot_pretemporada.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_pretemporada}" 97

paseo_menu_inicio
paseo_competicion_virtual 02_competicion_virtual
clic 630 271                      # the team count's drop-down
esperar 1;  captura 03_desplegable_equipos
clic 625 318                      # its third choice: eight teams
esperar 2;  captura 04_ocho_equipos
clic 579 393                      # FILL UP WITH: ANY TEAM
esperar 2;  captura 05_rellenado
clic 47 95                        # the first place's human/computer switch
esperar 1
DISPLAY=$pantalla_x xdotool key ctrl+a BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
DISPLAY=$pantalla_x xdotool type --delay 80 "Lucia"
esperar 1;  captura 06_humano_con_nombre
clic 579 449                      # DELETE
esperar 2;  captura 07_borrado
clic 720 578                      # back: the start menu
esperar 4;  captura 08_menu_inicio

# A new game with a club picked by the manager: the pre-season screen on its first day.
paseo_elegir_club                 # a new game with the first club of the first division
paseo_info_temporada              # the season's first information screens, closed
captura 10_pretemporada
clic 331 119                      # the first slot's play button: the world map
esperar 3;  captura 11_mapa
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"   # the second club's badge (the first is ours)
esperar 2;  captura 12_primer_amistoso
clic 490 110                      # AWAY
esperar 1;  captura 13_fuera
clic 490 140                      # DELETE
esperar 1;  captura 14_borrado
clic 331 219                      # the second slot's play button
esperar 3
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"
esperar 2;  captura 15_segundo_amistoso
clic 748 548                      # CONTINUE
esperar 6;  captura 16_hub
