#!/usr/bin/env bash
# A new user's road by clicks alone, under a virtual X display, with a screenshot at each step: the
# start menu, its GENERAL OPTIONS button (its tooltip on the menu's bottom line), coach mode switched
# off there, a new game with a chosen club, the hub with its date, the finance section, the sponsor
# offers with their texts, the hub's personal options, a save at the hub (written at once, said on
# screen), quitting the game by its own quit button, the game started again by ./run, LOAD GAME and
# the same hub before the same match.
#
#     tools/paseo_nuevo_usuario.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). As a new
# user's, the game folder is made afresh: KLB_GAME_DIR names it (build/juego_nuevo_usuario by
# default; it is emptied first).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_nuevo_usuario}
rm -rf "$KLB_GAME_DIR"
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_nuevo_usuario}" 97

# The hub is up when its ring's light blue shows at 305, 160.
en_el_hub() { [ "$(pixel 305 160)" = 5B70D1 ]; }

# From the season's start to the hub: the first day's screens (949, 945, the pre-season) as they
# come, each closed by its CONTINUE, until the hub shows (at most about a minute).
hasta_el_hub() {
  local intento
  for intento in $(seq 1 12); do
    en_el_hub && return 0
    paseo_info_temporada
    paseo_pretemporada
    en_el_hub && return 0
    esperar 3
  done
  echo "the hub did not come up" >&2
  return 1
}

# A message box (dark blue at 400, 300): a screenshot NAME, then its OK.
cerrar_aviso() {
  if [ "$(pixel 400 300)" = 1C2C4A ]; then
    captura "$1"
    clic 579 401                    # OK
    esperar 2
  fi
}

paseo_menu_inicio
DISPLAY=$pantalla_x xdotool mousemove 584 551   # over GENERAL OPTIONS: its tooltip
esperar 2;  captura 01a_boton_opciones
clic 584 551                      # GENERAL OPTIONS
esperar 2
case "$(pixel 139 123)" in
  FF*) clic 139 123 ;;            # coach mode is on (a new game folder has it on): off
esac
paseo_casilla_campeon
esperar 1;  captura 01b_opciones_generales
clic 509 519                      # ACCEPT
esperar 2
clic 580 417                      # NEW GAME
esperar 4
DISPLAY=$pantalla_x xdotool type --delay 80 "${KLB_NOMBRE_MANAGER:-Ramiro}"
DISPLAY=$pantalla_x xdotool key Return
esperar 1
clic 166 427                      # the first club of the first division
esperar 2;  captura 02_club_elegido
clic 748 548                      # CONTINUE: the season starts
esperar 8
hasta_el_hub
captura 05_hub                    # its date under the competition's title
clic 768 202                      # the finance section
esperar 2;  captura 06_finanzas
clic 735 363                      # SPONSOR
esperar 3
DISPLAY=$pantalla_x xdotool mousemove 603 308   # over the third brand: its offer's text
esperar 2;  captura 07_sponsors
clic 768 238                      # back to the hub
esperar 3;  captura 08_hub_de_nuevo
clic 670 452                      # the hub's options: the personal options
esperar 2;  captura 09_opciones_personales
clic 619 519                      # CANCEL
esperar 2
clic 661 483                      # SAVE
esperar 3;  captura 10_grabar
clic 300 201                      # slot 1 (empty in a new folder): written at once
esperar 3
cerrar_aviso 11_grabada           # "Game saved in slot 1."
esperar 1;  captura 12_hub_tras_grabar
clic 695 540                      # the hub's quit button
esperar 2;  captura 12b_salir
clic 463 401                      # YES: the game ends
for _ in $(seq 1 30); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 1; done
kill -0 "$juego_pid" 2>/dev/null && { echo "the game did not end on its quit button" >&2; exit 1; }
echo "the game ended on its quit button"
paseo_arrancar_juego "the restart"   # ./run again, as the user does
esperar 6;  captura 13_menu_otra_vez
soltar_tecla_idioma
clic 584 519                      # LOAD GAME
esperar 3;  captura 14_cargar
clic 300 201                      # slot 1
esperar 10
hasta_el_hub
captura 15_hub_cargado            # the same hub, before the same match
