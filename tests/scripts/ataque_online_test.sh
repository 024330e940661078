#!/usr/bin/env bash
# The online game attacked as a hostile peer would, on 127.0.0.1: a directory and a game server on the
# small world, probed one peer at a time (tools/sondas_online.py: requests cut short or left short,
# frames that lie, messages before the join or the login, plain text where TLS is spoken, floods of
# links from one address), tried with tickets replayed, of another account, of a login that ended or
# claiming a playing user's place (tools/billetes_online.py), then loaded with hostile peers while an
# admitted client times its answers (tools/ataque_servidor.py). Each probe must be refused and said in a line naming its peer, an
# admitted client answered all the while, neither program may report a sanitizer
# fault, and both must still be running and end at SIGTERM with status 0.
#
#     ataque_online_test.sh <source folder> <klb program> <makeworld program> <directorio program> [seconds]
set -uo pipefail
fuente=$(realpath "$1")
programa=$(realpath "$2")
makeworld=$(realpath "$3")
directorio=$(realpath "$4")
segundos=${5:-20}
raiz=$(mktemp -d)
pid_directorio=
pid_servidor=
trap '[ -n "$pid_servidor" ] && kill -KILL "$pid_servidor" 2>/dev/null; [ -n "$pid_directorio" ] && kill -KILL "$pid_directorio" 2>/dev/null; rm -rf "$raiz"' EXIT
command -v python3 > /dev/null || { echo "python3 is not installed: skipped"; exit 77; }

source "$(dirname "${BASH_SOURCE[0]}")/servidor_local_comun.sh"
servidor_local_arrancar "Liga atacada"

python3 tools/sondas_online.py "$puerto_servidor" "$puerto_directorio" "$salida_servidor" "$salida_directorio" > "$raiz/sondas.txt" 2>&1
comprobar "every probe refused and named (tools/sondas_online.py)" [ $? -eq 0 ]
python3 tools/billetes_online.py "$puerto_servidor" "$puerto_directorio" > "$raiz/billetes.txt" 2>&1
comprobar "no ticket shown as an outsider would lets a peer in (tools/billetes_online.py)" [ $? -eq 0 ]
# The admitted client must be answered all the while; how soon is the tool's own measure, not this
# test's (the sanitized programs share the machine with the rest of the suite).
python3 tools/ataque_servidor.py "$puerto_servidor" "$puerto_directorio" "$segundos" --plazo=60 > "$raiz/ataque.txt" 2>&1
comprobar "an admitted client answered under attack (tools/ataque_servidor.py)" [ $? -eq 0 ]

for p in directorio servidor; do
  pid_var=pid_$p
  comprobar "the $p still runs after the attacks" kill -0 "${!pid_var}"
done
servidor_local_terminar

if [ "$fallos" -ne 0 ]; then
  for f in sondas.txt billetes.txt ataque.txt; do echo "--- $f"; tail -n 30 "$raiz/$f"; done
  for f in directorio.txt servidor.txt; do echo "--- $f"; tail -n 40 "$raiz/$f"; done
  exit 1
fi
echo "every attack refused; both programs served on and ended cleanly"
