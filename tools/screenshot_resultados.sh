#!/usr/bin/env bash
# Walks a new career game to the competition screens under a virtual X display as a user would and
# takes a screenshot at each step: the start menu (with the foreign leagues switched on in the
# general options, so that the selectors offer every country), the job offers, the name typed, the
# contract, the manager hub; then the follow-up section, the standings (921) of the club's own
# league, the country list of the selector and the standings of another country; back in the hub,
# the results (920), the cups menu, a cup's page (the Intertoto cup, whose rounds are played in the
# summer) and its earlier rounds by the round header's arrow; then the Spanish super cup, a three-club
# trophy and a one-match trophy from the same menu.
#
#     tools/screenshot_resultados.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_resultados}" 80

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_nueva_partida
clic 700 254                      # the section panel's follow-up button
esperar 2;  captura 06_seguimiento
clic 735 319                      # TABLE: the standings of the club's league
esperar 3;  captura 07_clasificacion
clic 624 248                      # the selector's country list
esperar 1;  captura 08_lista_paises
clic 560 297                      # the third country of the list: England
esperar 3;  captura 09_clasificacion_otro_pais
clic 720 578                      # back to the hub
esperar 3
paseo_resultados;  captura 10_resultados   # the follow-up section again
paseo_menu_copas;  captura 11_menu_copas
# The menu's two columns: the left one at x 340 to 485, the right one at 494 to 640, rows of 12 from
# y 360 (Spain's cups in the list's order: the Copa del Rey first on the left, the Intertoto cup the
# right column's eighth).
clic 560 450                      # the Intertoto cup
esperar 3;  captura 12_copa
clic 302 94                       # the round header's previous round
esperar 2;  captura 13_copa_ronda_anterior
clic 302 94
esperar 2;  captura 14_copa_dos_rondas_antes
# The one-match, three-club and two-leg pages from the same cups menu: the Spanish super cup (its two
# legs before they are played), the Naranja trophy (three clubs, paired from the start) and the Villa
# de Madrid trophy.
paseo_pagina_copa() {
  paseo_menu_copas
  clic "$1" "$2"
  esperar 3;  captura "$3"
}
paseo_pagina_copa 400 378 15_supercopa            # the left column's second
paseo_pagina_copa 400 462 16_trofeo_tres          # its ninth
paseo_pagina_copa 400 438 17_trofeo_un_partido    # its seventh
