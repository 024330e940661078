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
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick

salida=${1:-build/capturas}
pantalla_x=:${KLB_XVFB_DISPLAY:-83}
mkdir -p "$salida"

programa=${KLB_FINALLIGA:-}
if [ -z "$programa" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
  cmake --build build/release --target finalliga -j "${KLB_JOBS:-2}" >/dev/null
  programa=build/release/tools/finalliga/finalliga
fi

Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
pagina_pid=
terminar() {
  [ -n "$pagina_pid" ] && kill "$pagina_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap terminar EXIT
sleep 1

for vista in 22:espana 1002:segundab 1026:tercera 1036:tercera_b 30:inglaterra 3:argentina 1004:playoff_first_division; do
  id=${vista%%:*}
  nombre=${vista#*:}
  dibujo="$salida/finalliga_$nombre.ppm"
  rm -f "$dibujo" "$dibujo.listo"
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$programa" "$id" "$dibujo" 60 &
  pagina_pid=$!
  # The world and the season come first; the screen is shown once the ready mark appears.
  for _ in $(seq 1 1200); do
    [ -f "$dibujo.listo" ] && break
    kill -0 "$pagina_pid" 2>/dev/null || { echo "finalliga ended before the screen was shown" >&2; exit 1; }
    sleep 0.5
  done
  sleep "${KLB_SCREENSHOT_WAIT:-2}"
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/finalliga_$nombre.png"
  kill "$pagina_pid" 2>/dev/null || true
  wait "$pagina_pid" 2>/dev/null || true
  pagina_pid=
  rm -f "$dibujo" "$dibujo.listo"
  echo "screenshot: $salida/finalliga_$nombre.png"
done
