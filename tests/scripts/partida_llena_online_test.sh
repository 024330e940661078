#!/usr/bin/env bash
# A full online game on 127.0.0.1: a directory and a game server on the small world, the game's 64
# player places held by tools/llenar_partida.py (an account each, from addresses of their own,
# 127.0.1.1 to 127.0.1.64), then one more user from 127.0.0.1 (tools/clienteonline): the server must
# refuse her as a full game, say so on its output naming her link, and the client must say it
# naming the server; every place held meanwhile. Once the places are given up the same user is let
# in and claims a club. Neither program may report a sanitizer fault, and both end at SIGTERM with
# status 0.
#
#     partida_llena_online_test.sh <source folder> <klb program> <makeworld program> <directorio program>
#          <clienteonline program>
set -uo pipefail
fuente=$(realpath "$1")
programa=$(realpath "$2")
makeworld=$(realpath "$3")
directorio=$(realpath "$4")
cliente=$(realpath "$5")
raiz=$(mktemp -d)
pid_directorio=
pid_servidor=
pid_relleno=
pid_cliente=
trap 'for p in "$pid_cliente" "$pid_relleno" "$pid_servidor" "$pid_directorio"; do [ -n "$p" ] && kill -KILL "$p" 2>/dev/null; done; rm -rf "$raiz"' EXIT
command -v python3 > /dev/null || { echo "python3 is not installed: skipped"; exit 77; }

source "$(dirname "${BASH_SOURCE[0]}")/servidor_local_comun.sh"
servidor_local_arrancar "Liga llena"

relleno=$raiz/relleno.txt
python3 tools/llenar_partida.py "$puerto_servidor" "$puerto_directorio" > "$relleno" 2>&1 &
pid_relleno=$!
# Each place is a registration, a login and an admission: a few seconds each on a loaded machine.
for _ in $(seq 1 3000); do
  grep -q "^full:" "$relleno" 2>/dev/null && break
  kill -0 "$pid_relleno" 2>/dev/null || break
  sleep 0.2
done
comprobar "the 64 places held (tools/llenar_partida.py)" grep -q "^full: 64 places" "$relleno"

# One more user, from an address of her own: refused as a full game, and nobody's place taken. Her
# password is drawn for the run, so that she logs in again afterwards.
export KLB_CLIENTEONLINE_CLAVE=$(head -c 8 /dev/urandom | od -An -tx1 | tr -d ' \n')
# An admitted client would stay linked: bounded, it is then ended and counted as let in.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 180 "$cliente" "127.0.0.1:$puerto_directorio" \
  "127.0.0.1:$puerto_servidor" "llena-$$" Nueva > "$raiz/cliente.txt" 2>&1
estado=$?
comprobar "the 65th user is refused (clienteonline gave $estado)" [ "$estado" -eq 1 ]
comprobar "the client names the server and says the game is full" \
  grep -q "el servidor 127.0.0.1:$puerto_servidor no admitio la cuenta: la partida esta llena" "$raiz/cliente.txt"
comprobar "the server says the game is full and names the newcomer's link" \
  grep -Eq "partida llena \(64 jugadores, de una direccion cada uno\): el jugador [0-9]+ \(127\.0\.0\.1:[0-9]+\) no es admitido" \
  "$salida_servidor"
comprobar "the places held all the while" kill -0 "$pid_relleno"

# The places given up: the same user is let in and claims a club.
kill -TERM "$pid_relleno"
wait "$pid_relleno"
estado=$?
pid_relleno=
comprobar "the filler held every place to its stop (it gave $estado)" [ "$estado" -eq 0 ]
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$cliente" "127.0.0.1:$puerto_directorio" "127.0.0.1:$puerto_servidor" \
  "llena-$$" Nueva > "$raiz/cliente2.txt" 2>&1 &
pid_cliente=$!
# The filler's links close with it; the server frees their places as it reads the closes.
for _ in $(seq 1 600); do
  grep -q "elegido para Nueva" "$raiz/cliente2.txt" 2>/dev/null && break
  kill -0 "$pid_cliente" 2>/dev/null || break
  sleep 0.2
done
comprobar "the user is let in once the places are free, and claims a club" grep -q "elegido para Nueva" "$raiz/cliente2.txt"
kill -TERM "$pid_cliente" 2>/dev/null
wait "$pid_cliente"
pid_cliente=

servidor_local_terminar

if [ "$fallos" -ne 0 ]; then
  for f in relleno.txt cliente.txt cliente2.txt; do echo "--- $f"; tail -n 20 "$raiz/$f" 2>/dev/null; done
  for f in directorio.txt servidor.txt; do echo "--- $f"; tail -n 40 "$raiz/$f"; done
  exit 1
fi
echo "the full game refused the newcomer and let her in once its places were free"
