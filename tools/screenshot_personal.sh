#!/usr/bin/env bash
# Walks from the start menu through a new career game to the staff screen as a user would, taking a
# screenshot at each step: the hub, the board's staff tab slid open with its messages dialog, its
# answer that opens the board screen and the way back, the market section of the section panel, the
# staff screen (928) with the club's members, the hire popup on its first kind and on the chief
# scout, and the fire popup.
#
#     tools/screenshot_personal.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_personal}" 79

paseo_menu_inicio
paseo_nueva_partida
clic 488 155                      # the board's tab: it slides open with its dialog
esperar 2;  captura 05b_tira_directiva
clic 240 214                      # the dialog's first answer: to the board screen
esperar 3;  captura 05c_respuesta_directiva
clic 720 578                      # BACK to the hub
esperar 3;  captura 05d_hub_de_nuevo
clic 681 276                      # the market section
esperar 2;  captura 06_seccion_mercado
clic 735 394                      # STAFF
esperar 3;  captura 07_personal
clic 527 527                      # HIRE: the popup on the tactical coach
esperar 2;  captura 08_contratar
clic 492 303                      # the chief scout's option
esperar 1;  captura 09_contratar_observador
clic 592 421                      # OK
esperar 2
clic 627 527                      # FIRE: the popup with a button per member
esperar 2;  captura 10_despedir
clic 592 428                      # CANCEL: nobody dismissed
esperar 2;  captura 11_personal_tras_despedir
