#!/usr/bin/env bash
# Walks from the start menu the youth road a manager takes, taking a screenshot at each step: a
# picked club (coach mode off), its scout sacked from the staff screen and the youth players screen
# (941) asking for one, a scout hired by the staff screen's hire popup, the youth screen with his
# criteria open, a search started on goalkeeping and shooting, the weeks played by the hub's continue
# (the staff tabs as the scout reports), the players found, a found boy's card and the offer made from
# it, the weeks to his answer, the boy in the youth squad, put into youth training ("E") and his card
# saying so.
#
#     tools/screenshot_cantera.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The game
# folder is KLB_GAME_DIR (build/juego_cantera_KEY by default, KEY the language key): a folder made
# before the youth pool's boys were of every league country keeps its old pool, so a fresh one is
# best.
set -euo pipefail
cd "$(dirname "$0")/.."
tecla=${KLB_IDIOMA_TECLA-3}
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_cantera_${tecla:-es}}
# The weeks played by the continue may cost an automatic club its manager before the road ends: the
# game runs as tools/paseotemporadas/klb_temporadas, with the board's and the fans' dismissals held
# off, unless KLB_DESPIDOS=1.
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_cantera}" 63

# The youth players screen from the market section of any club screen.
a_juveniles() {
  clic 681 276                      # the market section
  esperar 2
  clic 735 423                      # YOUTH
  esperar 3
}

paseo_menu_inicio
paseo_club_elegido
clic 681 276                        # the market section
esperar 2
clic 735 394                        # STAFF
esperar 3;  captura 06_personal
clic 627 527                        # SACK: a button per member
esperar 2;  captura 07_despedir
clic 200 380                        # the scout's SACK
esperar 2;  captura 08_despedir_ojeador
clic 462 401                        # YES
esperar 2
clic 486 428                        # OK
esperar 2;  captura 09_sin_ojeador
clic 735 423                        # YOUTH: no scout, no search
esperar 3;  captura 10_juveniles_sin_ojeador
clic 720 578                        # BACK to the staff
esperar 3
clic 527 527                        # HIRE: the popup on its first kind
esperar 2
clic 492 357                        # the scout's option: the candidates
esperar 1;  captura 11_ojeadores
clic 210 351                        # the first candidate's SIGN
esperar 2;  captura 12_ojeador_fichado
clic 592 421                        # OK
esperar 2;  captura 13_personal_con_ojeador
clic 735 423                        # YOUTH: the criteria his level opens
esperar 3;  captura 14_juveniles_con_ojeador
# Every criterion: those his level leaves closed take no click.
for criterio in "120 140" "281 140" "442 140" "120 188" "281 188" "442 188"; do
  # shellcheck disable=SC2086
  clic $criterio
  esperar 1
done
captura 15_criterios
clic 513 229                        # SEARCH
esperar 2;  captura 16_buscando
clic 768 238                        # the hub
esperar 3
KLB_PASEO_CADA=10 paseo_dias 40 17_semanas
captura 18_hub_tras_la_busqueda
a_juveniles;  captura 19_encontrados
# A scout of a low level may find nobody (he keeps each boy who fits with a chance of ten times his
# level in a hundred): the first row of the found players stays dark, and he searches again.
encontrado() {
  local p
  p=$(pixel 114 250)           # the row's left margin: light grey under a boy, dark without
  p=${p#\#}
  [ $((16#${p:0:2})) -gt 128 ]
}
for vuelta in 2 3; do
  encontrado && break
  clic 513 229                      # SEARCH again
  esperar 2;  captura "19_reiniciar_$vuelta"
  clic 462 401                      # YES
  esperar 2
  clic 768 238                      # the hub
  esperar 3
  KLB_PASEO_CADA=20 paseo_dias 40 "17_semanas_$vuelta"
  a_juveniles;  captura "19_encontrados_$vuelta"
done
clic 200 249                        # the first boy found: his card, on the offer
esperar 3;  captura 20_ficha_encontrado
clic 576 535                        # OFFER
esperar 3;  captura 21_oferta_hecha
clic 768 238                        # the hub
esperar 3
KLB_PASEO_CADA=3 paseo_dias 9 22_respuesta
a_juveniles;  captura 23_juvenil_fichado
clic 105 439                        # his "E": into youth training
esperar 2;  captura 24_entrenando
clic 200 440                        # his row: his card
esperar 3;  captura 25_ficha_juvenil
