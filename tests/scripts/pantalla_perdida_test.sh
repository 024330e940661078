#!/usr/bin/env bash
# The game on a virtual display of its own whose server is killed: the game quits as on a closed
# window (its settings files written, exit status 1 as a normal quit, one line saying why), and
# not through the X library's exit() (its "X connection ... broken" line, no settings written, and
# in a match a heap corruption abort). Twice: the server killed alone, and the termination signal
# sent to the game at the same moment (as the walks end). The game starts with SIGPIPE at its
# default, as from a desktop, whatever the runner ignores. Skipped (77) without Xvfb.
#
#     pantalla_perdida_test.sh <klb program>
set -uo pipefail
programa=$(realpath "$1")
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
raiz=$(mktemp -d)
xvfb_pid=
juego_pid=
terminar() {
  [ -n "$juego_pid" ] && kill -9 "$juego_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$raiz"
}
trap terminar EXIT
fallos=0
pruebas=0
fallo() { echo "FAILED ($caso): $1"; fallos=$((fallos + 1)); }

for caso in "server killed" "signal and server killed"; do
  carpeta="$raiz/juego_${caso// /_}"
  mkdir -p "$carpeta/save"
  # Xvfb picks a free display and writes its number on descriptor 3.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3> "$raiz/numero" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$raiz/numero" ] && break; sleep 0.1; done
  numero=$(head -n 1 "$raiz/numero")
  [ -n "$numero" ] || { echo "Xvfb did not start"; exit 1; }
  (cd "$carpeta" && exec env --default-signal=PIPE -u SDL_VIDEODRIVER DISPLAY=":$numero" SDL_AUDIODRIVER=dummy "$programa" \
     > "$raiz/salida" 2> "$raiz/errores") &
  juego_pid=$!
  # The start menu shown: it writes update.ini once the window is open (the sanitizer build on a
  # loaded machine takes a while).
  for _ in $(seq 1 600); do
    [ -e "$carpeta/update.ini" ] && break
    kill -0 "$juego_pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  pruebas=$((pruebas + 1))
  if ! kill -0 "$juego_pid" 2>/dev/null; then
    fallo "the game ended before its server was killed:"; cat "$raiz/errores"
    continue
  fi
  [ "$caso" = "server killed" ] || kill -TERM "$juego_pid"
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  rm -f "$raiz/numero"
  for _ in $(seq 1 200); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$juego_pid" 2>/dev/null; then
    fallo "the game still runs 20 s after its display was lost"
    continue
  fi
  wait "$juego_pid"
  estado=$?
  juego_pid=
  [ "$estado" -eq 1 ] || fallo "exit status $estado, not 1 (a normal quit)"
  if grep -Eq "X connection|XIO|invalid pointer|corrupted|Sanitizer" "$raiz/errores"; then
    fallo "the error output shows the X library's exit or a fault:"; cat "$raiz/errores"
  fi
  # The server killed alone leaves the game nothing but the lost connection to quit on.
  if [ "$caso" = "server killed" ] && ! grep -q "connection to the display was lost" "$raiz/errores"; then
    fallo "no line says the display was lost:"; cat "$raiz/errores"
  fi
  for f in manager.ini ruv.ini sound.ini; do
    [ -s "$carpeta/$f" ] || fallo "$f was not written (the quit's own end did not run)"
  done
done
echo "display lost: $pruebas cases, $fallos failures"
[ "$fallos" -eq 0 ]
