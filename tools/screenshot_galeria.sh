#!/usr/bin/env bash
# Walks from the start menu to the goal gallery as a user would, with sample goals in the game folder
# (tools/golesmuestra keeps "goles" at five goals at least and writes over nothing): the gallery's
# pictures view, the next goals by the scroll bar, the list view with a goal picked, that goal played
# back in the simulator's window (a sample goal holds the replay of a headless match's goal) and the
# start menu after it, then the gallery again with the file name notice.
#
#     tools/screenshot_galeria.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
# The goal is played back in the simulator's window: 3D offered where a context can be made.
paseo_3d=1
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_galeria}" 78
build/release/tools/golesmuestra/golesmuestra "${KLB_GAME_DIR:-game}" 5 >/dev/null

paseo_menu_inicio
clic 584 252                      # HISTORY: the goal gallery
esperar 3;  captura 02_galeria_fotos
clic 517 530                      # the scroll bar's lower arrow: one goal down
esperar 1;  captura 03_galeria_desplazada
clic 179 564                      # LIST
esperar 2;  captura 04_galeria_lista
clic 200 149                      # the second goal of the list
esperar 1;  captura 05_galeria_lista_elegido
clic 468 462                      # play it
sleep 2;    captura 05b_galeria_gol_cargando
for k in 1 2 3 4; do sleep 2; captura "05c_galeria_gol_reproduccion_$k"; done
# The replay ends by itself and the game is back on the start menu.
esperar 12; captura 05d_menu_tras_gol
clic 584 252                      # HISTORY again
esperar 3
clic 179 564                      # LIST
esperar 2
clic 200 149                      # the second goal
esperar 1
clic 437 488                      # the file name button of the panel
esperar 2;  captura 06_galeria_fichero
