#!/usr/bin/env bash
# Walks a saved game under a virtual X display as a user would, with a screenshot at each step: a new
# career game to its hub, the tactics screen's own tactics (the save window with the name typed, the
# tactic saved in slot 1, the load window listing it, the tactic loaded back), the hub's save button and the save window, slot 1 chosen (the
# game is saved at once and says so), the day played (past the match information screen at half time and at the end) back to the hub,
# back to the start menu, the program ended and started again, the start menu's LOAD GAME, the load window with
# the saved slot, and the loaded game's hub (the same club and date as when it was saved).
#
#     tools/screenshot_partidas.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
# Slot 1 emptied first, so that choosing it saves without the question before writing over a game.
rm -f "${KLB_GAME_DIR:-game}/save/partida01.sav"
# The manager's first own tactic slot likewise, so that it is saved without the question.
rm -f "${KLB_GAME_DIR:-game}/tactics/usuario00.tac"
paseo_iniciar "${1:-build/capturas_partidas}" 92

paseo_menu_inicio
paseo_nueva_partida
clic 735 319                      # the tactics
esperar 3;  captura 05a_tacticas
clic 422 387                      # SAVE: the window of the manager's own tactics
esperar 2;  captura 05b_grabar_tactica
clic 560 413                      # the name field, at the end of the tactic's name
DISPLAY=$pantalla_x xdotool key --delay 40 End && DISPLAY=$pantalla_x xdotool key --delay 40 --repeat 24 BackSpace
DISPLAY=$pantalla_x xdotool type --delay 80 "Presion del paseo"
esperar 1;  captura 05c_nombre_tactica
clic 400 181                      # slot 1: saved, the tactic takes the name
esperar 2;  captura 05d_tactica_grabada
clic 409 367                      # LOAD: slot 1 listed with its name, the others empty and greyed
esperar 2;  captura 05e_cargar_tactica
clic 400 181                      # slot 1 loaded back into the current tactic
esperar 2;  captura 05f_tactica_cargada
clic 768 238                      # back to the hub
esperar 3
clic 661 483                      # the hub's save button
esperar 3;  captura 06_ventana_grabar
clic 400 201                      # slot 1: the game is saved at once and says so
# The message's OK button (its face at (560, 401)) comes up as soon as the save is written.
for vez in $(seq 1 10); do
  sleep 1
  [ "$(pixel 560 401)" = 294370 ] && break
done
[ "$(pixel 560 401)" = 294370 ] || echo "no message came up after choosing slot 1" >&2
esperar 1;  captura 07_grabada
clic 578 401                      # the message's OK
esperar 3;  captura 08_hub_tras_grabar
clic 748 548                      # CONTINUE: the day is played
# The user's match stops on the match information screen (942) at half time and at the final
# whistle: it is up while its light score box shows at (284, 109); its CONTINUE stands where the
# hub's does. It is passed each time (a screenshot of each); once it has been passed at the end the
# next day opens on the hub.
informacion=0
for vez in $(seq 1 40); do
  esperar 3
  case "$(pixel 284 109)" in
    [C-F]?[C-F]?[C-F]?)
      informacion=$((informacion + 1))
      captura "08b_informacion_partido_$informacion"
      clic 748 549
      continue ;;
  esac
  [ "$informacion" -ge 2 ] && en_el_hub && break
done
en_el_hub || echo "the hub did not come back after the day (in front: $(ventana_delante))" >&2
esperar 2;  captura 09_dia_siguiente   # the next day opens on the hub
clic 676 564                      # MEN: back to the start menu
esperar 2;  captura 10_salir_pregunta
clic 462 401                      # YES
esperar 8;  captura 11_menu_inicio
paseo_reiniciar 11b_menu_inicio_tras_reiniciar   # the program ended and started again
clic 584 519                      # LOAD GAME
esperar 3;  captura 12_ventana_cargar
clic 400 201                      # slot 1
esperar 8;  captura 13_hub_cargado
