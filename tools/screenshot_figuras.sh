#!/usr/bin/env bash
# Watches the first match of a new career game in 3D (the match simulator plays it) to look at the
# figures close up: the kick-off from the broadcast camera, then the third-person camera behind the
# controlled player (F11) at kick-off and in play, the overhead camera (F12) and the broadcast
# camera again later in play.
#
#     tools/screenshot_figuras.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_SIMULADOR=1
source tools/paseo_comun.sh
tecla() { DISPLAY=$pantalla_x xdotool key "$1"; sleep 0.6; }
# The game notes its match's window opening in this file (en_ventana_3d, tools/paseo_comun.sh).
mkdir -p "${1:-build/capturas_figuras}"
KLB_PASEO_SUCESOS="$(realpath "${1:-build/capturas_figuras}")/sucesos.txt"
export KLB_PASEO_SUCESOS
: > "$KLB_PASEO_SUCESOS"
paseo_iniciar "${1:-build/capturas_figuras}" 97

paseo_menu_inicio
paseo_nueva_partida
clic 763 478                      # the match options
esperar 3
clic 283 125                      # WATCH (in 3D)
esperar 1
clic 748 549                      # accept the options: back to the hub
esperar 3
clic 748 549                      # continue: the match is played, watched as chosen
esperar 2
clic 754 556                      # the play button: the simulator's window loads the match
esperar_ventana_3d si 120 || true # the match's window
esperar 8;  captura 20_saque
tecla F11                         # the third-person camera: behind the controlled player
sleep 1;    captura 21_tercera_persona_saque
for k in 1 2 3 4 5 6; do
  sleep 3;  captura "22_tercera_persona_juego_$k"
done
tecla F12                         # the overhead camera
sleep 2;    captura 23_cenital
tecla F12                         # the overhead camera looking straight down
sleep 2;    captura 24_cenital_vertical
tecla F6                          # the next camera types in turn
sleep 2;    captura 25_camara_siguiente
tecla F6
sleep 2;    captura 26_camara_siguiente
tecla F6
sleep 2;    captura 27_camara_siguiente
for k in 1 2 3 4; do
  sleep 3;  captura "28_juego_$k"
done
