#!/usr/bin/env bash
# Walks to the training and advanced tactics screens of a new game under a virtual X display as a
# user would and takes a screenshot at each step: the team's section of the section panel, the
# training screen, the automatic plan, a player's week previewed and selected, a session's exercise
# dialog and the session changed, the staff dialog; then the advanced tactics screen, a player's
# attack marker dragged on the board, a zone selected, the position trail and a rehearsed play; last
# a player's own week from his card (the squad's first player, the COACH bar's TRAIN, Tuesday and
# its first session's exercise choice).
#
#     tools/screenshot_entrenamiento.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default; display 91
# unless KLB_XVFB_DISPLAY names another). The clicks go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_entrenamiento}" 91

arrastrar() { DISPLAY=$pantalla_x xdotool mousemove "$1" "$2" sleep 0.3 mousedown 1 sleep 0.2 mousemove "$3" "$4" sleep 0.3 mouseup 1; }

paseo_menu_inicio
paseo_club_elegido
clic 741 214                      # the team's section
esperar 2;  captura 06_seccion_equipo
clic "${KLB_ENTRENAMIENTO_X:-735}" "${KLB_ENTRENAMIENTO_Y:-378}"   # TRAINING
esperar 3;  captura 07_entrenamiento
clic 130 58                       # AUTO: the week planned by the club's staff
esperar 1
DISPLAY=$pantalla_x xdotool mousemove 120 154   # a defender's row: his week in the cells
esperar 1;  captura 08_entrenamiento_auto_vista
clic 120 154                      # selected
esperar 1
clic 451 191                      # Tuesday's first session
esperar 2;  captura 09_dialogo_ejercicios
clic 480 510                      # REST, the one exercise that needs no coach: it is never disabled
esperar 2;  captura 10_sesion_cambiada
clic 235 75                       # COACHES
esperar 2;  captura 11_entrenadores
clic 400 525                      # CANCEL
esperar 1
# The advanced tactics, from the team's section again.
clic 741 214
esperar 2
clic "${KLB_TACTICASAV_X:-735}" "${KLB_TACTICASAV_Y:-333}"   # ADVANCED TACTICS
esperar 3;  captura 12_tacticas_avanzadas
arrastrar 475 277 520 260         # the first player's attack marker (general view) moved on
esperar 1;  captura 13_marcador_movido
clic 290 200                      # a zone of the board: the team's positions for it
esperar 1;  captura 14_zona
clic 460 92                       # POSITION FOLLOWING
esperar 1
clic 230 190; esperar 1; clic 320 190; esperar 1; clic 420 270; esperar 1
captura 15_recorrido
clic 556 92                       # the plays' list
esperar 1
clic 600 170                      # the second play
esperar 2;  captura 16_jugada
# A row's arrow: the player's window beside it, then the roles popup from its fit indicator.
clic 167 245                      # the fourth row's arrow
esperar 2;  captura 17_ventana_jugador
clic 718 256                      # the window's fit indicator
esperar 2;  captura 18_roles
clic 340 505                      # the roles popup's CANCEL
esperar 1;  captura 19_tras_roles
# A player's own week from his card: the squad, the first player's card, its TRAINER bar and TRAIN.
clic 681 276                      # the market section
esperar 2
clic 735 408                      # SQUAD
esperar 3
clic 200 128                      # the first row: his card
esperar 3
clic 130 565                      # the COACH bar's arrow: its items upwards
esperar 1;  captura 20_barra_entrenador
clic 79 532                       # TRAIN: his week, Monday's sessions
esperar 2;  captura 21_ficha_entrenamiento
clic 60 400                       # Tuesday
esperar 1;  captura 22_ficha_martes
clic 302 450                      # its first session: the exercise choice
esperar 2;  captura 23_ficha_ejercicios
