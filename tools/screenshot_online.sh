#!/usr/bin/env bash
# Walks an online game under a virtual X display: a local directory and game server (as
# tools/servidor_local.sh starts them) on the sample world, a second user with no window
# (tools/clienteonline) who claims the first club of the first league, then the game with the
# development switch KLB_ONLINE_SERVIDOR (the start menu's online button logs the account in and
# starts the game on that server while the game-server selection window is not part of the program).
# Screenshots: the start menu (01), the general options with coach mode off (01b), the name and club
# choice of the online game listing the server's clubs with the other user's club marked taken (02;
# 02a the other user's name tried first: the server's refusal, which says the name is in use, and
# 02a_b past its OK), 02b with the name typed, 03 with the second club chosen), the draws the server sent before the
# club's first date, each drawn at once by its FINISH and closed by its CONTINUE (04_sorteo_N and
# 04_sorteo_N_completo), the hub that date opens (04) with its chat strip unfolded (04a: the users'
# rows, each with its next match in the player's language), what
# follows its CONTINUE (04b, 04c: the day's match at half time; 04d its end, after the half-time
# screen's CONTINUE; 04e what follows the end screen's CONTINUE), the lost-connection message after the server is stopped (05), the start menu the
# game goes back to (06), and the game entered again once the server is started again on its
# settings, going on with the game it kept at its stop: the player's club back (07, 07b after a
# CONTINUE).
#
#     tools/screenshot_online.sh [output folder]
#
# KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports (7795 and 7796 by default);
# the language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7795 7796
export KLB_ONLINE_SERVIDOR=127.0.0.1:$KLB_PUERTO_SERVIDOR
export KLB_ONLINE_DIRECTORIO=127.0.0.1:$KLB_PUERTO_DIRECTORIO
export KLB_ONLINE_CUENTA=${KLB_ONLINE_CUENTA:-paseo$$}

salida_online=${1:-build/capturas_online}
paseo_iniciar "$salida_online" 95

# The directory and the game server (as tools/servidor_local.sh starts them), on the game folder the
# walk plays from, each stopped by its own process id at the end.
game=$(realpath -m "${KLB_GAME_DIR:-game}")
partida_local_ini "$game" _paseo "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga del paseo"
printf 'tiempopreparacion=300\ntiempojuego=120\n' >> "$game/online/servidor_paseo.ini"
cmake --build build/release -j 2 --target directorio clienteonline >/dev/null
partida_local_arrancar "$game" _paseo "$salida_online"
cliente_pid=
# Every step guarded: under errexit a failed kill (a process already gone) would end the trap early.
terminar_online() {
  partida_local_parar
  if [ -n "$cliente_pid" ]; then kill -TERM "$cliente_pid" 2>/dev/null || true; fi
  paseo_terminar || true
}
trap terminar_online EXIT
paseo_esperar_servidor "$salida_online/servidor.txt" "$servidor_pid"
# The other user claims the first club of the first league and stays linked.
build/release/tools/clienteonline/clienteonline "$KLB_ONLINE_DIRECTORIO" "$KLB_ONLINE_SERVIDOR" "rival$$" Rival 0 \
  >"$salida_online/cliente2.txt" 2>&1 &
cliente_pid=$!
for _ in $(seq 1 60); do
  grep -q "elegido" "$salida_online/cliente2.txt" 2>/dev/null && break
  kill -0 "$cliente_pid" 2>/dev/null || { echo "the second client ended: see $salida_online/cliente2.txt" >&2; exit 1; }
  sleep 1
done

