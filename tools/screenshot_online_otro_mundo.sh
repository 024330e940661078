#!/usr/bin/env bash
# Walks the online game whose server kept a game of another world: a local directory and game server
# (as tools/servidor_local.sh starts them) on the walk's own game folder; the server started and
# stopped once (it keeps its game), the world's database edited (a file of the team editor's), and
# the server started again: it cannot go on with the game it kept and lets nobody in. The game joins
# by the development switch KLB_ONLINE_SERVIDOR (as tools/screenshot_online.sh): the message that
# names the kept file and what its operator must do (02), the start menu after its OK (03); the file
# moved away, the server starts a new game by itself and ONLINE GAME leads to the name and club
# choice (04). The server's output is checked for the file named in its lines; the moved file is
# checked byte for byte against the one kept.
#
#     tools/screenshot_online_otro_mundo.sh [output folder]
#
# The game folder is build/juego_online_otro_mundo (KLB_GAME_DIR), made afresh and deleted at the end
# (the edited world is nobody's). KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports
# (7797 and 7798 by default); the language, the display and the waits: see tools/paseo_comun.sh
# (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_online_otro_mundo}
rm -rf "$KLB_GAME_DIR"
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7797 7798
export KLB_ONLINE_SERVIDOR=127.0.0.1:$KLB_PUERTO_SERVIDOR
export KLB_ONLINE_DIRECTORIO=127.0.0.1:$KLB_PUERTO_DIRECTORIO
export KLB_ONLINE_CUENTA=${KLB_ONLINE_CUENTA:-paseo$$}

salida_online=${1:-build/capturas_online_otro_mundo}
paseo_iniciar "$salida_online" 97

game=$(realpath -m "$KLB_GAME_DIR")
partida_local_ini "$game" _otro "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga de otro mundo"
cmake --build build/release -j 2 --target directorio >/dev/null
partida_local_arrancar "$game" _otro "$salida_online"
# The folder goes once nothing writes in it any more: the directory, the game and its display ended.
terminar_online() {
  partida_local_parar
  paseo_terminar || true
  wait "$directorio_pid" 2>/dev/null || true
  if [ -n "${juego_pid:-}" ]; then wait "$juego_pid" 2>/dev/null || true; fi
  rm -rf "$game" || true
}
trap terminar_online EXIT
paseo_esperar_servidor "$salida_online/servidor.txt" "$servidor_pid"
# Its first stop keeps the new game; the team editor's file changes the world under it.
partida_local_parar_servidor
guardada=$game/online/servidor_otro.partida
[ -s "$guardada" ] || { echo "the server kept no game at its stop: see $salida_online/servidor.txt" >&2; exit 1; }
antes=$(md5sum < "$guardada")
mkdir -p "$game/dbdat/editor"
echo "paseo" > "$game/dbdat/editor/paseo_otro_mundo.txt"
build/release/klb --server "$game/online/servidor_otro.ini" >"$salida_online/servidor_retenido.txt" 2>&1 &
servidor_pid=$!
paseo_esperar_servidor "$salida_online/servidor_retenido.txt" "$servidor_pid"
grep "otra base de datos del mundo" "$salida_online/servidor_retenido.txt" ||
  { echo "the server did not say that its kept game is of another world: see $salida_online/servidor_retenido.txt" >&2; exit 1; }

paseo_menu_inicio
clic 619 450                      # ONLINE GAME: logged in, refused by the server
esperar 8;  captura 02_partida_de_otro_mundo
echo "in front: $(ventana_delante)"
clic 578 401                      # the message's OK
esperar 4;  captura 03_menu_inicio
grep "no es admitido: la partida guardada" "$salida_online/servidor_retenido.txt" ||
  echo "the server's output does not name the refused join" >&2
[ "$antes" = "$(md5sum < "$guardada")" ] || { echo "the server wrote over the kept game it refused" >&2; exit 1; }

# The kept game moved away: a new game, which the player enters.
mv "$guardada" "$guardada.aparte"
for _ in $(seq 1 20); do
  grep -q "ya no esta: partida nueva" "$salida_online/servidor_retenido.txt" && break
  sleep 0.5
done
grep "ya no esta: partida nueva" "$salida_online/servidor_retenido.txt" ||
  { echo "the server did not see its kept game moved away" >&2; exit 1; }
clic 619 450                      # ONLINE GAME: joined, the server's options and clubs
esperar 8;  captura 04_partida_nueva
echo "in front: $(ventana_delante)"
[ "$antes" = "$(md5sum < "$guardada.aparte")" ] || { echo "the moved kept game changed" >&2; exit 1; }
echo "server output: $salida_online/servidor.txt, then $salida_online/servidor_retenido.txt"
