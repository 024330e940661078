#!/usr/bin/env bash
# Local online play: starts the stand-in game-server directory and a game server (klb --server) on
# the sample world, both on 127.0.0.1, until Ctrl-C (or SIGTERM) stops them.
#
#     tools/servidor_local.sh [game folder]
#
# Ports are the program's own numbers (kept unconverted, as its links use them): the server on
# KLB_PUERTO_SERVIDOR (7777), the directory on KLB_PUERTO_DIRECTORIO (3600, the port the game's LOGIN
# window asks by default, manager.ini's NPORTSERVER). Accounts are kept in
# <game folder>/online/cuentas.txt (hashed); the links run over TLS, each program's key and
# certificate made at its first start in <game folder>/online/tls_directorio and tls_servidor (the
# server's before the directory starts, which is given its certificate). KLB_TEMPORADAS, when set, is the number of seasons the game
# lasts: after the last one the server dismisses its users and ends. The champions are sent to the
# clients (their champion screens), and each month's awards as well as the year's.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/partida_local.sh
klb_ensure_packages
game=$(realpath -m "${1:-${KLB_GAME_DIR:-game}}")
servidor=${KLB_PUERTO_SERVIDOR:-7777}
directorio=${KLB_PUERTO_DIRECTORIO:-3600}

if [ ! -f build/release/build.ninja ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLB_TESTS=OFF -DKLB_BENCH=OFF >/dev/null
fi
cmake --build build/release --target klb directorio makeworld
if [ ! -e "$game/dbdat/eq00022.fdi" ]; then
  mkdir -p "$game"
  build/release/tools/makeworld/makeworld "$game" --missing
fi

partida_local_ini "$game" "" "$directorio" "$servidor" "Liga local" tls
printf "campeones=1\npremios=1\n" >> "$game/online/servidor.ini"
if [ -n "${KLB_TEMPORADAS:-}" ]; then
  echo "duracion=$KLB_TEMPORADAS" >> "$game/online/servidor.ini"
fi

# The directory knows the game's server by its certificate from the start: no other program of this
# machine can announce itself first as the game's server.
partida_local_anfitrion "$game" ""

salida_directorio=$(mktemp)
build/release/tools/directorio/directorio "$game/online/directorio.ini" > >(tee "$salida_directorio") 2>&1 &
pid_directorio=$!
# The server once the directory listens: started before, its first link would fail and be tried
# again only 15 s later.
partida_local_esperar_directorio "$salida_directorio" "$pid_directorio"
rm -f "$salida_directorio"
pid_servidor=
parar() {
  [ -n "$pid_servidor" ] && kill -TERM "$pid_servidor" 2>/dev/null && wait "$pid_servidor" 2>/dev/null
  kill -TERM "$pid_directorio" 2>/dev/null
  wait "$pid_directorio" 2>/dev/null
}
trap parar EXIT
trap 'exit 0' INT TERM
salida=$(mktemp)
build/release/klb --server "$game/online/servidor.ini" > >(tee "$salida") 2>&1 &
pid_servidor=$!
while kill -0 "$pid_servidor" 2>/dev/null && ! grep -q "escuchando en" "$salida"; do sleep 0.2; done
rm -f "$salida"
if kill -0 "$pid_servidor" 2>/dev/null; then
  echo "Started the directory on 127.0.0.1:$directorio and the game server \"Liga local\" on 127.0.0.1:$servidor (Ctrl-C stops both); now run ./run, click ONLINE GAME in the start menu, register an account in the LOGIN window (or log in), pick \"Liga local\" and CONTINUE."
fi
wait "$pid_servidor"
