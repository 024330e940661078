#!/usr/bin/env bash
# Reads a libFuzzer run's output and prints its coverage once the seeds were read and at the end
# ("cov 120 -> 134, ft 300 -> 352"). Fails when neither the edges nor the features grew.
#
#     cobertura_fuzz.sh <output file>
set -uo pipefail
linea_inicio=$(grep -E '^#[0-9]+[[:space:]]+INITED ' "$1" | head -n 1)
linea_fin=$(grep -E '^#[0-9]+[[:space:]]+(DONE|NEW|REDUCE|pulse)[[:space:]]' "$1" | tail -n 1)
valor() {  # line, field name
  sed -nE "s/.* $2: ([0-9]+).*/\\1/p" <<< "$1"
}
cov0=$(valor "$linea_inicio" cov)
ft0=$(valor "$linea_inicio" ft)
cov1=$(valor "$linea_fin" cov)
ft1=$(valor "$linea_fin" ft)
if [ -z "$cov0" ] || [ -z "$cov1" ]; then
  echo "no coverage printed"
  exit 1
fi
echo "cov $cov0 -> $cov1, ft ${ft0:-0} -> ${ft1:-0}"
[ "$cov1" -gt "$cov0" ] || [ "${ft1:-0}" -gt "${ft0:-0}" ]
