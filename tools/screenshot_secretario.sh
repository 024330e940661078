#!/usr/bin/env bash
# Walks the technical secretary's player search of a new game in which the manager runs the whole
# club, under a virtual X display as a user would, with a screenshot at each step: the criteria page,
# every stepped criterion ticked and moved on by its next arrow (age, quality, position, then role,
# which clears the position, price, region and a country of it), each put back, the yes-or-no
# criteria (last year of contract, the two kinds of nationality, free agents, the three feet) and the
# leagues ticked and cleared, the name box with a name typed; then a search on the quality and the
# first two leagues, SEARCH asked twice (the second time the question whether to start again, answered
# yes), the weeks played by the hub's continue (KLB_DIAS_SECRETARIO, default 40), the director of
# football's tab opened on its rows each day they change (the finished search's notice), and the
# search's report with its first player's card.
#
#     tools/screenshot_secretario.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places: a criterion's box, then its next arrow to its right.
set -euo pipefail
cd "$(dirname "$0")/.."
# The weeks played by the continue may cost an automatic club its manager before the road ends: the
# game runs as tools/paseotemporadas/klb_temporadas, with the board's and the fans' dismissals held
# off, unless KLB_DESPIDOS=1.
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_secretario}" 63

al_secretario() {
  clic 684 279                      # the market section
  esperar 2
  clic 735 348                      # SECRETARY
  esperar 3
}

# criterio NAME BOX_X BOX_Y NEXT_X NEXT_Y STEPS: the box ticked, the next arrow pressed STEPS times,
# a screenshot, and the box cleared again.
criterio() {
  local nombre=$1 cx=$2 cy=$3 sx=$4 sy=$5 pasos=$6 i
  clic "$cx" "$cy"
  esperar 1
  for ((i = 0; i < pasos; i++)); do clic "$sx" "$sy"; esperar 1; done
  captura "$nombre"
  clic "$cx" "$cy"
  esperar 1
}

paseo_menu_inicio
paseo_club_elegido
al_secretario;  captura 06_criterios
criterio 07a_edad 35 219 142 219 2
criterio 07b_calidad 35 280 142 280 2
criterio 07c_posicion 184 159 364 159 2
clic 184 159; esperar 1; clic 364 159; esperar 1   # the position again, left ticked
criterio 07d_rol 185 219 365 219 3                 # the role: the position cleared by it
criterio 07e_precio 185 280 365 280 2
clic 35 340; esperar 1; clic 180 340; esperar 1    # a region, the next one
criterio 07f_region_pais 221 340 368 340 1         # and the second country of it
clic 35 340; esperar 1                             # the region cleared
# The yes-or-no criteria, all ticked at once, then cleared.
for sitio in "411 152" "412 260" "412 293" "412 326" "412 359" "412 392" "535 392"; do
  # shellcheck disable=SC2086
  clic $sitio; esperar 1
done
captura 08_banderas
for sitio in "411 152" "412 260" "412 293" "412 326" "412 359" "412 392" "535 392"; do
  # shellcheck disable=SC2086
  clic $sitio; esperar 1
done
for sitio in "411 194" "412 227" "534 194" "534 226"; do
  # shellcheck disable=SC2086
  clic $sitio; esperar 1
done
captura 09_ligas
for sitio in "534 194" "534 226"; do
  # shellcheck disable=SC2086
  clic $sitio; esperar 1
done
clic 412 425; esperar 1             # the name box: its field takes the keys
DISPLAY=$pantalla_x xdotool type --delay 150 "Ro"
esperar 1;  captura 10_nombre
clic 412 425; esperar 1             # cleared again
# The search: the lowest quality band and the first two leagues (still ticked).
clic 35 280; esperar 1
captura 11_antes_de_buscar
clic 590 478                        # SEARCH
esperar 3;  captura 12_buscando
clic 590 478                        # SEARCH again: the question whether to start again
esperar_ventana mensaje 10 || true
esperar 1;  captura 13_otra_busqueda
clic 462 401                        # YES
esperar 2;  captura 14_buscando_de_nuevo
clic 768 238                        # the hub
esperar 3
# The weeks of the search, day by day to the hub: the director of football's tab opened on its rows
# each day its counts change (the finished search's notice among them, 15_NNN_director) and closed
# again; the hub every KLB_PASEO_CADA (10) days.
anterior=$(marca_secretario)
cada=${KLB_PASEO_CADA:-10}
pausa=${KLB_PASEO_PAUSA:-2}
for dia in $(seq 1 "${KLB_DIAS_SECRETARIO:-40}"); do
  dia_hasta_el_hub "$(printf '15_%03d' "$dia")" || continue
  [ $((dia % cada)) -eq 0 ] && captura "$(printf '15_%03d_hub' "$dia")"
  marca=$(marca_secretario)
  [ "$marca" = "$anterior" ] && continue
  clic 480 200                      # the director of football's tab, open on its rows
  esperar 2;  captura "$(printf '15_%03d_director' "$dia")"
  clic 480 200                      # closed again
  esperar 2
  anterior=$(marca_secretario)
done
# A screen the last day left up (a match's information, the year's top scorers): on to the hub.
for _ in 1 2 3 4 5; do
  en_el_hub && break
  [ "$(ventana_delante)" = mensaje ] && break
  clic 748 549
  sleep "$pausa"
done
al_secretario;  captura 16_informe
clic 150 399                        # the report's first player: his card
esperar 3;  captura 17_ficha
clic 721 578                        # back: the report again
esperar 3;  captura 18_informe_vuelta
