#!/usr/bin/env bash
# Walks a new game in which the manager runs the whole club (the first club of the first division,
# or the one at KLB_CLUB_ESCUDO) under a virtual X display as a user would, to the notices of the
# bids other clubs make for his players: the hub's continue day by day (KLB_DIAS_CLAUSULA, default
# 60) and, each day the director of football's tab shows other counts of notices, the tab slid open
# on its notices (NNN_secretario) and closed again. A bid that pays a player's release clause is told
# as one: it names the fee, says the club cannot refuse it, and offers only the player's offers to
# see. A picture of the hub every KLB_PASEO_CADA days (default 10).
#
#     tools/screenshot_clausula.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The days
# played may cost the manager his post before a bid comes: the game runs as
# tools/paseotemporadas/klb_temporadas, with the board's and the fans' dismissals held off, unless
# KLB_DESPIDOS=1.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_clausula}" 62

paseo_menu_inicio
paseo_club_elegido
anterior=$(marca_secretario)
cada=${KLB_PASEO_CADA:-10}
pausa=${KLB_PASEO_PAUSA:-2}
for dia in $(seq 1 "${KLB_DIAS_CLAUSULA:-60}"); do
  dia_hasta_el_hub "$(printf '%03d' "$dia")" || continue
  [ $((dia % cada)) -eq 0 ] && captura "$(printf '%03d_hub' "$dia")"
  marca=$(marca_secretario)
  [ "$marca" = "$anterior" ] && continue
  anterior=$marca
  clic 488 200                      # the director of football's tab: it slides open with its notices
  esperar 2;  captura "$(printf '%03d_secretario' "$dia")"
  clic 488 200                      # closed again
  esperar 2
  anterior=$(marca_secretario)
done
