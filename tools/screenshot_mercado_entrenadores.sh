#!/usr/bin/env bash
# Walks the job search of a new career game in coach mode under a virtual X display, as a user would,
# and takes a screenshot at each step: the hub's coach section, COACHES (the clubs open to a coach and
# the manager's applications), the season-level gauge under the pointer, SEARCH's world map (only the
# regions and countries whose leagues the game plays, Spain in a new game folder), an application to
# the last club of its first division's second row, the application row ticked with the club's answer
# under the lists, and DELETE.
#
#     tools/screenshot_mercado_entrenadores.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_mercado_entrenadores}" 98

paseo_menu_inicio
paseo_nueva_partida
clic 721 234                      # the coach section
esperar 2;  captura 06_seccion_entrenador
clic 735 333                      # COACHES: the job search
esperar 3;  captura 07_buscar_equipo
DISPLAY=$pantalla_x xdotool mousemove 39 400   # the pointer on the season-level gauge: the zoomed scale
esperar 2;  captura 07b_indicador_nivel
DISPLAY=$pantalla_x xdotool mousemove 600 560  # away from it: the scale closes
esperar 1;  captura 07c_indicador_cerrado
clic 537 316                      # SEARCH: the world map, on a country whose league is played
esperar 3;  captura 08_mapa
clic 255 113                      # the country list: the countries with a club he may apply to
esperar 2;  captura 08b_lista_paises
clic 202 128                      # its first country
esperar 2;  captura 08c_mapa_pais
clic 594 388                      # the last badge of the division's second row: an application
esperar 3;  captura 09_solicitud
clic 250 193                      # the application's row: ticked, the club's answer below
esperar 2;  captura 10_solicitud_marcada
clic 537 290                      # DELETE
esperar 2;  captura 11_borrada
