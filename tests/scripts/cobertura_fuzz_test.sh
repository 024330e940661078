#!/usr/bin/env bash
# tools/cobertura_fuzz.sh over libFuzzer outputs of the forms a run leaves: the coverage once the
# seeds are read against the coverage at the end, and a run whose coverage does not move failed.
#
#     cobertura_fuzz_test.sh <source folder>
set -uo pipefail
guion=$1/tools/cobertura_fuzz.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0

# A case: its name, the exit status expected (0 grew, 1 refused), the line expected, then the
# run's output.
caso() {
  local nombre=$1 estado=$2 esperado=$3 salida linea
  printf '%s\n' "$4" > "$tmp/salida"
  linea=$(bash "$guion" "$tmp/salida")
  salida=$?
  if [ "$salida" != "$estado" ] || [ "$linea" != "$esperado" ]; then
    echo "FAILED: $nombre: exit $salida, printed '$linea' (expected $estado, '$esperado')"
    fallos=$((fallos + 1))
  fi
}

inicio='INFO: Seed: 1234
INFO: -max_len is not provided; libFuzzer will not generate inputs larger than 4096 bytes
#2	INITED cov: 120 ft: 300 corp: 2/40b exec/s: 0 rss: 60Mb'

caso "edges and features grow" 0 "cov 120 -> 134, ft 300 -> 352" "$inicio
#8	NEW    cov: 128 ft: 330 corp: 3/52b lim: 4 exec/s: 0 rss: 61Mb L: 12/12 MS: 1 ChangeByte-
#64	REDUCE cov: 134 ft: 352 corp: 4/60b lim: 4 exec/s: 0 rss: 61Mb L: 8/12 MS: 2 EraseBytes-
#9000	DONE   cov: 134 ft: 352 corp: 4/60b lim: 4 exec/s: 300 rss: 62Mb"

caso "features alone grow" 0 "cov 120 -> 120, ft 300 -> 301" "$inicio
#16	NEW    cov: 120 ft: 301 corp: 3/44b lim: 4 exec/s: 0 rss: 61Mb L: 4/4 MS: 1 CopyPart-
#9000	DONE   cov: 120 ft: 301 corp: 3/44b lim: 4 exec/s: 300 rss: 61Mb"

# The last line counts, whichever of its kinds it is: a run cut short at a pulse.
caso "the last pulse" 0 "cov 120 -> 125, ft 300 -> 310" "$inicio
#4096	pulse  cov: 125 ft: 310 corp: 3/44b lim: 4 exec/s: 2048 rss: 61Mb"

caso "nothing found past the seeds" 1 "cov 120 -> 120, ft 300 -> 300" "$inicio
#9000	DONE   cov: 120 ft: 300 corp: 2/40b lim: 4 exec/s: 300 rss: 61Mb"

caso "only the seeds read" 1 "no coverage printed" "$inicio"

# A run that stops before its seeds are read (a crash in the set-up) printed no coverage.
caso "stopped before its seeds" 1 "no coverage printed" "INFO: Seed: 1234
==1==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000011"

[ "$fallos" = 0 ] && echo "cobertura_fuzz.sh: all cases passed"
[ "$fallos" = 0 ]
