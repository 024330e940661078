#!/usr/bin/env bash
# Walks the league pages of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the manager hub, the follow-up section, the standings screen on the club's
# own division, a division played in groups and, by the country list, the Argentine first division
# with its relegation averages; then the results screen on the second division B's results page with its
# view buttons, the own league's matchday page and a step of its arrows, the Argentine first division's
# matchday page and its Clausura, and the Premier League's results date by date, Portugal's first
# division's matchday page and its standings. The general options switch the foreign leagues on first,
# so that the country list opens.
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
paseo_ligas_extranjeras
paseo_nueva_partida
clic 703 257                      # the follow-up section
esperar 2;  captura 06_seguimiento
clic 735 319                      # STANDINGS: the standings screen on the club's own division
esperar 3;  captura 07_clasificacion_propia
clic 622 290                      # the division selector
esperar 2;  captura 08_selector_division
clic 560 330                      # the third entry: the second division B, its first group
esperar 3;  captura 09_clasificacion_grupo
clic 624 248                      # the country list
esperar 1
clic 560 345                      # Argentina: its first division's standings
esperar 3;  captura 09b_clasificacion_argentina
clic 345 537                      # the averages button
esperar 2;  captura 09c_promedios_argentina
clic 735 304                      # RESULTS: the results screen
esperar 3;  captura 10_resultados
clic 622 290                      # the division selector
esperar 2
clic 560 330                      # the second division B: its group's matchday page with the view buttons
esperar 3;  captura 10b_resultados_segunda_b
clic 497 527                      # the promotion groups' button (off until the groups are formed)
esperar 2;  captura 10c_segunda_b_boton
clic 622 290                      # the division selector
esperar 2
clic 560 304                      # the first division: its matchday page
esperar 3;  captura 11_jornada_primera
clic 378 120                      # the strip's forward arrow: matchday 2
esperar 2;  captura 12_jornada_siguiente
clic 624 248                      # the country list
esperar 1
clic 560 345                      # Argentina: the first division's matchday page with its halves
esperar 3;  captura 13_jornada_argentina
clic 301 522                      # CLAUSURA: the second half's first matchday
esperar 2;  captura 14_jornada_clausura
clic 624 248                      # the country list
esperar 1
clic 560 297                      # England: the Premier League's results by date
esperar 3;  captura 15_premier_fechas
clic 369 120                      # the strip's forward arrow: the next match date
esperar 2;  captura 16_premier_fecha_siguiente
clic 624 248                      # the country list
esperar 1
clic 560 361                      # Portugal: its first division's matchday page
esperar 3;  captura 17_portugal_jornada
clic 378 120                      # the strip's forward arrow
esperar 2;  captura 18_portugal_jornada_siguiente
clic 735 319                      # STANDINGS
esperar 3
clic 624 248                      # the country list
esperar 1
clic 560 361                      # Portugal: its first division's standings
esperar 3;  captura 19_portugal_clasificacion
