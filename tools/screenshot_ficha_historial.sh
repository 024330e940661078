#!/usr/bin/env bash
# Walks to the player card's history page of a new game under a virtual X display as a user would and
# takes a screenshot at each step: the general options with the player statistics box ticked, the
# first match day played, the squad, a player's card, its FOLLOW-UP bar, the history page in its
# general, matches and goals tables, the career view, then the chart with a series changed.
#
#     tools/screenshot_ficha_historial.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_ficha_historial}" 98

paseo_menu_inicio
# The statistics are kept only with their box ticked in the general options (kept from one game to
# the next): clicked only while its centre shows no tick.
DISPLAY=$pantalla_x xdotool mousemove 300 400 key F3   # the general options
esperar 2
case "$(pixel 429 177)" in
  FF*) ;;
  *) clic 429 177 ;;
esac
esperar 1;  captura 01c_estadisticas
clic 509 519                      # ACCEPT
esperar 2
paseo_club_elegido
clic 748 548                      # CONTINUE: the club's first match, shown by its highlights
esperar 25; captura 06_descanso
clic 754 556                      # play the second half
esperar 40; captura 06b_final
clic 754 556                      # continue after the final whistle: the match is recorded
esperar 6;  captura 06c_hub
clic 681 276                      # the market section
esperar 2
clic 735 408                      # SQUAD
esperar 3;  captura 07_plantilla
clic 200 128                      # the first row: the player's card
esperar 3;  captura 08_ficha
clic 459 565                      # the FOLLOW-UP bar opens its items upwards
esperar 1;  captura 09_seguimiento
clic 407 549                      # HISTORY: the season's matches, general table
esperar 2;  captura 10_historial_general
clic 624 403                      # the table kind's list
esperar 1;  captura 11_lista_tablas
clic 560 431                      # MATCHES TABLE
esperar 2;  captura 12_historial_partidos
clic 624 403
esperar 1
clic 560 444                      # GOALS TABLE
esperar 2;  captura 13_historial_goles
clic 624 382                      # the competitions' list
esperar 1
clic 560 423                      # LEAGUE
esperar 2;  captura 14_historial_liga
clic 624 361                      # season or career
esperar 1
clic 560 376                      # CAREER
esperar 2;  captura 15_historial_carrera
clic 624 361
esperar 1
clic 560 389                      # SEASON again
esperar 1
clic 565 432                      # GRAPH: the chart
esperar 2;  captura 16_grafica
clic 525 470                      # the first series' list opens upwards
esperar 1;  captura 17_grafica_series
clic 463 399                      # Goals
esperar 2;  captura 18_grafica_goles
clic 565 432                      # back to the table
esperar 2;  captura 19_historial_vuelta
