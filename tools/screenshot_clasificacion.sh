#!/usr/bin/env bash
# Screenshots of the league standings pages under a virtual X display: starts Xvfb, runs
# tools/paginaclasif (the small sample world with England, Italy and France, its season quick-simulated
# to the twelfth matchday) for the Premier League, Serie A and the French first division in turn, then
# the Argentine first division at its twelfth matchday (the world with Argentina) as its table and in
# its relegation averages view; captures the display of each into a PNG and stops both.
#
#     tools/screenshot_clasificacion.sh [output folder]
#
# KLB_PAGINACLASIF names an already built paginaclasif to use instead of the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/dibujo_comun.sh
dibujo_iniciar "${1:-build/capturas}" 79 paginaclasif "${KLB_PAGINACLASIF:-}"

dibujo_capturar clasificacion_premier 1003 60
dibujo_capturar clasificacion_seriea 1007 60
dibujo_capturar clasificacion_france1 1010 60
dibujo_capturar clasificacion_argentina 1014 60
dibujo_capturar clasificacion_argentina_promedios 1014 60 promedios
