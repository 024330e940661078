#!/usr/bin/env bash
# Walks the club office's screens of a new career game under a virtual X display as a user would
# and takes a screenshot at each step: the manager hub, the finance section, the cash screen on its
# summary page with the weekly balance chart, its income and expense pages and the season period,
# the board screen with its loan window, the insurance screen (a group taken out in the popup,
# another by the right button), the sponsor offers window, the shop screen (a product
# chosen, its price raised, an order placed, a chart series emphasised), the commercial information
# (a shop product chosen) and the catering information it leads to and, back at the hub, the
# newspaper with its first six headlines' articles opened in turn; then the manager's section: the
# career history and its totals.
#
#     tools/screenshot_oficina.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_oficina}" 98

paseo_menu_inicio
paseo_club_elegido
clic 768 202                      # the finance section
esperar 2;  captura 06_finanzas
clic 735 303                      # CASH: the summary page of the current week
esperar 3;  captura 07_caja_resumen
clic 155 71                       # INCOME
esperar 2;  captura 08_caja_ingresos
clic 257 71                       # EXPENSES
esperar 2;  captura 09_caja_gastos
clic 535 71                       # SEASON
esperar 2;  captura 10_caja_temporada
clic 53 71                        # INC.+EXP. in the season period
esperar 2;  captura 11_caja_resumen_temporada
clic 735 333                      # BOARD
esperar 3;  captura 12_directiva
clic 435 387                      # the first loan slot's REQUEST: the loan window
esperar 2;  captura 13_pedir_credito
clic 353 343                      # OK: the loan is taken
esperar 2;  captura 14_credito_tomado
clic 735 318                      # INSURANCE: the squad with wages and groups
esperar 3;  captura 14b_seguros
clic 485 103                      # the first row's insurance button: the popup
esperar 2;  captura 14c_seguro_popup
clic 401 258                      # group 2, taken out at once
esperar 1;  captura 14d_seguro_grupo2
clic 259 259                      # OK
esperar 1
DISPLAY=$pantalla_x xdotool mousemove 485 121 sleep 0.3 click 3   # the second row: group 1 by the right button
esperar 1;  captura 14e_seguros_asegurados
# The club office is the club's own, so offers wait: the section lists TV OFFERS and SPONSOR.
clic 735 348                      # TV OFFERS
esperar 3;  captura 15_ofertas_tv
clic 340 270                      # the third offer chosen
esperar 1;  captura 16_oferta_tv_elegida
clic 735 363                      # SPONSOR
esperar 3;  captura 17_sponsors
clic 603 308                      # the third brand's logo moves to the centre
esperar 1;  captura 18_sponsor_elegido
clic 735 378                      # MERCHANDISING: the first product chosen
esperar 3;  captura 19_merchandising
clic 405 94                       # the fifth product (shirts)
esperar 2
clic 310 480                      # its price one step up
esperar 1
clic 310 516                      # a larger order
esperar 1;  captura 20_merchandising_producto
clic 435 516                      # OK: the order is being made
esperar 1
clic 340 389                      # the chart's price series emphasised
esperar 2;  captura 21_merchandising_pedido
clic 735 408                      # COMMERCIAL INFO: TV, shop and catering figures
esperar 3;  captura 21b_info_comercial
clic 585 289                      # the fifth shop product (shirts)
esperar 1;  captura 21c_info_camisetas
clic 61 175                       # CATERING INFO
esperar 3;  captura 21d_info_catering
clic 768 238                      # CLUB: back to the hub
esperar 4;  captura 22_hub
clic 625 425                      # NEWS (the button above its caption)
esperar 3;  captura 23_noticias
clic 160 207                      # the first headline: its article
esperar 2;  captura 24_noticia
# Every other headline of the first ones, each article with its picture (a badge, two badges of a
# match, a player's photo).
for fila in 2 3 4 5 6; do
  clic 160 $((207 + 19 * (fila - 1)))
  esperar 1;  captura "24_noticia_$fila"
done
# The manager's section: the career history with the current season checked, then the totals.
clic 721 234                      # the manager's section
esperar 2
clic 735 303                      # HISTORY
esperar 3;  captura 25_historial
clic 551 371                      # TOTALES: every season summed
esperar 2;  captura 26_historial_totales
