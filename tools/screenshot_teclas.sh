#!/usr/bin/env bash
# Reaches the key definition window as a user does and takes a screenshot at each step: the start
# menu, a new career game's hub, the match options on their match-type page with INTERACTIVE chosen, the key window opened
# with player 1's "Redefinir", the first row waiting for a key, the eight rows after eight key
# presses, the match-type page again after CONTINUE, and its other types chosen in turn (WATCH,
# HIGHLIGHTS, RESULT: what the control panel shows where nobody plays) and INTERACTIVE again. The
# game runs with 3D offered, as it starts by default, so that INTERACTIVE and WATCH are those types.
#
#     tools/screenshot_teclas.sh [output folder]
#
# The language, the display (98 by default) and the waits: see tools/paseo_comun.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
paseo_3d=1
source tools/paseo_comun.sh
tecla() { DISPLAY=$pantalla_x xdotool key "$1"; sleep 0.5; }
paseo_iniciar "${1:-build/capturas_teclas}" 98

paseo_menu_inicio
paseo_nueva_partida
clic 763 478                      # the match options: the match-type page
esperar 3;  captura 06_tipo_partido
clic 186 128                      # INTERACTIVE: the players' rows, player 1 on the keyboard
esperar 2;  captura 06b_interactivo
clic 97 499                       # player 1's "Redefinir"
esperar 2;  captura 07_ventana_teclas
# The window (285 x 220) is centred: its first key button at (358..431, 228..241).
clic 394 234                      # the first row waits for a key
sleep 1;    captura 08_fila_esperando
tecla F5                          # ignored: the row keeps waiting
for k in q w e r t y u i; do tecla "$k"; done
sleep 1;    captura 09_ocho_teclas
clic 474 382                      # CONTINUE
esperar 2;  captura 10_tipo_partido_despues
clic 283 125                      # WATCH
esperar 2;  captura 11_visionado
clic 367 126                      # HIGHLIGHTS
esperar 2;  captura 12_resumen
clic 449 127                      # RESULT
esperar 2;  captura 13_resultado
clic 186 128                      # INTERACTIVE again: the players' rows as they were
esperar 2;  captura 14_interactivo_otra_vez
