#!/usr/bin/env bash
# The online road exactly as the README gives it, as a new user, by clicks: one command,
# tools/servidor_local.sh, starts the directory where a new game folder looks for it (127.0.0.1:3600,
# manager.ini as ./run writes it) and the game server "Liga local"; then ./run, the start menu (01),
# ONLINE GAME: LOGIN (02), REGISTER (03, 03b filled in), LOGIN again (04), OK: the game list (05),
# LOG OUT's tooltip (05a) and the start menu it leads back to (05b), ONLINE GAME's LOGIN again (05c)
# and its game list (05d),
# "Liga local" (06), REFRESH (06a: the choice dropped) and "Liga local" again (06b), CONTINUE: the name and club choice (07, 07b; 07c the coach's contract where the game's server plays the coach mode), the draws the server sent (08_N),
# the hub of the club's first date (09); the game left by the hub's menu button (09a, the start menu
# 09b) and entered again by ONLINE GAME: LOGIN (09c), the list (09d), the game (09e), CONTINUE: the
# club taken back, what the server sends first (09f_N) and its hub (09g). Coach mode stays as a new folder has it (on) unless
# KLB_MODO_ENTRENADOR=0. At the end the game is quit by its own button and the local server is
# stopped as the README says (Ctrl-C; here SIGTERM, which it takes the same way): the time it took
# is printed.
#
#     tools/paseo_online.sh [output folder]
#
# Run as root, the walk runs in a network namespace of its own (unshare -n), so that the README's
# ports meet no other server of this machine. The game folder is made afresh: KLB_GAME_DIR names it
# (build/juego_online_readme by default; it is emptied first). The language, the display and the
# waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${KLB_PASEO_RED_PROPIA:-}" ] && [ "$(id -u)" = 0 ] && unshare -n true 2>/dev/null; then
  exec env KLB_PASEO_RED_PROPIA=1 unshare -n bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_online_readme}
rm -rf "$KLB_GAME_DIR"
salida_online=${1:-build/capturas_online_readme}
mkdir -p "$salida_online"
source tools/paseo_comun.sh

# The build and the game folder as the first ./run makes them (manager.ini with its defaults).
source tools/packages.sh
klb_ensure_packages
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
# A game that opened no window writes no settings: a fresh folder has none yet, and the game then
# looks for the directory at its defaults.
if [ -f "$KLB_GAME_DIR/manager.ini" ]; then
  grep -a "IPSERVER\|NPORTSERVER" "$KLB_GAME_DIR/manager.ini" | tr -d '\r' | sed 's/^/manager.ini: /'
else
  echo "manager.ini: none yet (the directory looked for at the defaults, 127.0.0.1 and 3600)"
fi

# The README's one command, in a terminal of its own.
tools/servidor_local.sh >"$salida_online/servidor_local.txt" 2>&1 &
local_pid=$!
parar_local() {
  [ -n "${local_pid:-}" ] && kill -TERM "$local_pid" 2>/dev/null && wait "$local_pid" 2>/dev/null
  local_pid=
  paseo_terminar || true
}
trap parar_local EXIT
for _ in $(seq 1 300); do
  grep -q "^Started the directory" "$salida_online/servidor_local.txt" && break
  kill -0 "$local_pid" 2>/dev/null || { echo "tools/servidor_local.sh ended: see $salida_online/servidor_local.txt" >&2; exit 1; }
  sleep 1
done
grep "^Started the directory" "$salida_online/servidor_local.txt" ||
  { echo "tools/servidor_local.sh did not start: see $salida_online/servidor_local.txt" >&2; exit 1; }

paseo_iniciar "$salida_online" 93
trap parar_local EXIT
esperar_ventana 20030 60
paseo_menu_inicio
if [ "${KLB_MODO_ENTRENADOR:-1}" = 0 ]; then
  clic 584 551                    # GENERAL OPTIONS
  esperar 2
  paseo_entrenador_apagado
  clic 509 519                    # ACCEPT
  esperar 2
fi
clic 619 450                      # ONLINE GAME: LOGIN first
esperar 4;  captura 02_login
paseo_registro "nuevo$$"
clic 527 427                      # REGISTER: the account is made, LOGIN comes back filled in
esperar 4;  captura 04_login_de_nuevo
clic 519 426                      # OK: logged in, the directory's list of games
esperar 6;  captura 05_seleccion
# LOG OUT: its tooltip, then the click: the directory's login ends and the start menu comes back,
# from where ONLINE GAME logs in again (the name remembered, the password typed).
DISPLAY=$pantalla_x xdotool mousemove 365 560
esperar 2;  captura 05a_cerrar_sesion_ayuda
clic 365 560                      # LOG OUT
esperar 3;  captura 05b_menu_tras_cerrar_sesion
echo "in front after LOG OUT: $(ventana_delante)"
grep -a "termina (cerro su enlace)" "$salida_online/servidor_local.txt" | tail -1 | sed 's/^/directory: /' ||
  echo "the directory did not say that the login ended" >&2
