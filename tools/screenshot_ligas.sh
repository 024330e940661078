#!/usr/bin/env bash
# Walks the league pages of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the manager hub, the follow-up section, the standings screen on the club's
# own division, a division played in groups and the Argentine first division with its relegation
# averages, then the results screen on the own league's matchday page and a step of its arrows.
#
#     tools/screenshot_ligas.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_ligas}" 77

paseo_menu_inicio
paseo_nueva_partida
clic 703 257                      # the follow-up section
esperar 2;  captura 06_seguimiento
clic 735 319                      # STANDINGS: the standings screen on the club's own division
esperar 3;  captura 07_clasificacion_propia
clic 622 290                      # the division selector
esperar 2;  captura 08_selector_division
clic 560 330                      # the third entry: the second division B, its first group
esperar 3;  captura 09_clasificacion_grupo
clic 735 304                      # RESULTS: the results screen
esperar 3;  captura 10_resultados
clic 622 290                      # the division selector
esperar 2
clic 560 304                      # the first division: its matchday page
esperar 3;  captura 11_jornada_primera
clic 378 120                      # the strip's forward arrow: matchday 2
esperar 2;  captura 12_jornada_siguiente
