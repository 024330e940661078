#!/usr/bin/env bash
# Screenshots of the key definition window and the address window of play between machines under a
# virtual X display: runs tools/vistared for each (the small sample world's pictures), captures the
# display into a PNG each and stops both.
#
#     tools/screenshot_ventanas_red.sh [output folder]
#
# KLB_XVFB_DISPLAY is the display's number (98 by default); KLB_BUILD_DIR the build folder
# (build/release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages xvfb x11-apps x11-utils imagemagick

salida=${1:-build/capturas_ventanas_red}
pantalla_x=:${KLB_XVFB_DISPLAY:-98}
espera=${KLB_SCREENSHOT_WAIT:-3}
construccion=${KLB_BUILD_DIR:-build/release}
mkdir -p "$salida"

if [ "$construccion" = build/release ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
fi
cmake --build "$construccion" --target vistared -j "${KLB_JOBS:-2}" >/dev/null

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
for escena in teclas direccion; do
  rm -rf "${carpeta:?}"/*
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$construccion/tools/vistared/vistared" "$escena" "$carpeta" \
    $((espera + 30)) &
  vista_pid=$!
  for _ in $(seq 1 120); do
    DISPLAY=$pantalla_x xwininfo -root -tree 2>/dev/null | grep -q vistared && break
    kill -0 "$vista_pid" 2>/dev/null || { echo "vistared ended before the capture ($escena)" >&2; exit 1; }
    sleep 0.5
  done
  sleep "$espera"
  kill -0 "$vista_pid" 2>/dev/null || { echo "vistared ended before the capture ($escena)" >&2; exit 1; }
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/red_$escena.png"
  kill "$vista_pid" 2>/dev/null || true
  wait "$vista_pid" 2>/dev/null || true
  vista_pid=
  echo "screenshot: $salida/red_$escena.png"
done
