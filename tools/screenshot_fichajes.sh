#!/usr/bin/env bash
# Walks the transfer screens of a new game in which the manager runs the whole club, under a virtual
# X display as a user would, and takes a screenshot at each step: the market section, the transfer
# list with its view drop-down and a listed player's card on its offers page, then its contract page
# with the exchange-player list, the portfolio,
# the state of offers, the technical secretary with a search started, the offers
# screen with another club chosen on the world map, a player's card from it and back, and the latest
# transfers with a division chosen and a header clicked.
#
#     tools/screenshot_fichajes.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_fichajes}" 98

paseo_menu_inicio
paseo_club_elegido
clic 684 279                      # the market section
esperar 2;  captura 06_mercado
clic 735 303                      # TRANSFER SEARCH: the transfer list
esperar 3;  captura 06a_mercado_fichajes
clic "${KLB_VISTA_X:-433}" 74     # the view drop-down
esperar 2;  captura 06a1_vistas
clic "${KLB_VISTA_X:-433}" 74     # closed again
esperar 1
clic 150 127                      # the first listed player: his card on its offers page
esperar 3;  captura 06a2_ficha_ofertas
clic 302 565                      # the card's MARKET bar: its items upwards (LOAN PLAYER, OFFER)
esperar 2;  captura 06a3_ficha_mercado
clic 250 500                      # OFFER: the contract page's signing panel
esperar 3;  captura 06a5_ficha_contrato
clic 625 456                      # the first exchange player's button: the squad list
esperar 3;  captura 06a6_elegir_cambio
clic 300 225                      # its second row: that player in the first slot
esperar 2;  captura 06a7_cambio_elegido
clic 721 578                      # back to the transfer list
esperar 3;  captura 06a4_vuelta
clic 735 318                      # PORTFOLIO
esperar 3;  captura 06b_cartera
clic 735 333                      # OFFER STATUS
esperar 3;  captura 06c_estado_ofertas
clic 735 348                      # SECRETARY: the club's secretary, the criteria his level allows
esperar 3;  captura 06d_secretario
clic 35 219                       # the age band ticked
esperar 1
clic 152 213                      # and its next value
esperar 1
clic 411 194                      # the club's own league
esperar 2;  captura 06d4_elegidos
clic 590 478                      # SEARCH: the search under way
esperar 3;  captura 06d5_buscando
clic 735 363                      # OFFERS: no club chosen yet
esperar 3;  captura 07_ofertas
clic 556 157                      # SEARCH TEAM: the world map
esperar 3;  captura 08_mapa
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"   # the second club's badge on the map (the first is ours)
esperar 3;  captura 09_ofertas_equipo
clic 150 176                      # the first player's row: his card
esperar 3;  captura 10_ficha
clic 721 578                      # back: the same club again
esperar 3;  captura 11_ofertas_vuelta
clic 735 378                      # LATEST TRANSFERS: the club's division
esperar 3;  captura 12_ultimos_fichajes
clic 176 248                      # the SIGNED BY header
esperar 2;  captura 13_ultimos_ordenados
