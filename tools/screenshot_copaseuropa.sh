#!/usr/bin/env bash
# Walks a new career game (foreign leagues on) to the continental cups' results pages under a virtual X
# display and takes a screenshot at each step: the hub, the follow-up section's RESULTS (920), the cups
# menu of Spain and the Champions League's page from it with its earlier rounds by the round header's
# arrow; then the selector's country list, Argentina and its cups menu with the South American cup's page.
#
#     tools/screenshot_copaseuropa.sh [output folder]
#
# KLB_CL="x y" and KLB_LIBERTADORES="x y" are the places of the two cups in their menus, KLB_ARGENTINA the
# row of Argentina in the country list; without the places every menu entry is opened in turn.
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_copaseuropa}" 95

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_nueva_partida
paseo_resultados;  captura 10_resultados
paseo_menu_copas;  captura 11_menu_copas_espana
# Without the places of the cups given, every entry of the menu's two columns is opened in turn (a
# screenshot of its page and of the round before it), to find them: the left column at x 340 to 485,
# the right one at 494 to 640, rows of 12 from y 360 (Spain's European Cup is the right column's
# sixth: KLB_CL="560 426").
# A competition that has not started answers with a message box instead of its page: its OK closes it
# (a click there on a page's own screen lands on an empty place of it).
cerrar_aviso() { clic 578 401; esperar 1; }
entrada_menu() {                  # COLUMN ROW NAME: the entry's page and its previous round
  paseo_menu_copas
  clic $(( $1 == 0 ? 400 : 560 )) $(( 366 + 12 * $2 ))
  esperar 3;  captura "$3"
  cerrar_aviso
  clic 286 96                     # the round header's previous round
  esperar 2;  captura "$3_anterior"
}
if [ -z "${KLB_CL:-}" ]; then
  for col in 0 1; do for fila in 0 1 2 3 4 5 6 7 8 9; do entrada_menu "$col" "$fila" "12_espana_${col}_${fila}"; done; done
else
  # shellcheck disable=SC2086
  clic $KLB_CL
  esperar 3;  captura 12_copa_europa
  clic 286 96
  esperar 2;  captura 13_copa_europa_anterior
fi
clic 624 248                      # the selector's country list
esperar 1;  captura 14_lista_paises
clic 560 "${KLB_ARGENTINA:-345}"  # Argentina
esperar 3;  captura 15_argentina
paseo_menu_copas;  captura 15_menu_copas_argentina
if [ -z "${KLB_LIBERTADORES:-}" ]; then
  for col in 0 1; do for fila in 0 1 2 3 4; do entrada_menu "$col" "$fila" "16_argentina_${col}_${fila}"; done; done
else
  # shellcheck disable=SC2086
  clic $KLB_LIBERTADORES
  esperar 3;  captura 16_libertadores
fi