paseo_menu_inicio
paseo_opciones_sin_entrenador     # for the name and club choice
esperar 1;  captura 01b_opciones_generales
clic 509 519                      # ACCEPT
esperar 2
clic 619 450                      # ONLINE GAME: logged in, joined, the server's options and clubs
esperar 8;  captura 02_eleccion_online
# The other user's name first: the server refuses the club, and its message says why and waits
# for its button (02a); past it (02a_b) the name is typed again.
paseo_teclear Rival
DISPLAY=$pantalla_x xdotool key Return
esperar 1
clic 197 427                      # the second club's badge, under a name in use
esperar_ventana mensaje 15 || true
captura 02a_nombre_usado
echo "in front after a name in use: $(ventana_delante)"
clic 578 401                      # its OK
esperar 2;  captura 02a_b_tras_nombre_usado
echo "in front after its OK: $(ventana_delante)"
DISPLAY=$pantalla_x xdotool key --repeat 20 --delay 5 BackSpace
paseo_nombre_manager
esperar 1;  captura 02b_nombre
clic 197 427                      # the second club's badge (the first is the other user's)
esperar 2;  captura 03_club_elegido
clic 748 548                      # CONTINUE: the club is claimed on the server, the season starts
# The server plays its days up to the club's first match day, whose date opens the hub. The draws
# it sent before that date come first, each on the draw screen: its FINISH draws the remaining
# pairings at once, its CONTINUE closes it.
sorteos=$(paseo_sorteos_enviados "$salida_online/servidor.txt")
esperar 6
for k in $(seq 1 "$sorteos"); do
  captura "04_sorteo_$k"
  clic 546 528                    # the draw screen's FINISH: every pairing drawn at once
  esperar 2;  captura "04_sorteo_${k}_completo"
  clic 748 548                    # its CONTINUE: the draw screen closes
  esperar 3
done
captura 04_hub_online
clic 200 570                      # the chat strip unfolded: each user's row with its next match
esperar 2;  captura 04a_chat_desplegado
clic 200 540                      # the strip outside its field: folded again
esperar 2
clic 748 548                      # CONTINUE: the date is answered, the server plays the day
for _ in $(seq 1 30); do
  grep -q "CVTDADateReady RECIBIDO" "$salida_online/servidor.txt" 2>/dev/null && break
  sleep 1
done
esperar 8;  captura 04b_tras_continuar
esperar 8;  captura 04c_partido
clic 748 548                      # the half-time screen's CONTINUE: the first part is answered
# The server plays the second half and sends the second part: the end-of-match screen.
for _ in $(seq 1 30); do
  grep -q "PARTE 2 DEL PARTIDO" "$salida_online/servidor.txt" 2>/dev/null && break
  sleep 1
done
esperar 4;  captura 04d_final_partido
clic 748 548                      # its CONTINUE: the second part is answered, the day goes on
for _ in $(seq 1 30); do
  [ "$(grep -c "CVTDAJugarPartePartido RECIBIDO" "$salida_online/servidor.txt" 2>/dev/null)" -ge 2 ] && break
  sleep 1
done
esperar 6;  captura 04e_tras_el_partido
inicio=$(date +%s%N)
partida_local_parar_servidor
echo "the game server stopped $(( ($(date +%s%N) - inicio) / 1000000 )) ms after SIGTERM"
esperar 4;  captura 05_conexion_perdida
clic 578 401                      # the message's OK
esperar 4;  captura 06_menu_inicio
# The server started again: it goes on with the game it kept at its stop, and ONLINE GAME takes the
# player's club back where she left it.
build/release/klb --server "$game/online/servidor_paseo.ini" >"$salida_online/servidor_reiniciado.txt" 2>&1 &
servidor_pid=$!
paseo_esperar_servidor "$salida_online/servidor_reiniciado.txt" "$servidor_pid"
grep "partida reanudada" "$salida_online/servidor_reiniciado.txt" ||
  { echo "the restarted server began a new game: see $salida_online/servidor_reiniciado.txt" >&2; exit 1; }
clic 619 450                      # ONLINE GAME: logged in, joined, the club taken back
esperar 10; captura 07_vuelta_tras_reinicio
clic 748 548                      # CONTINUE
esperar 8;  captura 07b_tras_continuar
echo "server output: $salida_online/servidor.txt, after its restart $salida_online/servidor_reiniciado.txt"
