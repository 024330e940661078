#!/usr/bin/env bash
# Screenshots of the promotion groups' pages under a virtual X display: starts Xvfb, runs
# tools/paginaascenso (the small sample world with every Spanish division, its season quick-simulated to
# the promotion groups' third matchday) for the second division B, the third division's first four groups
# and its last four (the scroll bar at 13), captures the display of each into a PNG and stops both.
#
#     tools/screenshot_ascenso.sh [output folder]
#
# KLB_PAGINAASCENSO names an already built paginaascenso to use instead of the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/dibujo_comun.sh
dibujo_iniciar "${1:-build/capturas}" 81 paginaascenso "${KLB_PAGINAASCENSO:-}"

dibujo_capturar ascenso_segundab 1002 0 60
dibujo_capturar ascenso_tercera 1026 0 60
dibujo_capturar ascenso_tercera_13 1026 13 60
