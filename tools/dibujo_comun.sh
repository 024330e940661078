# Sourced by the scripts that take screenshots of the page-drawing tools (tools/screenshot_clasificacion.sh,
# tools/screenshot_ascenso.sh, tools/screenshot_finalliga.sh): a virtual X display, the tool's program
# and one screenshot of each page the tool draws.
#
# KLB_XVFB_DISPLAY is the display's number; KLB_SCREENSHOT_WAIT the seconds between the page's ready
# mark and its screenshot (2 by default).

# dibujo_iniciar OUTPUT_FOLDER DEFAULT_DISPLAY TOOL PROGRAM: the display, the output folder and the
# program (PROGRAM, or the release build's TOOL built first when PROGRAM is empty).
dibujo_iniciar() {
  source tools/packages.sh
  klb_ensure_packages xvfb x11-apps imagemagick
  salida=$1
  pantalla_x=:${KLB_XVFB_DISPLAY:-$2}
  herramienta=$3
  programa=$4
  mkdir -p "$salida"
  if [ -z "$programa" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
    cmake --build build/release --target "$herramienta" -j "${KLB_JOBS:-2}" >/dev/null
    programa=build/release/tools/$herramienta/$herramienta
  fi
  Xvfb "$pantalla_x" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  pagina_pid=
  trap dibujo_terminar EXIT
  # The display answers once the server is up (a display of the same number still closing makes a new
  # server give up: then the wait ends the script).
  for _ in $(seq 1 50); do
    DISPLAY=$pantalla_x xwd -root -silent >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.2
  done
  echo "the virtual display $pantalla_x did not start" >&2
  exit 1
}

dibujo_terminar() {
  [ -n "$pagina_pid" ] && kill "$pagina_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}

# dibujo_capturar NAME FIRST_ARGUMENT [MORE ARGUMENTS]: runs the program with its first argument, the
# picture file and the rest; once the page is shown (its ready mark) takes the screenshot NAME.png.
dibujo_capturar() {
  local nombre=$1 primero=$2
  shift 2
  local dibujo="$salida/$nombre.ppm"
  rm -f "$dibujo" "$dibujo.listo"
  DISPLAY=$pantalla_x SDL_AUDIODRIVER=dummy "$programa" "$primero" "$dibujo" "$@" &
  pagina_pid=$!
  # The world and the season come first; the page is shown once the ready mark appears.
  for _ in $(seq 1 1200); do
    [ -f "$dibujo.listo" ] && break
    kill -0 "$pagina_pid" 2>/dev/null || { echo "$herramienta ended before the page was shown" >&2; exit 1; }
    sleep 0.5
  done
  sleep "${KLB_SCREENSHOT_WAIT:-2}"
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/$nombre.png"
  kill "$pagina_pid" 2>/dev/null || true
  wait "$pagina_pid" 2>/dev/null || true
  pagina_pid=
  rm -f "$dibujo" "$dibujo.listo"
  echo "screenshot: $salida/$nombre.png"
}
