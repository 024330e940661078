#!/usr/bin/env bash
# Walks a new game with a club of the European Cup (foreign leagues on, coach mode off) through its
# news, options, first continental draw, first award pages and the cup's group pages, under a virtual
# X display, taking a screenshot at each step:
#  - the hub's news button (its newspaper at rest, 20) and the newspaper (914) with its first
#    headline read (21), then England chosen in its selector (22: no headline chosen);
#  - the personal options with "Monthly awards" ticked (23), accepted and opened again (24: it holds);
#  - the options window, the lowest notice level chosen (25), OK and opened again (26: it holds,
#    its figure lit and its caption gold), then the highest level again;
#  - the match options (27) left by CONTINUE;
#  - the hub's continues, each award page as it comes (31_premios_NN_ID_WHEN: August's before the
#    draw, September's after it) and the European Cup's group draw (936) as it opens, while its reel
#    runs (30a to 30c), ended by FINISH (30d), and its other page of groups (30e);
#  - the follow-up section's RESULTS, the cups menu and the European Cup's group page (32), its
#    groups button (33: groups E to H, the button naming A to D), the scorers (34).
#
#     tools/screenshot_sorteos.sh [output folder]
#
# KLB_CLUB_ESCUDO="x y" picks the club (default "234 463", a club of the first division that plays the
# European Cup's groups); KLB_DIAS (default 70) is the most continues to wait for the draw and the
# award pages after it. The game runs as the seasons
# walk's build (tools/paseotemporadas/klb_temporadas: the board's and the fans' dismissals held off).
# The language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_PROGRAMA=${KLB_PROGRAMA:-tools/paseotemporadas/klb_temporadas}
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-234 463}
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_sorteos}" 98

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_club_elegido

# ---- the news
DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 120x70+560+400 "png:$salida/20_boton_noticias.png"
clic 625 425;  esperar 3          # the news button
clic 150 208;  esperar 2;  captura 21_periodico
clic 562 231;  esperar 1          # the selector's country list (the selector stands at 440, 110)
clic 500 279;  esperar 3;  captura 22_periodico_inglaterra
clic 768 238;  esperar 3          # the hub button

# ---- the options
clic 670 452;  esperar 2          # personal options
clic 430 151;  esperar 1;  captura 23_opciones_personales
clic 509 519;  esperar 2          # ACCEPT
clic 670 452;  esperar 2;  captura 24_opciones_personales_otra_vez
clic 619 519;  esperar 2          # CANCEL
clic 737 493;  esperar 2          # the options window
clic 537 440;  esperar 1;  captura 25_opciones_nivel_minimo
clic 537 563;  esperar 2          # OK
clic 737 493;  esperar 2;  captura 26_opciones_otra_vez
clic 256 442;  esperar 1          # the highest level again
clic 537 563;  esperar 2
clic 763 479;  esperar 3;  captura 27_opciones_partido
clic 748 549;  esperar 3          # CONTINUE

# ---- the continues, until the draw and the award pages after it have come: a screen of the day
# (the match information) goes on by the same button, the line-up question is answered. The draw and
# the award pages share their screen id (936): the draw's reel lies light at (20, 300), where the
# award pages' ground is dark. The August award pages (on the 1st of September) come before the draw,
# September's after it.
sorteo=0
premios=0
for dia in $(seq 1 "${KLB_DIAS:-70}"); do
  clic 748 549
  sleep "${KLB_PASEO_PAUSA:-2}"
  paseo_aviso_alineacion aviso_alineacion
  case "$(ventana_delante)" in
    923) clic 529 193; esperar 1; clic 768 238; esperar 3 ;;   # the line-up: REALIGN, the hub
    936|948)
      if [ "$(ventana_delante)" = 936 ] && [ "$sorteo" = 0 ] && [ "$(pixel 20 300 | cut -c1)" \> 7 ]; then
        sorteo=1
        captura 30a_sorteo
        sleep 8;  captura 30b_sorteo_rodando
        sleep 12; captura 30c_sorteo_rodando
        clic 519 506;  esperar 2;  captura 30d_sorteo_terminado    # FINISH: every group filled
        clic 424 506;  esperar 2;  captura 30e_sorteo_mas_grupos   # MORE GROUPS: the other page
      else
        premios=$((premios + 1))
        captura "$(printf '31_premios_%02d_%s_%s' "$premios" "$(ventana_delante)" "$([ "$sorteo" = 1 ] && echo tras_sorteo || echo antes)")"
      fi ;;
  esac
  # September's pages seen, and the hub back: on to the cup's pages.
  if [ "$sorteo" = 1 ] && en_el_hub && ls "$salida"/31_premios_*_tras_sorteo.png >/dev/null 2>&1; then break; fi
done
[ "$sorteo" = 1 ] || echo "no draw came up" >&2
[ "$premios" -gt 0 ] || echo "no award page came up" >&2
en_el_hub || { clic 768 238; esperar 3; }

# ---- the European Cup's pages
paseo_resultados
paseo_menu_copas
clic 530 426;  esperar 3;  captura 32_copa_europa_grupos
clic 28 148;   esperar 3;  captura 33_copa_europa_grupos_e_h
clic 700 254;  esperar 2
clic 735 364;  esperar 3;  captura 34_goleadores
