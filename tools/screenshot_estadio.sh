#!/usr/bin/env bash
# Walks the stadium window of a new career game under a virtual X display as a user would and takes
# a screenshot at each step: the manager hub, the finance section, the stadium window on its summary
# page, the match-day page with a seat type chosen and its ticket price raised, the works page, the
# attendance graph, the hoardings page (the north side's offers, the east side's bought ones) and
# the remodelling page (a stand work chosen and started after the question, a car-park storey, the
# equipment levels, the catering outlets' plan, the works page showing the work);
# then the catering screen: a product chosen, its price raised, a chart series emphasised, and the
# restaurants' products. With KLB_ESTADIO_MODULAR=1 the game has the modular stadium (the general
# options' box): after the summary the stadium viewer opens from its button and its construction,
# roof and lighting toggles are tried.
#
#     tools/screenshot_estadio.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_estadio}" 96

paseo_menu_inicio
paseo_club_elegido
clic 768 202                      # the finance section
esperar 2;  captura 06_finanzas
clic 735 "${KLB_ESTADIO_Y:-423}"  # STADIUM
esperar 3;  captura 07_estadio_resumen
if [ "${KLB_ESTADIO_MODULAR:-0}" = 1 ]; then
  # The modular stadium: the viewer from its button, its three toggles in turn, then back.
  clic 373 233                    # the viewer button
  esperar 3;  captura 07b_visor
  clic 198 117                    # CONSTRUCTION (only while a stand work is under way)
  esperar 1;  captura 07c_visor_construccion
  clic 220 138                    # ROOF off
  esperar 1;  captura 07d_visor_sin_techo
  clic 247 159                    # LIGHTING off
  esperar 1;  captura 07e_visor_sin_luz
  clic 720 578                    # back: the stadium window
  esperar 2;  captura 07f_estadio_otra_vez
fi
clic 355 483                      # MATCH DAY
esperar 2;  captura 08_dia_partido
clic 150 472                      # EXECUTIVE seats (modular stadium), else nothing
esperar 1
clic 147 361                      # the ticket price one step up
esperar 1;  captura 09_precio_subido
clic 559 483                      # WORKS
esperar 2;  captura 10_obras
clic 509 523                      # GRAPH
esperar 2;  captura 11_grafica
clic 405 523                      # HOARDINGS: the north side's offers
esperar 2;  captura 12_vallas
clic 157 306                      # the east side
esperar 1
clic 67 145                       # BOUGHT: the contracts bought on it
esperar 1;  captura 13_vallas_compradas
clic 465 483                      # IMPROVE: the stands tab
esperar 2;  captura 13c_remodelar_gradas
if [ "${KLB_ESTADIO_MODULAR:-0}" = 1 ]; then
  clic 84 244                     # 2nd Tier: its sides stand on the first tier's
  esperar 1
  clic 180 472                    # EXECUTIVE
else
  clic 134 267                    # the first extension (4,000 seats)
fi
esperar 1;  captura 13d_remodelar_eleccion
clic 257 518                      # ACCEPT: the question
esperar 2;  captura 13e_remodelar_pregunta
clic 508 401                      # YES: the work starts
esperar 2;  captura 13f_remodelar_en_obras
clic 224 135                      # CAR PARKS
esperar 1
clic 81 262                       # the south-east car park's next storey (the first is built)
esperar 1;  captura 13g_remodelar_parking
clic 85 171                       # EQUIPMENT: the floodlights' levels
esperar 1;  captura 13h_remodelar_equipamiento
clic 224 171                      # SERVICES
esperar 1
clic 89 244                       # CATERING: the outlets on the ground's plan
esperar 1;  captura 13i_remodelar_catering
clic 559 483                      # WORKS: the work under way
esperar 2;  captura 13j_obras
clic 456 563                      # SUMMARY again
esperar 2;  captura 14_resumen
clic 735 393                      # CATERING: the cafés' first product
esperar 3;  captura 15_catering
clic 114 173                      # the fourth product
esperar 1
clic 217 446                      # its price one step up
esperar 1
clic 620 405                      # the chart's income series emphasised
esperar 1;  captura 16_catering_producto
clic 529 223                      # RESTAURANTS
esperar 1;  captura 17_catering_restaurantes
