#!/usr/bin/env bash
# Walks a new career game through its first season under a virtual X display, every match of the
# user's club quick-simulated by the hub's continue, to the season's end, where the cup finals (947),
# the end of the leagues (946) and the overall standings (977) open by themselves and go on by their
# CONTINUE, and the award pages (the players of the year, 948; the managers, scorers and goalkeepers
# of the year, 936) each kept as NNN_premios_ID. The general options get every country's leagues first (screenshot 01b): the overall
# standings of the ten top leagues come only with them. A career game (coach mode, the first offer taken): the hub's "The line-up is not valid."
# box is answered (OK, REALIGN, back), and a dismissed manager takes the first job offered and goes on,
# so that the season is played to its end whatever the results. Only the last KLB_ULTIMAS (default 8) screens other than the hub are kept (NNN_pantalla):
# the season's information screens are the last ones before the next season's first day.
#
#     tools/screenshot_cierre_temporada.sh [output folder]
#
# KLB_CLUB_ELEGIDO=1 plays a game whose manager picks his club and runs it whole (coach mode off)
# instead: the board's and the fans' dismissals (a box, then the start menu) are seen there.
# KLB_DIAS (default 110; a continue goes on to the game's next event, and the first season ends
# between the 60th and the 100th) is the number of continues. With KLB_NUEVA_TEMPORADA=1 the walk
# ends on the next season's first hub instead: its first day's screens (NNN_04c_... to NNN_04b_...,
# each as it comes, paseo_primer_dia), the hub (NNN_hub_nueva_temporada), the board's tab opened on
# its notices when it shows its badge (its verdict on the season, NNN_directiva_avisos), the board's
# screen (NNN_directiva) and the new season's calendar (NNN_calendario). KLB_PASEO_PAUSA (seconds, default 2) is the wait after each continue. The
# language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_cierre_temporada}" 97
rm -f "$salida"/[0-9][0-9][0-9]_*.png

paseo_menu_inicio
paseo_ligas_extranjeras
if [ -n "${KLB_CLUB_ELEGIDO:-}" ]; then
  paseo_club_elegido                # the manager runs a club he picked (coach mode off)
else
  paseo_nueva_partida
fi
pausa=${KLB_PASEO_PAUSA:-2}
ultimas=${KLB_ULTIMAS:-12}
guardadas=()
# The season's first day is told by its start of the leagues or pre-season screen standing once more.
inicios=$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)
# nueva_temporada NNN: the next season's first day to its hub, the board's verdict, the board and the
# calendar.
nueva_temporada() {
  prefijo_captura="$1_" paseo_primer_dia
  captura "$1_hub_nueva_temporada"
  if [ "$(pixel 512 141)" = E63C28 ]; then
    clic 480 160; esperar 2         # the board's tab: its notices
    captura "$1_directiva_avisos"
    clic 480 160; esperar 2
  else
    echo "the board's tab has no notice on the next season's first hub"
  fi
  clic 768 202; esperar 2           # the office section
  clic 735 333; esperar 3           # BOARD
  captura "$1_directiva"
  al_hub
  clic 700 254; esperar 2           # the follow-up section
  clic 735 394; esperar 3           # CALENDAR
  captura "$1_calendario"
  al_hub
}
for paso in $(seq 1 "${KLB_DIAS:-110}"); do
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  paseo_aviso_alineacion "$(printf '%03d_aviso' "$paso")"
  if [ "${KLB_NUEVA_TEMPORADA:-0}" = 1 ] && [ "$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)" -gt "$inicios" ]; then
    nueva_temporada "$(printf '%03d' "$paso")"
    echo "the next season's first hub after $paso continues"
    exit 0
  fi
  case "$(ventana_delante)" in
    971)
      captura "$(printf '%03d_ofertas' "$paso")"
      paseo_nuevo_club "$(printf '%03d_nuevo_club' "$paso")"
      continue ;;
    948|936)
      # The award pages (the players of the month or of the year, 948; the managers, the top
      # scorers and the goalkeepers, 936): each kept under its id, whatever comes after it.
      captura "$(printf '%03d_premios_%s' "$paso" "$(ventana_delante)")"
      continue ;;
  esac
  if ! en_el_hub; then
    # A screen whose title (the band at the top right) is the one kept last is not kept again: the
    # coach market's search, up week after week for a manager without a club, stays one screenshot.
    titulo=$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 240x40+560+0 -format '%#' info:)
    [ "$titulo" = "${titulo_anterior:-}" ] && continue
    titulo_anterior=$titulo
    nombre=$(printf '%03d_pantalla' "$paso")
    captura "$nombre"
    guardadas+=("$nombre")
    if [ ${#guardadas[@]} -gt "$ultimas" ]; then
      rm -f "$salida/${guardadas[0]}.png"
      guardadas=("${guardadas[@]:1}")
    fi
  fi
done
