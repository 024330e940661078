#!/usr/bin/env bash
# Screenshots of the seasons progress chart (969) under a virtual X display: starts Xvfb, runs
# tools/progresotemporadas (the small sample world with every Spanish division, four seasons
# quick-simulated, each ended by the season change) for a club of the first division and one of the
# second, captures the display of each into a PNG and stops both.
#
#     tools/screenshot_progreso_temporadas.sh [output folder]
#
# KLB_PROGRESOTEMPORADAS names an already built progresotemporadas to use instead of the release
# build's.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/dibujo_comun.sh
dibujo_iniciar "${1:-build/capturas}" 97 progresotemporadas "${KLB_PROGRESOTEMPORADAS:-}"

for liga in 1000:primera 1001:segunda; do
  dibujo_capturar "progreso_temporadas_${liga#*:}" "${liga%%:*}" 4 60
done
