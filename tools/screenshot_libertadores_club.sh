#!/usr/bin/env bash
# Walks a new game under a virtual X display in which the manager picks an Argentine club (every
# country's leagues on) and plays the days by the hub's continue until the South American club cup is
# under way, then opens its results page from the follow-up section: RESULTS, the cups menu of the
# club's country and the cup's page (and its earlier round by the round header's arrow). A screenshot
# at each step: the general options, the club choice with its country list open and Argentina chosen,
# the first day's screens, the hub every KLB_PASEO_CADA continues, the results, the cups menu, the page.
#
#     tools/screenshot_libertadores_club.sh [output folder]
#
# The club is the division's second badge (KLB_CLUB_ESCUDO="x y" picks another): a club that plays the
# cup itself, and strong enough that the fans keep its manager until the cup is under way.
# KLB_DIAS (default 54) is the number of continues before the page is first looked for,
# KLB_INTENTOS_COPA (default 20) how many times it is looked for; KLB_PAIS_ARGENTINA="x y" the place
# of Argentina in the club choice's country list, KLB_LIBERTADORES="x y" the cup's place in the cups
# menu. A manager dismissed before (the job offers come up) ends the days there and the page is opened
# all the same when the game goes on. The language, the display and the waits: see tools/paseo_comun.sh.
#
# The club is left to itself between the continues: the personal options (F4 in the start menu) get
# "automatic line-ups" ticked first (screenshot 01c), so that the club's eleven is picked before every
# match from the fit players, as a user who does not tend the squad sets the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_libertadores_club}" 92

paseo_menu_inicio
paseo_ligas_extranjeras
# The personal options: automatic line-ups (the first box of the left column) ticked when it is not.
DISPLAY=$pantalla_x xdotool mousemove 300 400 key F4
esperar 2
case "$(pixel 139 123)" in
  FF*) ;;
  *) clic 139 123 ;;
esac
esperar 1;  captura 01c_opciones_personales
clic 509 519                        # ACCEPT
esperar 2
# The general options: coach mode off (the manager runs the club he picks), as paseo_elegir_club does.
paseo_opciones_sin_entrenador
paseo_casilla_campeon
paseo_casilla_modular
paseo_partida_con_nombre
captura 02_eleccion
clic 250 94                         # the country list
esperar 1;  captura 02b_paises
# shellcheck disable=SC2086
clic ${KLB_PAIS_ARGENTINA:-190 200}
esperar 2;  captura 02c_argentina
# shellcheck disable=SC2086
clic ${KLB_CLUB_ESCUDO:-200 427}    # the second club of the division shown
esperar 2;  captura 02d_club_elegido
clic 748 548                        # CONTINUE: the season starts
esperar 8
paseo_info_temporada
paseo_pretemporada
captura 05_hub

# The days up to the weeks before the cup's first matchday, then the cup's page is looked for every
# KLB_PASO_COPA continues (default 2): RESULTS, the cups menu, the South American cup. While the cup has
# not started its "not started yet" box is answered and the days go on; the first page shown is kept
# (23), with its earlier round by the round header's arrow (24), and the walk goes back to the hub (25).
paseo_dias "${KLB_DIAS:-54}" 10_dia
abrir_libertadores() {
  paseo_resultados;  captura "$1_resultados"
  paseo_menu_copas;  captura "$1_menu_copas"
  # shellcheck disable=SC2086
  clic ${KLB_LIBERTADORES:-525 366}
  esperar 3;  captura "$1_libertadores"
}
# Continues until the hub stays in front: a screen of the day (the match
# information after the user's match) may still be there after the days, and a hub whose continue is
# still being played out (every country's matches) shows its ring a moment longer.
al_hub() {
  local vez
  for vez in 1 2 3 4 5 6 7 8; do
    if en_el_hub; then
      sleep 3
      en_el_hub && return 0
      continue
    fi
    clic 748 549
    sleep "${KLB_PASEO_PAUSA:-2}"
  done
}
# The brightest grey (0 to 1) of the title band at the top right: the results screen writes its
# title there in white; the hub and the match screens leave it dark.
titulo_claro() {
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 130x24+590+4 -colorspace Gray -format '%[fx:maxima]' info:
}
pagina=0
for intento in $(seq 1 "${KLB_INTENTOS_COPA:-20}"); do
  paseo_aviso_alineacion "$(printf '20_%02d_aviso' "$intento")"
  al_hub
  abrir_libertadores "$(printf '2%02d' "$intento")"
  # A match of the day still being played when the hub was taken as back: its screens came up instead
  # of the results; on to the hub again and another look.
  if awk -v t="$(titulo_claro)" 'BEGIN { exit !(t < 0.5) }'; then
    al_hub
    continue
  fi
  if [ "$(pixel 400 300)" = 1C2C4A ] && [ "$(pixel 578 401)" = 435C85 ]; then
    clic 578 401                    # OK of the "not started yet" box
    esperar 1
    clic 720 578                    # back to the hub
    esperar 3
    paseo_dias "${KLB_PASO_COPA:-2}" "$(printf '2%02d_dia' "$intento")"
    continue
  fi
  pagina=1
  cp "$salida/$(printf '2%02d' "$intento")_libertadores.png" "$salida/23_libertadores.png"
  clic 286 96                       # the round header's previous round
  esperar 2;  captura 24_libertadores_anterior
  break
done
[ "$pagina" = 1 ] || echo "the South American cup's page did not come up" >&2
clic 720 578                        # back to the hub
esperar 3;  captura 25_hub
