#!/usr/bin/env bash
# Walks the own club of a virtual competition (972) under a virtual X display, with a screenshot at
# each step: the friendly and virtual game opens the set-up (984, 01); its two places are filled with
# any clubs (02) and the first place's create-own-club button opens 972 on that club (03); a squad
# player is removed and a player of the division added in his place (04), the defenders alone are listed (05), a club is
# chosen on the world map (06, 07); ACCEPT composes the squad and the set-up shows the club in its place
# again (08); the button once more (09), a squad player removed (10) and CANCEL back to the set-up (11).
#
#     tools/screenshot_equipo_propio.sh [output folder]
#
# KLB_MAPA_CLUB="x y" is the club's badge clicked on the world map (its first badge by default). The
# language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_equipo_propio}" 92

paseo_menu_inicio
paseo_competicion_virtual 01_competicion_virtual
clic 579 393                      # FILL UP WITH: ANY TEAM
esperar 2;  captura 02_rellenada
clic 213 240                      # the first place's create-own-club button
esperar 4;  captura 03_equipo_propio
clic 571 112                      # the squad's first player
esperar 1
clic 452 269                      # << REMOVE (a squad may hold 25 players, or all it came with)
esperar 1
clic 276 112                      # the first player offered
esperar 1
clic 452 233                      # ADD >>
esperar 1;  captura 04_anadido
clic 80 435                       # DEFENDERS
esperar 2;  captura 05_defensas
clic 80 311                       # CHOOSE CLUB: the world map
esperar 3;  captura 06_mapa
# shellcheck disable=SC2086
clic ${KLB_MAPA_CLUB:-242 357}    # a club's badge on the map
esperar 3;  captura 07_club_del_mapa
clic 532 503                      # ACCEPT
esperar 4;  captura 08_vuelta_a_984
clic 213 240                      # the own club again
esperar 4;  captura 09_equipo_propio_otra_vez
clic 571 112                      # the squad's first player
esperar 1
clic 452 269                      # << REMOVE
esperar 1;  captura 10_quitado
clic 610 503                      # CANCEL
esperar 4;  captura 11_cancelado
