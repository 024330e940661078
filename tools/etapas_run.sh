# Sourced by ./run: each stage of setting up the game says one line on the terminal and keeps what
# its programs print in one log file. A stage that fails shows the last lines of the log and the
# log's path.
#
# klb_log: the log's path (KLB_RUN_LOG, else build/run.log), made empty at the start of ./run.
klb_log=${KLB_RUN_LOG:-build/run.log}
mkdir -p "$(dirname "$klb_log")"
klb_log=$(realpath "$(dirname "$klb_log")")/$(basename "$klb_log")
: > "$klb_log"

# On a terminal a stage's line is written over as the stage goes on; elsewhere it comes once, done.
if [ -t 1 ]; then klb_tty=1; else klb_tty=; fi

klb_linea() {
  if [ -n "$klb_tty" ]; then printf '\r\033[K%s' "$1"; else [ "${2:-}" = fin ] && printf '%s' "$1"; fi
  [ "${2:-}" = fin ] && printf '\n'
  return 0
}

# klb_fallo STAGE: the stage's failure, the log's last lines and its path.
klb_fallo() {
  klb_linea "$1: failed" fin
  echo "The last lines of the log:" >&2
  tail -n 20 "$klb_log" | sed 's/^/  /' >&2
  echo "The whole log: $klb_log" >&2
}

# klb_etapa STAGE COMMAND...: runs the command with its output in the log; true when it succeeded.
klb_etapa() {
  local etapa=$1
  shift
  klb_linea "$etapa ..."
  echo "=== $etapa: $*" >> "$klb_log"
  if "$@" >> "$klb_log" 2>&1; then
    klb_linea "$etapa: done" fin
    return 0
  fi
  klb_fallo "$etapa"
  return 1
}

# klb_compilar STAGE BUILD_FOLDER: the build, with its count of steps done out of all.
klb_compilar() {
  local etapa=$1 carpeta=$2 linea hechos=0 total=0 estado
  echo "=== $etapa: cmake --build $carpeta" >> "$klb_log"
  klb_linea "$etapa ..."
  set +e
  cmake --build "$carpeta" 2>&1 | {
    while IFS= read -r linea; do
      printf '%s\n' "$linea" >> "$klb_log"
      if [[ $linea =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
        hechos=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        klb_linea "$etapa: $hechos/$total"
      fi
    done
    echo "$hechos/$total" > "$klb_log.cuenta"
  }
  estado=${PIPESTATUS[0]}
  set -e
  local cuenta
  cuenta=$(cat "$klb_log.cuenta" 2>/dev/null || echo 0/0)
  rm -f "$klb_log.cuenta"
  if [ "$estado" -ne 0 ]; then
    klb_fallo "$etapa"
    return 1
  fi
  if [ "${cuenta%%/*}" = 0 ]; then
    klb_linea "$etapa: up to date" fin
  else
    klb_linea "$etapa: $cuenta, done" fin
  fi
}
