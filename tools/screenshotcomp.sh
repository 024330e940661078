#!/usr/bin/env bash
# Screenshots of the competition widgets under a virtual X display: runs tools/vistacomp for each
# scene (the widgets filled with clubs of a freshly generated small sample world) and captures the
# display into a PNG per scene.
#
#     tools/screenshotcomp.sh [output folder] [scene...]
#
# Scenes: jornada, clasificacion, ronda, final (all by default). KLB_BUILD_DIR chooses the build
# folder (build/release by default); KLB_XVFB_DISPLAY the display (79 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/vista_comun.sh
vista_capturar_orden vistacomp comp build/screenshots 79 "jornada clasificacion ronda final" "$@"
