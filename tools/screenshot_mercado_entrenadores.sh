#!/usr/bin/env bash
# Walks the job search of a new career game in coach mode under a virtual X display, as a user would,
# and takes a screenshot at each step: the hub's coach section, COACHES (the clubs open to a coach and
# the manager's applications), an application made by a click on the first club row, the application
# row ticked with the club's answer under the lists, and DELETE.
#
#     tools/screenshot_mercado_entrenadores.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default). The clicks
# go through xdotool at the screens' own places.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_mercado_entrenadores}" 98

paseo_menu_inicio
paseo_nueva_partida
clic 741 214                      # the coach section
esperar 2;  captura 06_seccion_entrenador
clic 735 333                      # COACHES: the job search
esperar 3;  captura 07_buscar_equipo
clic 250 392                      # the first club open to a coach: an application
esperar 2;  captura 08_solicitud
clic 250 193                      # the application's row: ticked, the club's answer below
esperar 2;  captura 09_solicitud_marcada
clic 537 290                      # DELETE
esperar 2;  captura 10_borrada
