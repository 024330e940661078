#!/usr/bin/env bash
# Walks the online game's failures as a player meets them, by clicks from the start menu, with the
# stand-in directory and a game server on 127.0.0.1 (as tools/screenshot_login_online.sh starts
# them). Each failure's message is screenshot, then its button is pressed:
#   01 the start menu, 02 LOGIN; an account registered (03, 03b) and LOGIN back (04);
#   05 LOGIN with a wrong password, 06 its message, 07 LOGIN again;
#   08 REGISTRO with the account's name once more (08b filled in), 09 its message; the form's own
#      checks: 09b a repetition that differs, 09c a user name with a colon; 10 LOGIN again;
#   10b CHANGE PASSWORD, 10c its current password left empty, 10d given wrong (the message);
#   11 the right password: the game list, 12 the game's options, 13 the club choice, 14 the hub,
#      14b_N the waiting messages after its CONTINUE;
#   15 the hub while tools/ataque_servidor.py loads the server with hostile peers (the server's own
#      output names each peer it closes; the client plays on);
#   16 the game server killed: the lost-connection message, 17 its button: the start menu;
#   18 ONLINE GAME with the directory up and the game server down: LOGIN, 19 the game list, 20 the
#      game's options asked of a server that is gone (its message, 20b), 20c SEGUIR all the same,
#      20d its message (the game and its server named), 21 its button: the start menu;
#   22 ONLINE GAME with the directory down too: its message, 23 its button: the start menu.
# The game folder's saved games (save/) are compared before and after: nothing saved may be lost.
#
#     tools/screenshot_errores_online.sh [output folder]
#
# KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports (7787 and 7788 by default);
# the language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7787 7788
unset KLB_ONLINE_SERVIDOR
cuenta=${KLB_ONLINE_CUENTA:-fallos$$}
salida_err=${1:-build/capturas_errores_online}
mkdir -p "$salida_err"

# The build and the game folder, then the directory's address in the game's settings.
partida_local_juego
rm -f "$game/login.dat"
# What is saved before the walk, to be found the same after it.
guardado() { (cd "$game" && find save -type f -exec cksum {} + 2>/dev/null | sort) || true; }
guardado_antes=$(guardado)

partida_local_ini "$game" _errores "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga local" tls
printf 'tiempopreparacion=300\ntiempojuego=120\n' >> "$game/online/servidor_errores.ini"
cmake --build build/release -j 2 --target directorio >/dev/null
partida_local_arrancar "$game" _errores "$salida_err"
terminar_errores() {
  partida_local_parar
  paseo_terminar || true
}
trap terminar_errores EXIT
paseo_esperar_servidor "$salida_err/servidor.txt" "$servidor_pid"

# The message box in front: its screenshot NAME and its one button, at the box's lower right.
mensaje_y_boton() {
  esperar_ventana mensaje 20 || true
  captura "$1"
  echo "$1: in front $(ventana_delante)"
  clic 578 401
  esperar 2
}
# Empties a field of LOGIN or REGISTRO at (X, Y) and types TEXT in it.
campo_login() {
  clic "$1" "$2"
  DISPLAY=$pantalla_x xdotool key --repeat 70 --delay 5 End
  DISPLAY=$pantalla_x xdotool key --repeat 70 --delay 5 BackSpace
  DISPLAY=$pantalla_x xdotool type --delay 60 "$3"
}
# REGISTRO (open, its fields as an earlier opening left them) filled in afresh for ACCOUNT.
registro_de_nuevo() {
  campo_login 347 191 "Ramiro"
  campo_login 360 211 "Pardo Gil"
  campo_login 375 231 "3-11-1985"
  campo_login 515 231 "12345678Z"
  campo_login 400 251 "ramiro@ejemplo.es"
  campo_login 460 321 "$1"
  campo_login 490 351 "clave-del-paseo"
  campo_login 490 371 "clave-del-paseo"
}
# rafaga NAME SECONDS: the windows' own messages stand for a second or two over LOGIN and REGISTRO,
# the program busy meanwhile: screenshots every half second for SECONDS, the distinct ones kept as
# NAME_1, NAME_2 ...
rafaga() {
  local i n=0 previa=
  for i in $(seq 1 $(( $2 * 2 ))); do
    DISPLAY=$pantalla_x xwd -root -silent 2>/dev/null | convert xwd:- "png:$salida/rafaga.png" 2>/dev/null ||
      { sleep 0.5; continue; }
    local suma
    suma=$(identify -format '%#' "$salida/rafaga.png" 2>/dev/null || echo "$i")  # the pixels' signature
    if [ "$suma" != "$previa" ]; then
      n=$(( n + 1 ))
      mv "$salida/rafaga.png" "$salida/$1_$n.png"
      echo "screenshot: $salida/$1_$n.png"
      previa=$suma
    fi
    sleep 0.5
  done
  rm -f "$salida/rafaga.png"
}

paseo_iniciar "$salida_err" 77
trap terminar_errores EXIT
paseo_menu_inicio
paseo_opciones_sin_entrenador     # for the name and club choice
clic 509 519                      # ACCEPT
esperar 2
clic 619 450                      # ONLINE GAME: the selection screen runs LOGIN first
esperar 4;  captura 02_login
paseo_registro "$cuenta"
clic 527 427                      # REGISTRARSE: the account is created
esperar 4;  captura 04_login_de_nuevo

# A wrong password.
campo_login 388 248 "no-es-la-clave"
esperar 1;  captura 05_clave_mala
clic 519 426                      # OK
rafaga 06_clave_mala_mensaje 8
esperar 1;  captura 07_login_tras_clave_mala

