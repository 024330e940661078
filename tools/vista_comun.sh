# Sourced by the scripts that take screenshots of the viewing tools (tools/screenshotcomp.sh,
# tools/screenshot_ventanas_red.sh): a virtual X display, the tool built, and for each scene the tool
# run in an empty folder, the display captured into a PNG once its window is up, and the tool stopped.
#
# KLB_XVFB_DISPLAY is the display's number; KLB_SCREENSHOT_WAIT the seconds between the window
# appearing and its screenshot (3 by default); KLB_BUILD_DIR the build folder (build/release by
# default).

# vista_capturar TOOL PREFIX OUTPUT_FOLDER DEFAULT_DISPLAY SCENE...: OUTPUT_FOLDER/PREFIX_SCENE.png
# for each scene.
vista_capturar() {
  local herramienta=$1 prefijo=$2 salida=$3 pantalla_x=:${KLB_XVFB_DISPLAY:-$4}
  shift 4
  local espera=${KLB_SCREENSHOT_WAIT:-3}
  local construccion=${KLB_BUILD_DIR:-build/release}
  source tools/packages.sh
  klb_ensure_packages xvfb x11-apps x11-utils imagemagick
  mkdir -p "$salida"
  if [ "$construccion" = build/release ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
  fi
  cmake --build "$construccion" --target "$herramienta" -j "${KLB_JOBS:-2}" >/dev/null

  Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  vista_xvfb_pid=$!
  vista_pid=
  vista_carpeta=$(mktemp -d)
  trap vista_terminar EXIT
  sleep 1
  local escena
  for escena in "$@"; do
    rm -rf "${vista_carpeta:?}"/*
    # The world is written before the window opens: wait for the window, then for the drawing.
    DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$construccion/tools/$herramienta/$herramienta" "$escena" \
      "$vista_carpeta" $((espera + 30)) &
    vista_pid=$!
    for _ in $(seq 1 120); do
      DISPLAY=$pantalla_x xwininfo -root -tree 2>/dev/null | grep -q "$herramienta" && break
      kill -0 "$vista_pid" 2>/dev/null || { echo "$herramienta ended before the capture ($escena)" >&2; exit 1; }
      sleep 0.5
    done
    sleep "$espera"
    kill -0 "$vista_pid" 2>/dev/null || { echo "$herramienta ended before the capture ($escena)" >&2; exit 1; }
    DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/${prefijo}_$escena.png"
    kill "$vista_pid" 2>/dev/null || true
    wait "$vista_pid" 2>/dev/null || true
    vista_pid=
    echo "screenshot: $salida/${prefijo}_$escena.png"
  done
}

# vista_capturar_orden TOOL PREFIX DEFAULT_OUTPUT DEFAULT_DISPLAY "DEFAULT_SCENES" [OUTPUT [SCENE...]]:
# vista_capturar from a script's own arguments, the output folder and the scenes (all the default
# ones when none is named).
vista_capturar_orden() {
  local herramienta=$1 prefijo=$2 salida_defecto=$3 pantalla_defecto=$4 escenas_defecto=$5
  shift 5
  local salida=${1:-$salida_defecto}
  shift || true
  local escenas=("$@")
  # shellcheck disable=SC2206
  [ ${#escenas[@]} -eq 0 ] && escenas=($escenas_defecto)
  vista_capturar "$herramienta" "$prefijo" "$salida" "$pantalla_defecto" "${escenas[@]}"
}

vista_terminar() {
  [ -n "$vista_pid" ] && kill "$vista_pid" 2>/dev/null || true
  kill "$vista_xvfb_pid" 2>/dev/null || true
  rm -rf "$vista_carpeta"
}
