#!/usr/bin/env bash
# Walks from the start menu into the team editor as a new user would: the editor before a team is
# chosen, the world map, a team chosen with its first player turning in the 3D preview (two
# screenshots a second apart, which must differ), the next player, his face editor (CUSTOMISE) and
# back, and back to the start menu.
#
#     tools/screenshot_editor.sh [output folder]
#
# KLB_EQUIPO_X / KLB_EQUIPO_Y: the badge clicked on the world map. The language, the display and the
# waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_editor}" 97

paseo_menu_inicio
clic 640 352                      # EDITOR: the team editor
esperar 5;  captura 02_editor
clic 76 76                        # the team button: the world map
esperar 3;  captura 03_mapa
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"   # a club's badge on the map
esperar 4;  captura 04_equipo
sleep 1;    captura 05_equipo_un_segundo_despues
diferentes=$(compare -metric AE "$salida/04_equipo.png" "$salida/05_equipo_un_segundo_despues.png" null: 2>&1 || true)
echo "pixels that changed in a second of the preview's turn: $diferentes"
clic 251 156                      # the next player's arrow
esperar 3;  captura 06_siguiente_jugador
clic 615 436                      # CUSTOMISE: the face editor of that player
esperar 4;  captura 06b_editor_caras
echo "in front after CUSTOMISE: $(ventana_delante)"
clic 721 578                      # back to the team editor
esperar 3
clic 721 578                      # back: the game's teardown puts back the kits that differ from
esperar 4;  captura 07_menu_inicio  # their clean copies (none here)
