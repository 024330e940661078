#!/usr/bin/env bash
# Screenshots of the windows of play between machines under a virtual X display: runs tools/vistared
# for each (the small sample world's pictures) and captures the display into a PNG each.
#
#     tools/screenshot_ventanas_red.sh [output folder] [scene...]
#
# Scenes: teclas, direccion, multijugador, partidasred, crearpartida, modem, serie,
# conexion (all by default). KLB_XVFB_DISPLAY is the display's
# number (98 by default); KLB_BUILD_DIR the build folder (build/release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/vista_comun.sh
vista_capturar_orden vistared red build/capturas_ventanas_red 98 \
  "teclas direccion multijugador partidasred crearpartida modem serie conexion" "$@"
