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
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick

salida=${1:-build/capturas}
pantalla_x=:${KLB_XVFB_DISPLAY:-81}
mkdir -p "$salida"

programa=${KLB_PAGINAASCENSO:-}
if [ -z "$programa" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
  cmake --build build/release --target paginaascenso -j "${KLB_JOBS:-2}" >/dev/null
  programa=build/release/tools/paginaascenso/paginaascenso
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

for vista in 1002:segundab:0 1026:tercera:0 1026:tercera_13:13; do
  id=${vista%%:*}
  resto=${vista#*:}
  nombre=${resto%%:*}
  primero=${resto#*:}
  dibujo="$salida/ascenso_$nombre.ppm"
  rm -f "$dibujo" "$dibujo.listo"
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$programa" "$id" "$dibujo" "$primero" 60 &
  pagina_pid=$!
  # The world and the season come first; the page is shown once the ready mark appears.
  for _ in $(seq 1 1200); do
    [ -f "$dibujo.listo" ] && break
    kill -0 "$pagina_pid" 2>/dev/null || { echo "paginaascenso ended before the page was shown" >&2; exit 1; }
    sleep 0.5
  done
  sleep "${KLB_SCREENSHOT_WAIT:-2}"
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/ascenso_$nombre.png"
  kill "$pagina_pid" 2>/dev/null || true
  wait "$pagina_pid" 2>/dev/null || true
  pagina_pid=
  rm -f "$dibujo" "$dibujo.listo"
  echo "screenshot: $salida/ascenso_$nombre.png"
done
