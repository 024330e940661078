#!/usr/bin/env bash
# Walks a coach's career under a virtual X display, as a user who coaches (coach mode on, as in a new
# game folder) and does not own the club: NEW GAME, the job offers, his name and the first contract
# (02 to 05), the coach section and its job search (06, 07), the first matchdays with every screen
# the hub leaves up captured (the board's and the press's messages), a resignation from the job
# search (RESIGN, its question, YES: 20 to 22), the job offers a manager without a club gets and a
# new contract, then the season played on to its close screens and the next season's first day with
# the new club. A dismissal on the way (the results' own) shows its message and leaves the manager
# on the job search without a club, where the continues go on week after week; job offers (971)
# that come are taken the same way. Every screen other than the hub is kept (NNN_pantalla), the
# hub every KLB_PASEO_CADA continues (default 20); a screen whose title band is the one kept last is
# not kept again.
#
#     tools/screenshot_carrera_entrenador.sh [output folder]
#
# With KLB_PASEO_DESPIDO=1 the road reaches a dismissal for bad results instead of the resignation:
# the walk runs the game's build where a human-managed club loses every match 0-3
# (tools/paseoderrotas/klb_derrotas), plays on (at most KLB_DIAS_DESPIDO continues, default 80)
# until the results' own rule dismisses the coach and the job search of a manager without a club
# stands in front (20_despido_buscar_equipo), then takes the same road without a club; the new club
# loses every match too, so the continues with it default to 20 (KLB_DIAS).
#
# KLB_PASEO_MAPA=0 leaves out the application from the world map (below).
# KLB_DIAS_ANTES (default 8) is the number of continues before the resignation, KLB_SEMANAS_SIN_CLUB
# (default 30) the most weeks spent without a club, KLB_DIAS (default 110) the number of continues
# with the new club (a continue goes on to the game's next event; the first season ends
# between the 60th and the 100th). KLB_PASEO_PAUSA (seconds, default 2) is the wait after each
# continue. The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
despido=${KLB_PASEO_DESPIDO:-0}
# The dismissal's pictures come from the walks' build of the game that loses every match.
[ "$despido" = 1 ] && export KLB_PROGRAMA=tools/paseoderrotas/klb_derrotas
paseo_iniciar "${1:-build/capturas_carrera_entrenador}" 64
rm -f "$salida"/*.png

paseo_menu_inicio
paseo_nueva_partida
clic 721 234                      # the coach section
esperar 2;  captura 06_seccion_entrenador
clic 735 333                      # COACHES: the job search, the contract and RESIGN
esperar 3;  captura 07_buscar_equipo
clic 768 238                      # back to the hub
esperar 2

pausa=${KLB_PASEO_PAUSA:-2}
cada=${KLB_PASEO_CADA:-20}
paso=0
# carrera_dias N [ID]: N continues of the hub; each screen other than the hub is kept (one of a title
# band in a row), the job offers (971) are taken by their first offer. With ID the continues stop
# as soon as the screen of that id stands in front (not kept: the caller keeps it).
carrera_dias() {
  local i titulo nombre
  for i in $(seq 1 "$1"); do
    [ -n "${2:-}" ] && [ "$(ventana_delante)" = "$2" ] && return 0
    paso=$((paso + 1))
    clic 748 549                    # continue (the information screens' CONTINUE stands at the same place)
    sleep "$pausa"
    paseo_aviso_alineacion "$(printf '%03d_aviso' "$paso")"
    if [ "$(ventana_delante)" = 971 ]; then
      captura "$(printf '%03d_ofertas' "$paso")"
      paseo_nuevo_club "$(printf '%03d_nuevo_club' "$paso")"
      titulo_anterior=
      continue
    fi
    if [ "$(ventana_delante)" = 20030 ]; then
      captura "$(printf '%03d_menu_inicio' "$paso")"
      echo "the game went back to the start menu" >&2
      exit 1
    fi
    if en_el_hub; then
      titulo_anterior=
      [ $((paso % cada)) -eq 0 ] && captura "$(printf '%03d_hub' "$paso")"
      continue
    fi
    titulo=$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 240x40+560+0 -format '%#' info:)
    [ "$titulo" = "${titulo_anterior:-}" ] && continue
    titulo_anterior=$titulo
    nombre=$(printf '%03d_pantalla_%s' "$paso" "$(ventana_delante)")
    captura "$nombre"
  done
}

if [ "$despido" = 1 ]; then
  # The dismissal: matchdays lost until the club lets the coach go (its message is kept on the way,
  # NNN_pantalla_mensaje) and the job search of a manager without a club stands in front.
  carrera_dias "${KLB_DIAS_DESPIDO:-80}" 1002
  if [ "$(ventana_delante)" != 1002 ]; then
    captura 20_sin_despido
    echo "the club did not dismiss the manager" >&2
    exit 1
  fi
  captura 20_despido_buscar_equipo
else
  carrera_dias "${KLB_DIAS_ANTES:-8}"
  for _ in 1 2 3; do en_el_hub && break; clic 748 549; sleep "$pausa"; done

  # The resignation: the job search's RESIGN, its question (with what it costs), YES.
  clic 721 234                      # the coach section
  esperar 2
  clic 735 333                      # COACHES
  esperar 3;  captura 20_buscar_equipo
  clic 537 168                      # RESIGN
  esperar 2;  captura 21_dimitir_pregunta
  clic 463 401                      # YES
  esperar 3;  captura 22_sin_club
fi
# A manager without a club: the job search stands in the hub's place. He applies to three clubs
# open to a coach (a click on a club's row, the first whose stars show interest in him, else the
# first row) and to a club of the world map, and week after week ticks each application to read
# the club's answer, NEGOTIATE opening a contract only with a club that answered with interest; its
# ACCEPT gives him the club. Job offers of other clubs (971) are taken the same way.
# fila_con_interes: the y of the first club row whose club shows interest in the manager (a light
# star at the row's left), else of the first row.
fila_con_interes() {
  local k y
  for k in 0 1 2 3 4 5 6 7 8 9; do
    y=$((392 + 18 * k))
    [ "$(pixel 222 "$y")" = F0F0F0 ] && { echo "$y"; return; }
  done
  echo 392
}
for fila in 1 2 3; do
  clic 300 "$(fila_con_interes)"    # a club open to a coach, one that shows interest first: an application
  esperar 1
done
# SEARCH's world map: an application to a club of a league the game plays (the map offers only
# those), as the job search's own walk does. KLB_PASEO_MAPA=0 leaves the map out.
if [ "${KLB_PASEO_MAPA:-1}" != 0 ]; then
  clic 537 316                    # SEARCH
  esperar 3;  captura 23_mapa
  clic 255 113                    # the country list
  esperar 2
  clic 202 128                    # its first country
  esperar 2;  captura 23b_mapa_pais
  clic 594 388                    # the last badge of the division's second row: an application
  esperar 3;  captura 23c_solicitudes
fi
con_club=
for semana in $(seq 1 "${KLB_SEMANAS_SIN_CLUB:-30}"); do
  clic 748 549                      # continue: the next week
  sleep "$pausa"
  case "$(ventana_delante)" in
    971) captura "$(printf '24_%02d_ofertas' "$semana")"; paseo_nuevo_club "$(printf '24_%02d_nuevo_club' "$semana")"; con_club=1; break ;;
    911|900) con_club=1; break ;;
  esac
  # Every sixth week the eight applications (all answered by then: a club takes 20 days at most)
  # are ticked and deleted, so that the manager can apply to clubs again.
  if [ $((semana % 6)) -eq 0 ]; then
    for y in 193 211 229 247 265 283 301 319; do clic 250 "$y"; done
    esperar 1;  captura "$(printf '24_%02d_respuestas' "$semana")"
    clic 537 290                    # DELETE
    esperar 1
  fi
  clic 300 "$(fila_con_interes)"    # a club open to a coach, if one is now: an application
  esperar 1
  for y in 193 211 229; do
    clic 250 "$y"                   # the application's row: ticked, the club's answer below the lists
    esperar 1
    # The first application's answer, deliberating at first and answered some weeks later.
    { [ "$semana" = 1 ] || [ "$semana" = 4 ]; } && [ "$y" = 193 ] && captura "$(printf '24_%02d_respuesta' "$semana")"
    clic 537 264                    # NEGOTIATE (closed unless the club is interested)
    esperar 2
    if [ "$(ventana_delante)" = ventana ]; then
      captura "$(printf '25_%02d_contrato' "$semana")"
      clic 547 420                  # ACCEPT
      esperar 4
      con_club=1
      break 2
    fi
    clic 250 "$y"                   # unticked again
  done
  [ $((semana % 5)) -eq 1 ] && captura "$(printf '24_%02d_sin_club' "$semana")"
done
[ -n "$con_club" ] || { captura 26_sin_club_al_final; echo "no club took the manager" >&2; }
paseo_info_temporada
paseo_pretemporada
captura 27_nuevo_club

if [ "$despido" = 1 ]; then carrera_dias "${KLB_DIAS:-20}"; else carrera_dias "${KLB_DIAS:-110}"; fi
