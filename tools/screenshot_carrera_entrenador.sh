#!/usr/bin/env bash
# Walks a coach's career under a virtual X display, as a user who coaches (coach mode on, as in a new
# game folder) and does not own the club: NEW GAME, the job offers, his name and the first contract
# (02 to 05), the coach section and its job search (06, 07), the first matchdays with every screen
# the hub leaves up captured (the board's and the press's messages), a resignation from the job
# search (RESIGN, its question, YES: 20 to 22), the job offers a manager without a club gets and a
# new contract, then the season played on to its close screens and the next season's first day with
# the new club. A dismissal on the way (the results' own) lands on the job offers too, taken the
# same way. Every screen other than the hub is kept (NNN_pantalla), the hub every KLB_PASEO_CADA
# continues (default 20); a screen whose title band is the one kept last is not kept again.
#
#     tools/screenshot_carrera_entrenador.sh [output folder]
#
# KLB_DIAS_ANTES (default 8) is the number of continues before the resignation, KLB_SEMANAS_SIN_CLUB
# (default 30) the most weeks spent without a club, KLB_DIAS (default 110) the number of continues
# with the new club (a continue goes on to the game's next event; the first season ends
# between the 60th and the 100th). KLB_PASEO_PAUSA (seconds, default 2) is the wait after each
# continue. The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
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
# carrera_dias N: N continues of the hub; each screen other than the hub is kept (one of a title
# band in a row), the job offers (971) are taken by their first offer.
carrera_dias() {
  local i titulo nombre
  for i in $(seq 1 "$1"); do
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

carrera_dias "${KLB_DIAS_ANTES:-8}"
for _ in 1 2 3; do en_el_hub && break; clic 748 549; sleep "$pausa"; done

# The resignation: the job search's RESIGN, its question, YES.
clic 721 234                      # the coach section
esperar 2
clic 735 333                      # COACHES
esperar 3;  captura 20_buscar_equipo
clic 537 168                      # RESIGN
esperar 2;  captura 21_dimitir_pregunta
clic 463 401                      # YES
esperar 3;  captura 22_sin_club
# A manager without a club: the job search stands in the hub's place. He applies to the first
# three clubs open to a coach (a click on a club's row) and to a club of the world map, and week after week ticks each application
# to read the club's answer, NEGOTIATE opening a contract only with a club that answered with
# interest; its ACCEPT gives him the club. Job offers of other clubs (971) are taken the same way.
for fila in 1 2 3; do
  clic 300 392                      # the first club open to a coach: an application
  esperar 1
done
# SEARCH's world map: an application to the first club of another country (Luxembourg), as the
# job search's own walk does.
clic 537 316                      # SEARCH
esperar 3;  captura 23_mapa
clic 255 113                      # the country list
esperar 2
clic 202 352                      # Luxembourg
esperar 2;  captura 23b_mapa_pais
clic 252 357                      # its first club's badge: an application
esperar 3;  captura 23c_solicitudes
con_club=
for semana in $(seq 1 "${KLB_SEMANAS_SIN_CLUB:-30}"); do
  clic 748 549                      # continue: the next week
  sleep "$pausa"
  case "$(ventana_delante)" in
    971) captura "$(printf '24_%02d_ofertas' "$semana")"; paseo_nuevo_club "$(printf '24_%02d_nuevo_club' "$semana")"; con_club=1; break ;;
    911|900) con_club=1; break ;;
  esac
  clic 300 392                      # the first club open to a coach, if one is now: an application
  esperar 1
  for y in 193 211 229; do
    clic 250 "$y"                   # the application's row: ticked, the club's answer below the lists
    esperar 1
    [ "$semana" = 1 ] && [ "$y" = 193 ] && captura 24_01_respuesta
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

carrera_dias "${KLB_DIAS:-110}"
