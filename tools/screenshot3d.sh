#!/usr/bin/env bash
# Takes a screenshot of the 3D renderer under a virtual X display: starts Xvfb,
# runs tools/escena3d (the hand-built match scene drawn on the 3D device and
# shown in the game's window), captures the display into a PNG and stops both.
#
#     tools/screenshot3d.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick

salida=${1:-build/screenshot3d.png}
pantalla_x=:${KLB_XVFB_DISPLAY:-78}
mkdir -p "$(dirname "$salida")"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
cmake --build build/release --target escena3d >/dev/null

Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
escena_pid=
terminar() {
  [ -n "$escena_pid" ] && kill "$escena_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap terminar EXIT
sleep 1
DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy build/release/tools/escena3d/escena3d 8 &
escena_pid=$!
sleep "${KLB_SCREENSHOT_WAIT:-4}"
kill -0 "$escena_pid" 2>/dev/null || { echo "escena3d ended before the capture" >&2; exit 1; }
DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida"
echo "screenshot: $salida"
