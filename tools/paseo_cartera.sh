#!/usr/bin/env bash
# The transfer shortlist holding players, as a manager fills it, under a virtual X display: a new game
# with a picked club (coach mode off, paseo_club_elegido), the market section, the shortlist empty
# (01), then its first KLB_CARTERA_FILAS rows (3) each filled by its ADD: the world map (02_mapa, the
# first time), a club picked on it (KLB_EQUIPO_X, KLB_EQUIPO_Y, the second club's badge by default,
# as in tools/screenshot_fichajes.sh), its squad in the picking window (03_listado_N) and the
# player of row N + 1 picked (04_cartera_N: his row with his club's badge, his figures and the
# secretary's progress);
# then a listed player added from the transfer list by the right button's ADD TO SHORTLIST
# (05_menu_jugador, 06_cartera_desde_lista) and the shortlist's first row removed by its REMOVE
# (07_cartera_quitado).
#
#     tools/paseo_cartera.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_cartera}" 96
paseo_menu_inicio
paseo_club_elegido
clic 684 279                      # the market section
esperar 2
clic 735 318                      # SHORTLIST
esperar 3;  captura 01_cartera_vacia
for fila in $(seq 0 $((${KLB_CARTERA_FILAS:-3} - 1))); do
  clic 554 $((112 + 48 * fila))   # the row's ADD: the world map over the picking window
  esperar 3
  [ "$fila" = 0 ] && captura 02_mapa
  clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"   # a club's badge on the map
  esperar 3;  captura "03_listado_$fila"
  clic 296 $((214 + 18 * (fila + 1)))   # its squad's row fila + 1: that player picked
  esperar 3;  captura "04_cartera_$fila"
done
clic 735 303                      # TRANSFER SEARCH: the transfer list
esperar 3
DISPLAY=$pantalla_x xdotool mousemove 150 127 sleep 0.3 click 3   # the first listed player, by the right button
esperar 2;  captura 05_menu_jugador
clic 148 71                       # ADD TO SHORTLIST
esperar 2
clic 735 318                      # SHORTLIST
esperar 3;  captura 06_cartera_desde_lista
clic 554 112                      # the first row's REMOVE
esperar 2;  captura 07_cartera_quitado
