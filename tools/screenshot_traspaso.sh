#!/usr/bin/env bash
# Walks a transfer to its end in a new game in which the manager runs the whole club, under a virtual
# X display as a user would, with a screenshot at each step: the transfer list, a listed player's card
# on its offers page and on its contract page, the offer made (OFFER) and its notice, the state of offers with the
# offer's notices and its details popup; then the hub's continue day by day (KLB_DIAS_TRASPASO,
# default 6: the week's match and the next) with the state of offers and its details again, where the
# holding club and the player have answered and the player has signed, the hub with its news, the
# latest transfers of the division and the training screen with the signing in his line's week; last
# a loan asked for another listed player (the card's market bar, LOAN PLAYER) and its notice, a day and
# the state of offers once more.
#
#     tools/screenshot_traspaso.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_traspaso}" 90

# The state of offers from the hub, with its first row's details popup, and back to the hub.
estado_ofertas() {
  clic 684 279                      # the market section
  esperar 2
  clic 735 333                      # OFFER STATUS
  esperar 3;  captura "$1_estado"
  clic 554 146                      # the first row's DETAILS
  esperar 3;  captura "$1_detalles"
  clic 598 437                      # BACK
  esperar 2
  clic 768 238                      # the hub
  esperar 3
}

paseo_menu_inicio
paseo_club_elegido
clic 684 279                      # the market section
esperar 2
clic 735 303                      # TRANSFER SEARCH: the transfer list
esperar 3;  captura 06_lista
# KLB_FILA_TRASPASO (default 1) picks the listed player offered for: a cheaper one from a smaller
# club, further down, is likelier to agree.
clic 150 $((127 + 18 * (${KLB_FILA_TRASPASO:-1} - 1)))   # that listed player: his card on its offers page
esperar 3;  captura 07_ficha
clic 302 565                      # the card's MARKET bar
esperar 2
clic 250 500                      # OFFER: the contract page's signing panel
esperar 3;  captura 08_contrato
clic 576 536                      # OFFER: made, the notice that says so
esperar_ventana mensaje 10 || true
esperar 1;  captura 08b_oferta_realizada
esperar 4;  captura 09_oferta_hecha  # the notice gone by itself: back to the transfer list
clic 768 238                      # the hub
esperar 3
estado_ofertas 10
paseo_dias "${KLB_DIAS_TRASPASO:-6}" 11_dia
captura 12_hub
estado_ofertas 13
# The latest transfers of the club's division once the market has moved.
clic 684 279                      # the market section
esperar 2
clic 735 378                      # LATEST TRANSFERS
esperar 3;  captura 13b_ultimos_fichajes
clic 768 238                      # the hub
esperar 3
# The training screen with the player signed: he trains with his line's week from the day he came.
clic 741 214                      # the team's section
esperar 2
clic "${KLB_ENTRENAMIENTO_X:-735}" "${KLB_ENTRENAMIENTO_Y:-378}"   # TRAINING
esperar 3;  captura 13c_entrenamiento
# His row (KLB_FILA_FICHADO, default 23: the first club's squad of 22 and him) shows his week.
DISPLAY=$pantalla_x xdotool mousemove 120 $((118 + 18 * (${KLB_FILA_FICHADO:-23} - 1)))
esperar 1;  captura 13d_entrenamiento_fichado
clic 768 238                      # the hub
esperar 3

# A loan asked for the second listed player.
clic 684 279                      # the market section
esperar 2
clic 735 303                      # the transfer list
esperar 3
clic 150 145                      # its second player: his card
esperar 3
clic 302 565                      # the card's MARKET bar
esperar 2;  captura 14_ficha_mercado
clic 250 516                      # LOAN PLAYER: asked, the notice that says so
esperar_ventana mensaje 10 || true
esperar 1;  captura 15_cesion_pedida
esperar 4;  captura 15b_lista       # the notice gone by itself: back to the transfer list
clic 768 238                      # the hub
esperar 3
paseo_dias 1 16_dia
estado_ofertas 17
