#!/usr/bin/env bash
# Walks a full online game as a player meets it, by clicks from the start menu: the stand-in
# directory and a game server on 127.0.0.1 over TLS (as tools/screenshot_errores_online.sh starts
# them), every one of the game's 64 player places held by tools/llenar_partida.py (64 accounts, each
# from an address of its own, 127.0.1.1 to 127.0.1.64), then the game on 127.0.0.1:
#   01 the start menu, 02 LOGIN, 03 REGISTRO (03b filled in), 02_login_de_nuevo LOGIN back,
#   02_seleccion OK: the game list, 02_opciones the full game's options, 07 CONTINUE: the refusal,
#   which names the game and its server, 08 its OK: the start menu;
#   then the places given up (the filler stopped) and the same road again: 09_login, 09_seleccion,
#   09_opciones, 12 CONTINUE: the name and club choice, in at last.
# The walk fails when the refusal's message does not come, or when the game does not let the player
# in once the places are free.
#
#     tools/screenshot_partida_llena.sh [output folder]
#
# KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports (7791 and 7792 by default);
# the language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA=1 for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7791 7792
unset KLB_ONLINE_SERVIDOR
cuenta=${KLB_ONLINE_CUENTA:-llena$$}
salida_llena=${1:-build/capturas_partida_llena}
mkdir -p "$salida_llena"

partida_local_juego
rm -f "$game/login.dat"
partida_local_ini "$game" _llena "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga llena" tls
printf 'tiempopreparacion=300\ntiempojuego=120\n' >> "$game/online/servidor_llena.ini"
cmake --build build/release -j 2 --target directorio >/dev/null
partida_local_arrancar "$game" _llena "$salida_llena"
relleno_pid=
terminar_llena() {
  if [ -n "$relleno_pid" ]; then kill -TERM "$relleno_pid" 2>/dev/null || true; fi
  partida_local_parar
  paseo_terminar || true
}
trap terminar_llena EXIT
paseo_esperar_servidor "$salida_llena/servidor.txt" "$servidor_pid"

# The 64 places taken, each account from an address of its own, before the player comes.
python3 tools/llenar_partida.py "$KLB_PUERTO_SERVIDOR" "$KLB_PUERTO_DIRECTORIO" >"$salida_llena/relleno.txt" 2>&1 &
relleno_pid=$!
for _ in $(seq 1 300); do
  grep -q "^full:" "$salida_llena/relleno.txt" 2>/dev/null && break
  kill -0 "$relleno_pid" 2>/dev/null || { echo "the filler ended: see $salida_llena/relleno.txt" >&2; exit 1; }
  sleep 1
done
grep "^full:" "$salida_llena/relleno.txt" || { echo "the game was not filled: see $salida_llena/relleno.txt" >&2; exit 1; }

paseo_iniciar "$salida_llena" 91
trap terminar_llena EXIT
esperar_ventana 20030 60
paseo_menu_inicio

# LOGIN, the game list and the game's options (on coming back, the account made before: its
# password typed).
hasta_las_opciones() {
  clic 619 450                    # ONLINE GAME: LOGIN
  esperar 4;  captura "$1_login"
  if [ "$2" = nueva ]; then
    paseo_registro "$cuenta"        # its own screenshots, 03_registro and 03b_registro_relleno
    clic 527 427                  # REGISTER: the account is made, LOGIN comes back filled in
    esperar 4;  captura "$1_login_de_nuevo"
  else
    paseo_escribir 388 248 "clave-del-paseo"
  fi
  clic 519 426                    # OK: logged in, the directory's list of games
  esperar 6;  captura "$1_seleccion"
  clic 132 178                    # "Liga llena": its options from the game server
  esperar 6;  captura "$1_opciones"
}
hasta_las_opciones 02 nueva
clic 748 548                      # CONTINUE: the server refuses the player, the game being full
esperar_ventana mensaje 30 || true
captura 07_partida_llena
echo "in front after CONTINUE on the full game: $(ventana_delante)"
[ "$(ventana_delante)" = mensaje ] || { echo "no refusal's message for the full game" >&2; exit 1; }
grep "no es admitido\|LLENA" "$salida_llena/servidor.txt" | tail -2 || true
clic 578 401                      # its OK
esperar_ventana 20030 30 || true
captura 08_menu_tras_la_negativa
echo "in front after its OK: $(ventana_delante)"

# The places given up: the same road lets the player in.
kill -TERM "$relleno_pid" 2>/dev/null || true
wait "$relleno_pid" 2>/dev/null || true
relleno_pid=
esperar 5
hasta_las_opciones 09 vieja
clic 748 548                      # CONTINUE: into the game
esperar 8;  captura 12_dentro
echo "in front after CONTINUE once the places are free: $(ventana_delante)"
case "$(ventana_delante)" in
  mensaje | 20030) echo "the player was not let in once the places were free" >&2; exit 1 ;;
esac
