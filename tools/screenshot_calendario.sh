#!/usr/bin/env bash
# Walks a new career game to the calendar under a virtual X display as a user would and takes a
# screenshot at each step: the start menu, the job offers, the name typed, the contract, the manager
# hub; then the follow-up section, the calendar (922) of the club with the pointer over today's match
# day (its tooltip), the window of that day's match opened by a click, the calendar again after OK,
# and the months moved on by the right arrow and back by the left one; back in the hub, the league
# progress chart (968) with a second club chosen in its first comparison drop-down, and the seasons
# progress chart (969) likewise (a new game: no past seasons yet, so no lines). With
# KLB_DIAS_PROGRESO=N the hub's continue is taken N times before the charts (some 7 a matchday), so
# that the league chart has lines and its series' keys.
#
#     tools/screenshot_calendario.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_calendario}" 97

# segunda_serie X Y CLUB_X CLUB_Y SHOT_OPEN SHOT_CHOSEN: a progress chart's second-series drop-down at
# (X, Y) opened with the pointer on its first club at (CLUB_X, CLUB_Y), then that club chosen.
segunda_serie() {
  clic "$1" "$2"
  DISPLAY=$pantalla_x xdotool sleep 0.4 mousemove "$3" "$4"
  esperar 1;  captura "$5"
  clic "$3" "$4"
  esperar 2;  captura "$6"
}

paseo_menu_inicio
paseo_nueva_partida
clic 700 254                      # the section panel's follow-up button
esperar 2;  captura 06_seguimiento
clic 735 394                      # CALENDAR
esperar 3;  captura 07_calendario

# Today's cell carries the red frame: the left grid's 35 cells are looked for it (a cell's frame
# starts two pixels above and left of its 17 x 15 inner area, which stands at the grid's x and y + 20).
cuadro=$salida/.calendario.png
DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$cuadro"
hoy_x=; hoy_y=
for s in 0 1 2 3 4; do
  for d in 0 1 2 3 4 5 6; do
    x=$(( 105 + (145 * d) / 6 )); y=$(( 110 + (70 * s) / 4 + 20 ))
    if [ "$(convert "$cuadro" -format "%[hex:p{$((x - 1)),$((y + 6))}]" info:)" = D20000 ]; then
      hoy_x=$(( x + 8 )); hoy_y=$(( y + 7 ))
    fi
  done
done
rm -f "$cuadro"
if [ -z "$hoy_x" ]; then
  echo "today's cell was not found in the left grid" >&2
  exit 1
fi
echo "today's cell: $hoy_x,$hoy_y"
DISPLAY=$pantalla_x xdotool mousemove "$hoy_x" "$hoy_y" sleep 0.3 mousemove $((hoy_x + 1)) "$hoy_y"
esperar 2;  captura 08_calendario_tooltip
clic "$hoy_x" "$hoy_y"            # today's match window
esperar 2;  captura 09_ventana_dia
clic 491 352                      # OK
esperar 2;  captura 10_calendario_tras_ok
clic 518 206                      # the next month
esperar 2;  captura 11_mes_siguiente
clic 518 206
esperar 2;  captura 12_dos_meses_despues
clic 89 206                       # back one month
esperar 2;  captura 13_mes_anterior
clic 720 578                      # back to the hub
esperar 3;  captura 14_hub
# KLB_DIAS_PROGRESO=N: the hub's continue N times first (14d_dia_NNN), so that the charts have
# matchdays to draw.
if [ "${KLB_DIAS_PROGRESO:-0}" -gt 0 ]; then
  paseo_dias "$KLB_DIAS_PROGRESO" 14d_dia
  esperar 2;  captura 14e_hub
fi
clic 700 254                      # the follow-up section
esperar 2
clic 735 334                      # LEAGUE PROGRESS
esperar 3;  captura 15_progreso_liga
segunda_serie 287 84 330 99 16_progreso_desplegable 17_progreso_dos_equipos
clic 720 578                      # back to the hub
esperar 3
clic 700 254                      # the follow-up section
esperar 2
clic 735 349                      # SEASONS: the seasons progress chart (969)
esperar 3;  captura 18_progreso_temporadas
segunda_serie 583 208 630 193 19_temporadas_desplegable 20_temporadas_dos_equipos