# The account's name registered again.
clic 392 373                      # REGISTER
esperar 2;  captura 08_registro_otra_vez
registro_de_nuevo "$cuenta"
esperar 1;  captura 08b_registro_nombre_usado
clic 527 427                      # REGISTRARSE
rafaga 09_nombre_usado_mensaje 8
# The form's own checks, before anything is sent: a repetition that differs, a name with a colon.
campo_login 490 371 "otra-clave"
clic 527 427                      # REGISTRARSE
rafaga 09b_contrasenas_distintas 7
campo_login 490 371 "clave-del-paseo"
campo_login 460 321 "con:dos"
clic 527 427                      # REGISTRARSE
rafaga 09c_nombre_con_dos_puntos 7
esperar 1;  captura 10_tras_nombre_usado
clic 270 427                      # CANCEL: back to LOGIN
esperar 2

# CHANGE PASSWORD asks for the current password itself: left empty, then wrong.
campo_login 388 190 "$cuenta"
campo_login 388 248 "clave-del-paseo"
clic 387 307                      # CHANGE PASSWORD
esperar 2;  captura 10b_cambio_contrasena
campo_login 490 351 "clave-nueva"
campo_login 490 371 "clave-nueva"
clic 527 427                      # CHANGE PASSWORD: the current one is missing
rafaga 10c_cambio_sin_actual 7
campo_login 490 391 "no-es-la-clave"
clic 527 427                      # CHANGE PASSWORD: the directory refuses it
rafaga 10d_cambio_actual_mala 8
clic 270 427                      # CANCEL: back to LOGIN
esperar 2

# The right password: into the game.
campo_login 388 190 "$cuenta"
campo_login 388 248 "clave-del-paseo"
clic 519 426                      # OK: logged in, the directory's list asked for
esperar 6;  captura 11_seleccion
clic 132 178                      # the local game: its options from the game server
esperar 6;  captura 12_opciones
clic 748 548                      # SEGUIR: into the game
esperar 8;  captura 12b_eleccion
paseo_nombre_manager
esperar 1
clic 173 427                      # the first club's badge
esperar 2;  captura 13_club_elegido
clic 748 548                      # CONTINUE: the club is claimed on the server, the season starts
for n in $(seq 1 40); do
  en_el_hub && break
  esperar 3
  en_el_hub && break
  if [ "$(ventana_delante)" = mensaje ]; then
    clic 578 401                  # NO: past the champions named so far
    esperar 2
    continue
  fi
  clic 546 528                    # a draw's FINISH (nothing there on other screens)
  esperar 2
  clic 748 548                    # CONTINUE
done
en_el_hub || { captura 99_sin_hub; echo "the online hub did not come up (in front: $(ventana_delante))" >&2; exit 1; }
esperar 2;  captura 14_hub
# CONTINUE: the date answered; the waiting messages while the server plays it.
clic 748 549
rafaga 14b_espera 10
echo "in front after the hub's continue: $(ventana_delante)"

# Hostile peers against the server while the player is at the hub.
python3 tools/ataque_servidor.py "$KLB_PUERTO_SERVIDOR" "$KLB_PUERTO_DIRECTORIO" 8 >"$salida_err/ataque.txt" 2>&1 ||
  echo "tools/ataque_servidor.py failed: see $salida_err/ataque.txt" >&2
esperar 2;  captura 15_hub_tras_ataque
echo "in front after the attack: $(ventana_delante)"

# The game server goes away mid-game.
kill -KILL "$servidor_pid" 2>/dev/null || true
wait "$servidor_pid" 2>/dev/null || true
for _ in $(seq 1 90); do [ "$(ventana_delante)" = mensaje ] && break; sleep 1; done
mensaje_y_boton 16_conexion_perdida
esperar 3;  captura 17_tras_conexion_perdida
echo "in front after the lost connection: $(ventana_delante)"

# The directory answers, the game server does not.
clic 619 450                      # ONLINE GAME
esperar 4;  captura 18_login_sin_servidor
campo_login 388 190 "$cuenta"
campo_login 388 248 "clave-del-paseo"
clic 519 426                      # OK
esperar 6;  captura 19_seleccion_sin_servidor
clic 132 178                      # the game whose server is gone: its options asked, the join retried
rafaga 20_opciones_sin_servidor 4
esperar_ventana mensaje 90 || true
mensaje_y_boton 20b_opciones_sin_servidor_mensaje
clic 748 548                      # SEGUIR all the same: the game's start is tried, and given up
rafaga 20c_seguir_sin_servidor 3
for _ in $(seq 1 90); do
  case "$(ventana_delante)" in 20030 | mensaje) break ;; esac
  sleep 1
done
if [ "$(ventana_delante)" = mensaje ]; then mensaje_y_boton 20d_seguir_sin_servidor_mensaje; fi
esperar 2;  captura 21_tras_servidor_caido
echo "in front after the server that is gone: $(ventana_delante)"
if [ "$(ventana_delante)" != 20030 ]; then
  clic 680 566                    # the selection screen's way back to the start menu
  esperar 3;  captura 21b_vuelta_al_menu
  echo "in front after the selection screen's way back: $(ventana_delante)"
fi

# No directory either.
kill -TERM "$directorio_pid" 2>/dev/null || true
wait "$directorio_pid" 2>/dev/null || true
clic 619 450                      # ONLINE GAME
esperar 4
mensaje_y_boton 22_sin_directorio
esperar 2;  captura 23_tras_sin_directorio
echo "in front after no directory: $(ventana_delante)"

if [ "$(guardado)" = "$guardado_antes" ]; then
  echo "save/: the same files as before the walk"
else
  echo "save/ changed during the walk" >&2
  diff <(echo "$guardado_antes") <(guardado) >&2 || true
fi
echo "directory output: $salida_err/directorio.txt, server output: $salida_err/servidor.txt"
