#!/usr/bin/env bash
# Walks a new game with a picked club (foreign leagues on, coach mode off) through its first season by
# the hub's continue, under a virtual X display, to the first of the season's information screens that
# open once the leagues end (the cup finals' 947 or another of 945 to 949: fin_NNN_ID; the next
# continues would take the game into the next season), every draw screen on the way kept after FINISH
# (sorteo_NNN); back at the hub, the cups of several countries as they stand after their finals: for
# Spain, England, Italy and Argentina the results screen's cups menu (menu_COUNTRY) and every entry of
# its two columns (COUNTRY_COLUMN_ROW: the cup's page, or the message of a cup that did not start,
# closed by its OK), and the top scorers' screen.
#
#     tools/screenshot_copas_temporada.sh [output folder]
#
# KLB_CLUB_ESCUDO="x y" picks the club (the first of Spain's first division by default); KLB_DIAS
# (default 160) is the most continues before the season's information screens (the continues that
# leave them and the award pages after them run on into the next season; the finals' screen came at
# the 122nd to 129th continue with the first club, so some 110 stop after the continental finals of
# May and before the leagues' close); KLB_PAISES the rows of
# the countries in the selector's list ("265 297 281 345": Spain, England, Italy, Argentina, in the
# English list). The game runs as the seasons walk's build (tools/paseotemporadas/klb_temporadas: the
# board's and the fans' dismissals held off).
# The language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_PROGRAMA=${KLB_PROGRAMA:-tools/paseotemporadas/klb_temporadas}
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_copas_temporada}" 94

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_club_elegido

# ---- the season: a draw screen (936 with its light reel at 20, 300; the award pages share the id)
# is finished and kept; the line-up screen is left by REALIGN; the walk stops at the first of the
# season's information screens.
fin=0
for dia in $(seq 1 "${KLB_DIAS:-160}"); do
  clic 748 549
  sleep "${KLB_PASEO_PAUSA:-2}"
  paseo_aviso_alineacion "$(printf 'aviso_%03d' "$dia")"
  delante=$(ventana_delante)
  case "$delante" in
    923) clic 529 193; esperar 1; clic 768 238; esperar 3 ;;
    936)
      if [ "$(pixel 20 300 | cut -c1)" \> 7 ]; then
        clic 540 529; clic 519 506; esperar 2
        captura "$(printf 'sorteo_%03d' "$dia")"
      fi ;;
    945|946|947|948|949)
      fin=1
      captura "$(printf 'fin_%03d_%s' "$dia" "$delante")"
      break ;;
  esac
done
[ "$fin" = 1 ] || echo "the season's information screens did not come up" >&2
# The award pages of the season's close follow the finals' screen on the same day, each left by its
# continue, before the hub is back.
for _ in $(seq 1 12); do en_el_hub && break; clic 748 549; sleep 3; done
en_el_hub || { clic 768 238; esperar 3; }
captura hub_fin_temporada

# ---- the cups of each country: its cups menu, then each entry of the menu's two columns (nine rows
# at most; the left column stands at x 340 to 485, the right one at 494 to 640, from y 360 in rows of
# 12). An entry clicked where the menu has none closes the menu and opens nothing.
paseo_resultados
nombres=(espana inglaterra italia argentina)
k=0
for fila_pais in ${KLB_PAISES:-265 297 281 345}; do
  pais=${nombres[$k]:-pais$k}
  k=$((k + 1))
  clic 624 248;  esperar 1       # the selector's country list
  clic 560 "$fila_pais";  esperar 3
  paseo_menu_copas;  captura "menu_$pais"
  # The menu closes once the pointer has left it: left open, the next click on the cups button would
  # land on its entry there (the right column's fifth) and open that cup in place of the first entry.
  DISPLAY=$pantalla_x xdotool mousemove 700 60;  esperar 2
  for col in 0 1; do
    for fila in 0 1 2 3 4 5 6 7 8; do
      paseo_menu_copas
      clic $(( col == 0 ? 400 : 560 )) $(( 366 + 12 * fila ))
      esperar 3;  captura "${pais}_${col}_${fila}"
      # The OK of a cup that did not start; only over its message (a click there over a menu left
      # open by a disabled entry opens another cup).
      if [ "$(ventana_delante)" = mensaje ]; then clic 578 401; esperar 1; fi
    done
  done
done
clic 735 364;  esperar 3;  captura goleadores
