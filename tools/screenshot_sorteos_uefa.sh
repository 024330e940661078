#!/usr/bin/env bash
# Walks a new game with a club of the European Cup (foreign leagues on, coach mode off) through the
# autumn's continues under a virtual X display, keeping every draw screen (936) that comes up: as it
# opens (NN_sorteo_DDD_a, DDD the continue) and after FINISH (NN_sorteo_DDD_b); the hub every
# KLB_PASEO_CADA continues (default 10, hub_DDD); then the follow-up section's RESULTS, Spain's cups
# menu, the UEFA cup's page and its earlier rounds by the round header's previous arrow, and the
# European Cup's page.
#
#     tools/screenshot_sorteos_uefa.sh [output folder]
#
# KLB_CLUB_ESCUDO="x y" picks the club (default "234 463", a club of the first division that plays the
# European Cup's groups: third in its group, it goes on in the UEFA cup's third round, paired on
# 9 November; first or second, or fourth, it meets no UEFA draw); KLB_DIAS (default 110) is
# the number of continues. Which place it takes is the season's luck: KLB_PASEO_SEMILLA (default 12,
# a season in which that club ends third, its UEFA draw at the 58th continue; empty for the clock's)
# seeds the new game, so that the walk meets that draw every time. The game runs as the seasons walk's build
# (tools/paseotemporadas/klb_temporadas: the board's and the fans' dismissals held off).
# The language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_PROGRAMA=${KLB_PROGRAMA:-tools/paseotemporadas/klb_temporadas}
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-234 463}
export KLB_PASEO_SEMILLA=${KLB_PASEO_SEMILLA-12}
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_sorteos_uefa}" 97

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_club_elegido

# ---- the continues: a draw screen is told from the award pages (the same id) by its reel, light at
# (20, 300) where the award pages' ground is dark. Its FINISH fills every pair (the pairs' button
# stands at 492, 517; the groups' at 469, 494), then the next continue leaves it.
sorteos=0
cada=${KLB_PASEO_CADA:-10}
for dia in $(seq 1 "${KLB_DIAS:-110}"); do
  clic 748 549
  sleep "${KLB_PASEO_PAUSA:-2}"
  paseo_aviso_alineacion "$(printf 'aviso_%03d' "$dia")"
  case "$(ventana_delante)" in
    923) clic 529 193; esperar 1; clic 768 238; esperar 3 ;;   # the line-up: REALIGN, the hub
    936)
      if [ "$(pixel 20 300 | cut -c1)" \> 7 ]; then
        sorteos=$((sorteos + 1))
        captura "$(printf '%02d_sorteo_%03d_a' "$sorteos" "$dia")"
        clic 540 529; clic 519 506
        esperar 2;  captura "$(printf '%02d_sorteo_%03d_b' "$sorteos" "$dia")"
      fi ;;
  esac
  if [ $((dia % cada)) -eq 0 ] && en_el_hub; then captura "$(printf 'hub_%03d' "$dia")"; fi
done
echo "draw screens met: $sorteos"
for _ in 1 2 3; do en_el_hub && break; clic 748 549; sleep 2; done
en_el_hub || { clic 768 238; esperar 3; }
captura hub_final

# ---- the cups' pages: the UEFA cup (the right column's seventh entry of Spain's menu) and its
# earlier rounds, then the European Cup (the right column's sixth).
paseo_resultados
paseo_menu_copas
clic 520 438;  esperar 3;  captura 40_copa_uefa
clic 578 401;  esperar 1          # the message box of a cup not started, if it came
for r in 1 2 3; do
  clic 299 114;  esperar 2;  captura "$(printf '4%d_copa_uefa_anterior' "$r")"
done
paseo_menu_copas
clic 520 426;  esperar 3;  captura 45_copa_europa
