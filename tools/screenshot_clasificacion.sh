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
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick

salida=${1:-build/capturas}
pantalla_x=:${KLB_XVFB_DISPLAY:-79}
mkdir -p "$salida"

programa=${KLB_PAGINACLASIF:-}
if [ -z "$programa" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
  cmake --build build/release --target paginaclasif -j "${KLB_JOBS:-3}" >/dev/null
  programa=build/release/tools/paginaclasif/paginaclasif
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

for liga in 1003:premier: 1007:seriea: 1010:france1: 1014:argentina: 1014:argentina_promedios:promedios; do
  id=${liga%%:*}
  resto=${liga#*:}
  nombre=${resto%%:*}
  vista=${resto#*:}
  dibujo="$salida/clasificacion_$nombre.ppm"
  rm -f "$dibujo" "$dibujo.listo"
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$programa" "$id" "$dibujo" 60 $vista &
  pagina_pid=$!
  # The world and the season come first; the page is shown once the ready mark appears.
  for _ in $(seq 1 600); do
    [ -f "$dibujo.listo" ] && break
    kill -0 "$pagina_pid" 2>/dev/null || { echo "paginaclasif ended before the page was shown" >&2; exit 1; }
    sleep 0.5
  done
  sleep "${KLB_SCREENSHOT_WAIT:-2}"
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/clasificacion_$nombre.png"
  kill "$pagina_pid" 2>/dev/null || true
  wait "$pagina_pid" 2>/dev/null || true
  pagina_pid=
  rm -f "$dibujo" "$dibujo.listo"
  echo "screenshot: $salida/clasificacion_$nombre.png"
done
