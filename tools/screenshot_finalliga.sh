#!/usr/bin/env bash
# Screenshots of the end of the leagues (946) under a virtual X display: starts Xvfb, runs tools/finalliga
# (the small sample world with every Spanish division, England and Argentina, its season quick-simulated
# until every league has its end-of-season window) on Spain's country view, the second division B's
# groups, the third division's two group views, England and Argentina, captures the display of each into
# a PNG and stops both; then the English First Division's play-off page of the same season.
#
#     tools/screenshot_finalliga.sh [output folder]
#
# KLB_FINALLIGA names an already built finalliga to use instead of the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/dibujo_comun.sh
dibujo_iniciar "${1:-build/capturas}" 83 finalliga "${KLB_FINALLIGA:-}"

for vista in 22:espana 1002:segundab 1026:tercera 1036:tercera_b 30:inglaterra 3:argentina 1004:playoff_first_division; do
  dibujo_capturar "finalliga_${vista#*:}" "${vista%%:*}" 60
done
