#!/usr/bin/env bash
# Walks a saved game under a virtual X display as a user would, with a screenshot at each step: a new
# career game to its hub, the hub's save button and the save window, slot 1 chosen, the day played so
# that the save is written, back to the start menu, the start menu's LOAD GAME, the load window with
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
paseo_iniciar "${1:-build/capturas_partidas}" 92

paseo_menu_inicio
paseo_nueva_partida
clic 661 483                      # the hub's save button
esperar 3;  captura 06_ventana_grabar
clic 400 201                      # slot 1
esperar 2;  captura 07_grabacion_pedida
clic 578 401                      # the message's OK
esperar 3;  captura 08_hub_tras_pedir
clic 748 548                      # CONTINUE: the day ends and the save is written
esperar 8;  captura 09_grabada
clic 578 401                      # the message's OK
esperar 6;  captura 09b_dia_siguiente   # the next day opens on the save window again, the slot filled
clic 676 564                      # MEN: back to the start menu
esperar 2;  captura 10_salir_pregunta
clic 462 401                      # YES
esperar 8;  captura 11_menu_inicio
clic 584 519                      # LOAD GAME
esperar 3;  captura 12_ventana_cargar
clic 400 201                      # slot 1
esperar 8;  captura 13_hub_cargado
