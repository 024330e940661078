#!/usr/bin/env bash
# Walks the season's information screens under a virtual X display as a user meets them, with a
# screenshot at each step: a new game with a club picked; on its first day the clubs in the
# international competitions (949) and the start of the leagues (945) come up by themselves: 949 with
# another country chosen in its selector, 945 with another division; CONTINUE on each, then the
# pre-season screen and the manager hub.
#
#     tools/screenshot_info_temporada.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_info_temporada}" 97

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_elegir_club                 # a new game with the first club of the first division
captura 10_equipos_en_competiciones
clic 783 192                      # the selector's country list
esperar 1;  captura 11_lista_paises
clic 696 234                      # its second country
esperar 2;  captura 12_otro_pais
clic 748 548                      # CONTINUE
esperar 4;  captura 13_comienzo_liga
clic 622 289                      # the selector's division list
esperar 1;  captura 14_lista_divisiones
clic 560 322                      # its second division
esperar 2;  captura 15_otra_division
clic 748 548                      # CONTINUE
esperar 5;  captura 16_despues
paseo_pretemporada
captura 17_hub