clic 619 450                      # ONLINE GAME again: LOGIN
esperar 4;  captura 05c_login_otra_vez
paseo_escribir 388 248 "clave-del-paseo"
clic 519 426                      # OK: logged in again, the list once more
esperar 6;  captura 05d_seleccion_otra_vez
clic 132 178                      # "Liga local": its options from the game server
esperar 6;  captura 06_opciones
# REFRESH asks the directory for its list again: the choice goes with its options and CONTINUE, and
# the game is chosen anew.
clic 525 560                      # REFRESH
esperar 4;  captura 06a_tras_refrescar
clic 132 178                      # "Liga local" again
esperar 6;  captura 06b_opciones_otra_vez
clic 748 548                      # CONTINUE: into the game
esperar 8;  captura 07_eleccion_online
echo "in front after CONTINUE: $(ventana_delante)"
if [ "$(ventana_delante)" = 971 ]; then
  # Coach mode: the job offers of the server's clubs, as in a career game.
  clic 120 139                    # the first manager row takes the name
  esperar 1
  paseo_nombre_manager
  esperar 1;  captura 07b_nombre
  clic 210 310                    # the first offer
  esperar 3
  # The coach's contract comes only when the game's server plays the coach mode (its options say
  # so); otherwise the offer is taken at once and what the server sends first is in front.
  if [ "$(ventana_delante)" = 971 ] || [ "$(ventana_delante)" = ventana ]; then
    captura 07c_contrato
    clic 547 420                  # ACCEPT: the club is claimed on the server, the season starts
  else
    echo "the offer taken at once (no coach contract in this game): $(ventana_delante) in front"
  fi
else
  paseo_nombre_manager
  esperar 1
  clic 173 427                    # the first club's badge
  esperar 2;  captura 07b_club_elegido
  clic 748 548                    # CONTINUE: the club is claimed on the server, the season starts
fi
# Whatever the server sends before the hub (draws, the message that names the champions decided so
# far) is closed by clicks, each screenshot as PREFIX_NN, until the hub is in front.
hasta_el_hub() {
  local n
  for n in $(seq 1 40); do
    en_el_hub && break
    esperar 3
    en_el_hub && break
    captura "$(printf '%s_%02d' "$1" "$n")"
    echo "before the hub: $(ventana_delante)"
    if [ "$(ventana_delante)" = mensaje ]; then
      # The champions the server sent in a row, named in one message: NO goes past them all.
      clic 578 401                # NO
      esperar 2
      continue
    fi
    clic 546 528                  # a draw's FINISH (nothing there on other screens)
    esperar 2
    clic 748 548                  # CONTINUE
  done
  en_el_hub || { captura 99_sin_hub; echo "the online hub did not come up (in front: $(ventana_delante))" >&2; exit 1; }
}
hasta_el_hub 08_antes_del_hub
esperar 2;  captura 09_hub_online
echo "the online hub is in front"
# The player leaves by the hub's menu button and comes back as she would the next day: ONLINE
# GAME, LOGIN (the name remembered, the password typed), the list, the same game, CONTINUE: the
# club is taken back, no name or club to choose, and its hub is the one she left.
clic 676 563                      # the hub's menu button
esperar 2;  captura 09a_menu_del_hub
echo "in front after the hub's menu button: $(ventana_delante)"
if [ "$(ventana_delante)" = mensaje ]; then
  clic 463 401                    # YES
  esperar 3
fi
esperar_ventana 20030 30 || true
captura 09b_menu_tras_dejar_la_partida
echo "in front after leaving the game: $(ventana_delante)"
clic 619 450                      # ONLINE GAME: LOGIN
esperar 4;  captura 09c_login_vuelta
paseo_escribir 388 248 "clave-del-paseo"
clic 519 426                      # OK
esperar 6;  captura 09d_seleccion_vuelta
clic 132 178                      # "Liga local"
esperar 6;  captura 09e_opciones_vuelta
clic 748 548                      # CONTINUE: the club taken back
esperar 8
echo "in front after CONTINUE on coming back: $(ventana_delante)"
hasta_el_hub 09f_antes_del_hub_vuelta
esperar 2;  captura 09g_hub_vuelta
echo "the online hub is in front again"
clic 695 540                      # the hub's quit button
esperar 2;  captura 10_salir
clic 463 401                      # YES
for _ in $(seq 1 30); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 1; done
kill -0 "$juego_pid" 2>/dev/null && echo "the game did not end on its quit button" >&2
# Ctrl-C in the server's terminal: how long until both programs have ended. The script stops on
# SIGTERM as on SIGINT; SIGTERM is sent, since a command a script starts in the background may have
# SIGINT ignored (as when the walk itself was started in the background).
inicio=$(date +%s%N)
kill -TERM "$local_pid"
wait "$local_pid" 2>/dev/null || true
local_pid=
echo "tools/servidor_local.sh stopped $(( ($(date +%s%N) - inicio) / 1000000 )) ms after Ctrl-C"
tail -3 "$salida_online/servidor_local.txt"
