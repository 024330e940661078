#!/usr/bin/env bash
# Walks a new career game to the match-day screens under a virtual X display as a user would and takes
# a screenshot at each step: the manager hub, the follow-up section's menu, MATCHES TO WATCH (961)
# with the fixtures of four weeks, a fixture between two computer-managed clubs marked with the camera
# by a click, the competitions' drop-down, then the hub's continue day after day: the window that
# announces the marked match before it is played (991) and the draw screen (936) of the first cup draw
# that takes in the user's club, revealed on its reels, then finished at once; last, from the hub, the
# top scorers (938) with a scorer's goal list and a pinned series, and the goalkeepers (996).
#
#     tools/screenshot_visionado.sh [output folder]
#
# KLB_PASEO_DIAS caps the days played while waiting for the announcement and the draw (default 40).
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_visionado}" 96

paseo_menu_inicio
paseo_nueva_partida
clic 700 254                      # the section panel's follow-up button
esperar 2;  captura 06_seguimiento
clic 735 409                      # MATCHES TO WATCH
esperar 3;  captura 07_visionado
clic 245 184                      # a fixture row: the camera marks it (a second click would clear it)
esperar 1;  captura 08_visionado_marcado
clic 623 163                      # the drop-down of the club's country
esperar 1;  captura 09_desplegable
clic 623 163
esperar 1
clic 720 578                      # back to the hub
esperar 3;  captura 10_hub

# The hub's continue, again and again: the user's match, the days up to the marked match (the window
# that announces it, whose continue plays it) and on towards the first draw. Every step is kept as a
# screenshot and looked at; the continue buttons of the hub, the announcement and the draw screen
# stand at the same place.
for paso in $(seq 1 "${KLB_PASEO_DIAS:-40}"); do
  clic 748 549                    # continue
  esperar 4
  captura "$(printf 'paso_%02d' "$paso")"
  # A banned or injured player in the eleven: the hub asks whether the automatic line-up should put
  # players who can play in their places (its question, as the game's record of windows says; the
  # question's lines may lie anywhere on the box). YES plays the day with them and the days go on; a
  # box with OK alone stands where the question has NO.
  if [ "$(ventana_delante)" = mensaje ]; then
    captura "$(printf 'paso_%02d_pregunta' "$paso")"
    clic 462 401                  # YES
    esperar 4
    [ "$(ventana_delante)" = mensaje ] && { clic 578 401; esperar 3; }   # OK
    captura "$(printf 'paso_%02d_tras_pregunta' "$paso")"
  fi
done

# The last continue may have left a match's information screen at its break, or a screen of the day,
# in front: continued until the hub is (five times at most).
for _ in 1 2 3 4 5; do
  en_el_hub && break
  clic 748 549
  esperar 4
done
captura 19_hub_antes_de_goleadores

# After those days, from the hub: the follow-up section's TOP SCORERS (938) of the club's league on its
# last played matchday, the goal list of the leader (a click on the first row), the leader pinned on
# the chart as series 1 (its button, then the row), and the GOALKEEPERS (996).
clic 700 254                      # the section panel's follow-up button
esperar 2
clic 735 364                      # TOP SCORERS
esperar 4;  captura 20_goleadores
clic 200 123                      # the first row: the scorer's goal list
esperar 2;  captura 21_goleador_goles
clic 480 377                      # its back button
esperar 1
clic 444 408                      # arm series 1, then pin the first row's player
clic 200 123
esperar 1;  captura 22_goleadores_serie
clic 720 578                      # back to the hub
esperar 3
clic 700 254
esperar 2
clic 735 379                      # GOALKEEPERS
esperar 4;  captura 23_porteros
clic 720 578
esperar 3;  captura 24_hub_final
