#!/usr/bin/env bash
# Walks a new career game (foreign leagues on) through many days played under a virtual X display and
# takes screenshots of the continental cups once they are under way: the days up to the Champions
# League's group stage, then the results screen's cups menu and the Champions League's page (its group
# view); on towards the South American cup's group stage (a dismissed manager takes the first job
# offered, often for the next season), Argentina's cups menu and that cup's page, and the Spanish super
# cup's page. The days are played by the hub's continue (tools/paseo_comun.sh, paseo_dias).
#
#     tools/screenshot_temporada.sh [output folder]
#
# KLB_DIAS_CL (default 15), KLB_DIAS_LIBERTADORES (default 90, counted after the first) and
# KLB_DIAS_NUEVO_CLUB (default 6, after a dismissal and a new job) are the hub's
# continues played before each cup's page (a continue goes on to the game's next event, often several
# days); KLB_CL="x y" and KLB_LIBERTADORES="x y" the two cups' places in their
# menus, KLB_ARGENTINA the row of Argentina in the country list.
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_temporada}" 96
paseo_menu_inicio
paseo_ligas_extranjeras
# KLB_CLUB_ELEGIDO=1: the manager runs the whole club, the first of Spain's first division, picked by
# himself (coach mode off: no dismissal after a run of defeats), so the walk reaches the club's first
# cup draw (the draw screen opens by itself; KLB_PASEO_CADA=1 keeps a screenshot of every continue)
# and the South American cup's group stage in the same season.
if [ "${KLB_CLUB_ELEGIDO:-0}" = 1 ]; then
  paseo_club_elegido
else
  paseo_nueva_partida
fi

abrir_resultados() {
  paseo_aviso_alineacion "$(printf '%s_aviso' "${1:-resultados}")"
  paseo_resultados
}

paseo_dias "${KLB_DIAS_CL:-15}" 10_dia
abrir_resultados;  captura 20_resultados
paseo_menu_copas;  captura 21_menu_copas_espana
# shellcheck disable=SC2086
clic ${KLB_CL:-460 426}
esperar 3;  captura 22_copa_europa
clic 286 96                         # the round header's previous round
esperar 2;  captura 23_copa_europa_anterior
clic 720 578                        # back to the hub
esperar 3;  captura 24_hub

# On, a screenshot at every continue, until the days are played or the manager is dismissed (in coach
# mode a run of defeats ends his job; the game then plays on to the season's end without him): then the
# first job offer is taken, and the days go on with the new club.
KLB_PASEO_CADA=1 paseo_dias "${KLB_DIAS_LIBERTADORES:-90}" 30_dia
if [ "${paseo_ofertas:-0}" = 1 ]; then
  paseo_nuevo_club 35_nuevo_club
  KLB_PASEO_CADA=1 paseo_dias "${KLB_DIAS_NUEVO_CLUB:-6}" 36_dia
  # Dismissed again: a new job, so that the pages below are opened from a hub.
  if [ "$paseo_ofertas" = 1 ]; then paseo_nuevo_club 37_nuevo_club; fi
fi
# The Spanish super cup's page from Spain's cups menu (played at the start of a season).
abrir_resultados;  captura 40_resultados_espana
paseo_menu_copas
clic 375 379
esperar 3;  captura 41_supercopa
clic 720 578                        # back to the hub
esperar 3
# Argentina's cups menu and the South American cup's page; a cup not started yet answers with a message
# box (its start date), closed by its OK.
abrir_resultados
clic 624 248                        # the selector's country list
esperar 1
clic 560 "${KLB_ARGENTINA:-345}"    # Argentina
esperar 3;  captura 42_argentina
paseo_menu_copas;  captura 43_menu_copas_argentina
# shellcheck disable=SC2086
clic ${KLB_LIBERTADORES:-460 366}
esperar 3;  captura 44_libertadores
if [ "$(pixel 400 300)" = 1C2C4A ] && [ "$(pixel 578 401)" = 435C85 ]; then
  clic 578 401                      # OK
  esperar 1
else
  clic 286 96                       # the round header's previous round
  esperar 2;  captura 45_libertadores_anterior
fi
clic 720 578
esperar 3;  captura 46_hub
