#!/usr/bin/env bash
# Walks a new career game through a whole season played in the game under a virtual X display: from
# the start menu to the hub (the manager runs the whole club), then the hub's continue day after day
# until the season's end, when the cup finals (947), the end of the leagues (946) and the overall
# standings (977) open by themselves and go on by their CONTINUE, the hub's place. Every step that
# leaves a screen other than the hub up is captured (NNN_pantalla: the user's match information, the
# draws, the season's information screens; NNN_premios_ID the award pages 948 and 936); the hub itself
# every KLB_PASEO_CADA steps (default 25).
# A dismissal ends the walk: on the job offers, or on the start menu for a manager who picked his club.
#
#     tools/screenshot_fin_temporada.sh [output folder]
#
# KLB_DIAS (default 320) is the number of continues; KLB_PASEO_PAUSA (seconds, default 2) the wait after
# each. With KLB_PASEO_DIRECTIVA=1 every hub is captured, and whenever the board's tab shows its notice
# badge the tab is opened on its first notice (NNN_directiva: a low confidence's warning is the
# first of them) and closed again: the board's warnings are seen on screen before a dismissal.
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_fin_temporada}" 97

paseo_menu_inicio
paseo_club_elegido
cada=${KLB_PASEO_CADA:-25}
pausa=${KLB_PASEO_PAUSA:-2}
directiva=${KLB_PASEO_DIRECTIVA:-0}
[ "$directiva" = 1 ] && cada=1
# The board's tab (right column, at 453,132): its notice badge, and opening it on its first notice.
insignia_directiva() { [ "$(pixel 512 141)" = E63C28 ]; }
abrir_directiva() {
  clic 480 160; sleep 2
  captura "$1"
  clic 480 160; sleep 2           # closed again
}
for paso in $(seq 1 "${KLB_DIAS:-320}"); do
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  # The "The line-up is not valid." question: YES, the automatic line-up, and on to the match.
  if [ "$(ventana_delante)" = mensaje ] && [ "$(pixel 540 396)" = 2D4978 ]; then
    paseo_aviso_alineacion "$(printf '%03d_aviso' "$paso")"
    continue
  fi
  # A dismissed manager lands on the job offers, or on the start menu when he picked his club (the
  # board's and the fans' dismissals end that game): the walk ends there.
  case "$(ventana_delante)" in
    971) captura "$(printf '%03d_ofertas' "$paso")"; exit 0 ;;
    20030) captura "$(printf '%03d_menu_inicio' "$paso")"; exit 0 ;;
    # The award pages (the players of a month or of the year, 948; managers, scorers, goalkeepers, 936).
    948|936) captura "$(printf '%03d_premios_%s' "$paso" "$(ventana_delante)")"; continue ;;
  esac
  if ! en_el_hub; then
    captura "$(printf '%03d_pantalla' "$paso")"
  elif [ $((paso % cada)) -eq 0 ]; then
    captura "$(printf '%03d_hub' "$paso")"
    if [ "$directiva" = 1 ] && insignia_directiva; then
      abrir_directiva "$(printf '%03d_directiva' "$paso")"
    fi
  fi
done
