#!/usr/bin/env bash
# Walks the road into an online game as a new user, under a virtual X display: the stand-in
# directory and a game server on 127.0.0.1 (as tools/servidor_local.sh starts them), the game's
# manager.ini naming that directory (IPSERVER 127.0.0.1, NPORTSERVER its port). From the start menu
# (01) the online button opens the LOGIN window (02), whose REGISTRARSE opens REGISTRO (03 empty,
# 03b filled in); its REGISTRARSE registers the account and LOGIN comes back with the account and
# password filled in (04); CHANGE PASSWORD opens the same window headed for the change (04b), the new
# password twice and the current one typed (04c) and accepted, LOGIN back with the new one (04d);
# OK logs in and the game selection screen lists the local game (05);
# choosing it fetches its options from the game server (06); SEGUIR enters the game: the name and
# club choice (07, 07b), and the hub of the club's first date (08) with the chat strip unfolded (09)
# and a line sent (10), a line longer than the strip sent (10b, broken into lines) and the strip
# folded again (10c, the newest line cut short), then the chat button's local news page (11).
#
#     tools/screenshot_login_online.sh [output folder]
#
# KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports (7797 and 7798 by default);
# the language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7797 7798
# The selection screen, not the development road.
unset KLB_ONLINE_SERVIDOR
cuenta=${KLB_ONLINE_CUENTA:-nuevo$$}
salida_login=${1:-build/capturas_login_online}
mkdir -p "$salida_login"

# The build and the game folder, then the directory's address in the game's settings.
partida_local_juego
# A user who has never logged in from this folder.
rm -f "$game/login.dat"

partida_local_ini "$game" _login "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga local" tls
printf 'tiempopreparacion=300\ntiempojuego=120\n' >> "$game/online/servidor_login.ini"
cmake --build build/release -j 2 --target directorio >/dev/null
partida_local_arrancar "$game" _login "$salida_login"
terminar_login() {
  partida_local_parar
  paseo_terminar || true
}
trap terminar_login EXIT
paseo_esperar_servidor "$salida_login/servidor.txt" "$servidor_pid"

paseo_iniciar "$salida_login" 96
trap terminar_login EXIT
paseo_menu_inicio
paseo_opciones_sin_entrenador     # for the name and club choice
clic 509 519                      # ACCEPT
esperar 2
clic 619 450                      # ONLINE GAME: the selection screen runs LOGIN first
esperar 4;  captura 02_login
paseo_registro "$cuenta"
clic 527 427                      # REGISTRARSE: the account is created
esperar 4;  captura 04_login_de_nuevo
clic 387 307                      # CHANGE PASSWORD: the REGISTRO window, headed for the change
esperar 2;  captura 04b_cambiar_contrasena
paseo_escribir 490 351 "clave-nueva-paseo"
paseo_escribir 490 371 "clave-nueva-paseo"
paseo_escribir 490 391 "clave-del-paseo"   # the current password
esperar 1;  captura 04c_cambio_relleno
clic 512 427                      # CHANGE PASSWORD: changed; LOGIN back with the new password
esperar 4;  captura 04d_login_tras_cambio
clic 315 280                      # "Recordar contraseña"
clic 519 426                      # OK: logged in, the directory's list asked for
esperar 6;  captura 05_seleccion
clic 132 178                      # the local game: its options from the game server
esperar 6;  captura 06_opciones
clic 748 548                      # SEGUIR: into the game
esperar 8;  captura 07_eleccion_online
paseo_nombre_manager
esperar 1
clic 173 427                      # the first club's badge
esperar 2;  captura 07b_club_elegido
clic 748 548                      # CONTINUE: the club is claimed on the server, the season starts
sorteos=$(paseo_sorteos_enviados "$salida_login/servidor.txt")
esperar 6
for _ in $(seq 1 "$sorteos"); do
  clic 546 528                    # the draw screen's FINISH
  esperar 2
  clic 748 548                    # its CONTINUE
  esperar 3
done
captura 08_hub
clic 200 570                      # the chat strip: unfolded, its field focused
esperar 2;  captura 09_chat_desplegado
DISPLAY=$pantalla_x xdotool type --delay 60 "Hola a todos"
DISPLAY=$pantalla_x xdotool key Return
esperar 3;  captura 10_linea_enviada
DISPLAY=$pantalla_x xdotool type --delay 20 \
  "Esta linea es mas larga que la tira: cuenta el partido de ayer, sus goles y lo que dijo el entrenador"
DISPLAY=$pantalla_x xdotool key Return
esperar 3;  captura 10b_linea_larga
clic 200 540                      # the strip outside its field: folded again
esperar 2;  captura 10c_chat_plegado
clic 466 571                      # the chat button beside the strip: the game's local news page
esperar 3;  captura 11_pagina_web
echo "directory output: $salida_login/directorio.txt, server output: $salida_login/servidor.txt"
