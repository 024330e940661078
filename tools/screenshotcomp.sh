#!/usr/bin/env bash
# Screenshots of the competition widgets under a virtual X display: starts
# Xvfb, runs tools/vistacomp for each scene (the widgets filled with clubs of a
# freshly generated small sample world), captures the display into a PNG per
# scene and stops both.
#
#     tools/screenshotcomp.sh [output folder] [scene...]
#
# Scenes: jornada, clasificacion, ronda, final (all by default). KLB_BUILD_DIR
# chooses the build folder (build/release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps x11-utils imagemagick

salida=${1:-build/screenshots}
shift || true
escenas=("$@")
[ ${#escenas[@]} -eq 0 ] && escenas=(jornada clasificacion ronda final)
pantalla_x=:${KLB_XVFB_DISPLAY:-79}
espera=${KLB_SCREENSHOT_WAIT:-3}
construccion=${KLB_BUILD_DIR:-build/release}
mkdir -p "$salida"

if [ "$construccion" = build/release ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
fi
cmake --build "$construccion" --target vistacomp >/dev/null

Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
vista_pid=
carpeta=$(mktemp -d)
terminar() {
  [ -n "$vista_pid" ] && kill "$vista_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$carpeta"
}
trap terminar EXIT
sleep 1
for escena in "${escenas[@]}"; do
  rm -rf "${carpeta:?}"/*
  # The world is written before the window opens: wait for the window, then for the drawing.
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$construccion/tools/vistacomp/vistacomp" "$escena" "$carpeta" \
    $((espera + 30)) &
  vista_pid=$!
  for _ in $(seq 1 120); do
    DISPLAY=$pantalla_x xwininfo -root -tree 2>/dev/null | grep -q vistacomp && break
    kill -0 "$vista_pid" 2>/dev/null || { echo "vistacomp ended before the capture ($escena)" >&2; exit 1; }
    sleep 0.5
  done
  sleep "$espera"
  kill -0 "$vista_pid" 2>/dev/null || { echo "vistacomp ended before the capture ($escena)" >&2; exit 1; }
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/comp_$escena.png"
  kill "$vista_pid" 2>/dev/null || true
  wait "$vista_pid" 2>/dev/null || true
  vista_pid=
  echo "screenshot: $salida/comp_$escena.png"
done
