#!/usr/bin/env bash
# Takes a screenshot of the game under a virtual X display: starts Xvfb, runs
# ./run with a sample framed screen open (KLB_PANTALLA, default 924), captures
# the display into a PNG and stops both.
#
#     tools/screenshot.sh [screen id] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps imagemagick

pantalla=${1:-924}
salida=${2:-build/screenshot.png}
pantalla_x=:${KLB_XVFB_DISPLAY:-77}
espera=${KLB_SCREENSHOT_WAIT:-4}
mkdir -p "$(dirname "$salida")"

Xvfb "$pantalla_x" -screen 0 "${KLB_PASEO_PANTALLA:-800x600}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
juego_pid=
terminar() {
  [ -n "$juego_pid" ] && kill "$juego_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap terminar EXIT

# The build, the sample world and the sound bank come first: ./run without a
# display makes them and the game ends at once; the wait below then only
# covers the game's start.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy KLB_PANTALLA=$pantalla ./run >/dev/null 2>&1 &
juego_pid=$!
# Wait for the game itself, then give it time to show its screen.
source tools/paseo_comun.sh
esperar_al_juego "$juego_pid" "the capture"
sleep "$espera"
DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida"
echo "screenshot: $salida"
