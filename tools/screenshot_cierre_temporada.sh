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
# between the 60th and the 100th) is the number of continues. KLB_PASEO_PAUSA (seconds, default 2) is the wait after each continue. The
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
for paso in $(seq 1 "${KLB_DIAS:-110}"); do
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  paseo_aviso_alineacion "$(printf '%03d_aviso' "$paso")"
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
