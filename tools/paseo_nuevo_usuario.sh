#!/usr/bin/env bash
# A new user's road by clicks alone, under a virtual X display, with a screenshot at each step: the
# start menu, its GENERAL OPTIONS button (its tooltip on the menu's bottom line), coach mode switched
# off there, a new game with a chosen club, the hub with its date, the finance section, the sponsor
# offers with their texts, the hub's personal options, a save at the hub (written at once, said on
# screen), quitting the game by its own quit button, the game started again by ./run, DATABASE (a
# club's squad from the world map), LOAD GAME and the same hub before the same match.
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

# From the season's start to the hub: the first day's screens (the clubs in the international
# competitions 949, the start of the leagues 945, the pre-season 937) as they come to the front, each
# screenshot and closed by its CONTINUE, until the hub is in front (at most about two minutes). The
# screens are told by the game's record of the windows it shows (ventana_delante), not by colours of
# their pictures.
hasta_el_hub() {
  local _ delante
  for _ in $(seq 1 120); do
    delante=$(ventana_delante)
    case "$delante" in
      911|900) esperar 2; return 0 ;;
      949) esperar 2; captura 04c_equipos_en_competiciones; clic 748 548; esperar 3 ;;
      945) esperar 2; captura 04d_comienzo_liga; clic 748 548; esperar 3 ;;
      937) esperar 2; captura 04b_pretemporada; clic 748 548; esperar 3 ;;
      *) sleep 1 ;;
    esac
  done
  echo "the hub did not come up (in front: $(ventana_delante))" >&2
  captura 99_sin_hub
  return 1
}

# A message box in front: a screenshot NAME, then its OK; none: the walk stops.
cerrar_aviso() {
  esperar_ventana mensaje 10 || { captura 99_sin_aviso; return 1; }
  captura "$1"
  clic 579 401                      # OK
  esperar 2
}

esperar_ventana 20030 60            # the start menu
paseo_menu_inicio
DISPLAY=$pantalla_x xdotool mousemove 584 551   # over GENERAL OPTIONS: its tooltip
esperar 2;  captura 01a_boton_opciones
clic 584 551                      # GENERAL OPTIONS
esperar 2
paseo_entrenador_apagado           # a new game folder has coach mode on
paseo_casilla_campeon
esperar 1;  captura 01b_opciones_generales
paseo_partida_con_nombre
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
# On a display of another size the display is kept as it is too, to tell what the game draws from
# what bringing its picture back to 800x600 makes of it.
if paseo_escalado; then paseo_pantalla_entera 07_sponsors_pantalla_entera; fi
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
esperar_ventana 20030 60
esperar 2;  captura 13_menu_otra_vez
soltar_tecla_idioma
clic 530 284                      # DATABASE: the world map over the menu
esperar_ventana ventana 30
esperar 2;  captura 13b_base_datos
clic 243 357                      # the first club's badge: its squad
esperar 3;  captura 13c_plantilla
clic 528 441                      # BACK: the map again
esperar 2
clic 577 334                      # the map's close button: the menu
esperar_ventana 20030 10
clic 584 519                      # LOAD GAME
esperar 3;  captura 14_cargar
clic 300 201                      # slot 1
esperar 10
hasta_el_hub
captura 15_hub_cargado            # the same hub, before the same match
# The loaded hub's top bar (competition, matchday, date, the next match's clubs) is the saved one's.
diferentes=$(compare -metric AE -crop 660x52+0+0 "$salida/05_hub.png" "$salida/15_hub_cargado.png" null: 2>&1 || true)
if [ "$diferentes" = 0 ]; then
  echo "the loaded hub's top bar is the saved hub's"
else
  echo "the loaded hub's top bar differs from the saved hub's ($diferentes pixels)" >&2
  exit 1
fi
