#!/usr/bin/env bash
# Walks to the manager records screen of a new game under a virtual X display as a user would and
# takes a screenshot at each step: the manager hub, the manager's section of the section panel, the
# records screen in its season view, scrolled to its last records, and in its global view; then the
# set-piece takers screen from the team's section, its automatic choice and a taker added by hand.
#
#     tools/screenshot_records.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_records}" 89

paseo_menu_inicio
paseo_club_elegido
# The first match day played (a home match), so that the season's records hold it. One day only: a
# player hurt in it can leave the line-up invalid, and the hub then holds the next day back.
if [ -n "${KLB_RECORDS_JORNADA-1}" ]; then
  clic 748 548                    # CONTINUE: the match day
  esperar 10; captura 06_jornada
  # The match goes on to its end behind its information screen: the hub comes back after it.
  paseo_vuelta_al_hub $((180 * espera)) || { echo "the hub did not come back after the match day" >&2; exit 1; }
fi
clic "${KLB_SECCION_MANAGER_X:-721}" "${KLB_SECCION_MANAGER_Y:-234}"   # the manager's section
esperar 2;  captura 07_seccion_manager
clic "${KLB_RECORDS_X:-735}" "${KLB_RECORDS_Y:-318}"                 # MANAGER RECORDS
esperar 3;  captura 08_records_temporada
clic 608 318                      # the table's scroll bar, below its thumb: the last records
esperar 1;  captura 09_records_desplazados
clic 602 416                      # GLOBAL
esperar 2;  captura 10_records_global
# The team's section again, then the set-piece takers: the automatic choice of penalty takers, then
# the left corners, their first taker removed and the first candidate added by hand.
clic 741 214                      # the team's section
esperar 2
clic 735 348                      # SET PIECES
esperar 3;  captura 11_tiradores
clic 619 308                      # AUTO: the five best penalty takers
esperar 1;  captura 12_tiradores_automatico
clic 523 410                      # LEFT CORNERS
esperar 1
clic 556 168                      # the first taker
esperar 1
clic 515 265                      # remove him
esperar 1
clic 200 106                      # the first candidate
esperar 1
clic 464 150                      # add him
esperar 1;  captura 13_tiradores_corner
