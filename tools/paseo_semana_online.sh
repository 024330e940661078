#!/usr/bin/env bash
# Walks an online game over more than one match date, as a player would, by clicks from the start
# menu: the stand-in directory and a game server on 127.0.0.1 over TLS, then the game's own road
# (coach mode off): ONLINE GAME, REGISTER, LOGIN, the game list, "Liga de la semana", the name and
# club choice and the hub of the club's first date (01 to 05). A week is played: KLB_FECHAS dates (2
# by default), each from the hub's CONTINUE (aNN_hub) through every screen that comes before the next
# date's hub (aNN_MM_ID: the day's match at half time and at its end, draws, messages; a message's
# button or a screen's CONTINUE pressed), the server's record saying it sent the next date. The
# line-up is changed (06_alineacion, 06b_alineacion_cambiada: a starter and a substitute swapped)
# and the player leaves by the hub's menu button (06a, its question answered YES; 07 the start menu), the
# server is stopped (it keeps the game in its file) and started again on its settings, which must go
# on with the kept game; ONLINE GAME again with the server's process stopped, the join's wait and its
# CANCEL (07d_espera_servidor_mudo, 07e_cancelado: the start menu at once); ONLINE GAME again: LOGIN with the password typed, the list, the game, the
# club taken back and its hub (08; compared with the hub she left, 06_hub_al_salir: the server played
# the date she left open for her club, so the hub is a date on), the coaches' tab on its notices
# (08a_entrenadores_vuelta: the server's notice that it played the date she left open without her,
# with that date, and where its notice of its automatic line-up belongs; with
# KLB_NO_VALIDA=1 she plays on after the week, eight dates at most, until the server has fielded its
# own, and its notice is looked at on the next hub, 06c_entrenadores_aviso), the line-up as she left it
# (08b_alineacion_vuelta, compared with 06b); and the next week (bNN_*). At the end the game is quit by its own button.
# Before the line-up's change the day loop's CANCEL is tried with the server stopped (dNN_*, see
# cancelar_en_el_bucle), and with KLB_TEMPORADA=1 the dates go on to the next season (tNNN_*, see
# hasta_fin_de_temporada). The server sends its champions and each month's awards.
#
#     tools/paseo_semana_online.sh [output folder]
#
# KLB_PUERTO_SERVIDOR and KLB_PUERTO_DIRECTORIO choose the local ports (7793 and 7794 by default);
# the language, the display and the waits: see tools/paseo_comun.sh (English by default;
# KLB_IDIOMA_TECLA=1 for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
source tools/partida_local.sh
partida_local_puertos 7793 7794
unset KLB_ONLINE_SERVIDOR
cuenta=${KLB_ONLINE_CUENTA:-semana$$}
fechas=${KLB_FECHAS:-2}
salida_semana=${1:-build/capturas_semana_online}
mkdir -p "$salida_semana"

partida_local_juego
rm -f "$game/login.dat"
partida_local_ini "$game" _semana "$KLB_PUERTO_DIRECTORIO" "$KLB_PUERTO_SERVIDOR" "Liga de la semana" tls
printf 'tiempopreparacion=600\ntiempojuego=300\ncampeones=1\npremios=1\n' >> "$game/online/servidor_semana.ini"
cmake --build build/release -j 2 --target directorio >/dev/null
partida_local_arrancar "$game" _semana "$salida_semana"
registro_servidor=$salida_semana/servidor.txt
terminar_semana() {
  partida_local_parar
  paseo_terminar || true
}
trap terminar_semana EXIT
paseo_esperar_servidor "$registro_servidor" "$servidor_pid"

paseo_iniciar "$salida_semana" 89
trap terminar_semana EXIT
esperar_ventana 20030 60
paseo_menu_inicio
paseo_opciones_sin_entrenador     # for the name and club choice
clic 509 519                      # ACCEPT
esperar 2

# The dates the server has sent the player's club (its record's lines; she is its only user).
fechas_enviadas() { grep -c "LISTA PARA" "$registro_servidor" 2>/dev/null || true; }

# Whatever comes before the hub (draws, messages, the match's screens), each screenshot as
# PREFIX_NN_ID and closed (a message by its button: YES where it asks, the automatic line-up when a
# man of the eleven cannot play, or the champions named in a row each on its screen; a line-up screen
# by REALIGN and the hub button; a draw by its FINISH, then CONTINUE; any other screen by its
# CONTINUE), until the hub is in front
# and the server has sent at least FECHAS dates (three minutes at most).
hasta_el_hub_online() {
  local n=0 delante _
  for _ in $(seq 1 90); do
    delante=$(ventana_delante)
    if [ "$(fechas_enviadas)" -ge "$2" ] && { [ "$delante" = 911 ] || [ "$delante" = 900 ]; }; then
      esperar 2
      return 0
    fi
    case "$delante" in
      911|900|"") sleep 2; continue ;;   # the hub while the server plays the day
    esac
    esperar 3
    [ "$(ventana_delante)" = "$delante" ] || continue
    n=$(( n + 1 ))
    captura "$(printf '%s_%02d_%s' "$1" "$n" "$delante")"
    case "$delante" in
      mensaje)
        if [ "$(pixel 424 396)" = 2D4978 ]; then
          clic 462 401                     # YES: the automatic line-up ("The line-up is not valid."),
        else                               # or every champion's screen in turn
          clic 578 401                     # OK
        fi ;;
      923) clic 529 193; esperar 1; clic 768 238 ;;   # the line-up: REALIGN, back to the hub
      936) clic 546 528; esperar 2; clic 748 548 ;;   # a draw: FINISH, then CONTINUE
      *) clic 748 548 ;;                   # CONTINUE
    esac
    esperar 2
  done
  captura 99_sin_hub
  echo "the online hub did not come up (in front: $(ventana_delante); dates sent $(fechas_enviadas) of $2)" >&2
  exit 1
}

# jugar_semana PREFIX: KLB_FECHAS dates from the hub's CONTINUE, each to the next date's hub.
jugar_semana() {
  local k antes
  for k in $(seq 1 "$fechas"); do
    antes=$(fechas_enviadas)
    captura "$(printf '%s%02d_hub' "$1" "$k")"
    echo "$1 date $k: the server has sent $antes dates"
    clic 748 548                    # the hub's CONTINUE: the date is answered, the server plays the day
    esperar 3
    hasta_el_hub_online "$(printf '%s%02d' "$1" "$k")" $(( antes + 1 ))
  done
}

clic 619 450                      # ONLINE GAME: LOGIN first
esperar 4;  captura 01_login
paseo_registro "$cuenta"
clic 527 427                      # REGISTER: the account is made, LOGIN comes back filled in
esperar 4;  captura 02_login_de_nuevo
clic 519 426                      # OK: logged in, the directory's list of games
esperar 6;  captura 03_seleccion
clic 132 178                      # "Liga de la semana": its options from the game server
esperar 6;  captura 03b_opciones
clic 748 548                      # CONTINUE: into the game
esperar 8;  captura 04_eleccion_online
echo "in front after CONTINUE: $(ventana_delante)"
paseo_nombre_manager
esperar 1
clic 173 427                      # the first club's badge
esperar 2;  captura 04b_club_elegido
clic 748 548                      # CONTINUE: the club is claimed on the server, the season starts
esperar 6
hasta_el_hub_online 05_antes_del_hub 1
captura 05_hub_online

# hasta_aviso_del_servidor: with KLB_NO_VALIDA=1, dates are played on (eight at most) until the
# server's record says it fielded its automatic line-up for her club (a starter injured, suspended or
# ill by the match), and at the next hub the coaches' tab is slid open on its notices
# (06c_entrenadores_aviso), where the server's notice says so with the match's date.
hasta_aviso_del_servidor() {
  local k antes
  for k in $(seq 1 8); do
    antes=$(fechas_enviadas)
    clic 748 548                    # the hub's CONTINUE
    esperar 3
    hasta_el_hub_online "$(printf 'c%02d' "$k")" $(( antes + 1 ))
    if grep -q "NO VALIDA: JUEGA LA AUTOMATICA" "$registro_servidor"; then
      grep "NO VALIDA: JUEGA LA AUTOMATICA" "$registro_servidor"
      clic 65 110                   # the coaches' tab
      esperar 3;  captura 06c_entrenadores_aviso
      clic 65 110                   # the same tab again: it slides shut
      esperar 2
      return 0
    fi
  done
  # The hub lets through only a line-up the server takes as it stands then: the server fields its
  # own only where the day's steps made hers not valid after her answer (an illness the match's
  # preparation draws), which eight dates may well not bring.
  echo "the server took her line-up on each of eight dates: no notice of its own to picture"
  return 0
}

# cancelar_en_el_bucle: a date from the hub's CONTINUE to its half time (942), where the server's
# process is stopped (SIGSTOP); the half time's CONTINUE answers the part, and the day loop waits
# on the wait's box with nothing queued (d01_espera_bucle: its text and CANCEL; the server plays a
# part as fast as it gets the answer, so it must not answer). CANCEL asks the hub's question on
# leaving the online game (d02_pregunta_cancelar), NO keeps her in it (d03_tras_no: the wait
# again), the server goes on and the next date's hub comes (d04_hub). The walk fails when CANCEL
# leaves the game unasked or nothing waits.
cancelar_en_el_bucle() {
  local antes _
  antes=$(fechas_enviadas)
  clic 748 548                    # the hub's CONTINUE
  for _ in $(seq 1 60); do
    [ "$(ventana_delante)" = 942 ] && break
    [ "$(ventana_delante)" = mensaje ] && clic 462 401   # YES: the automatic line-up
    sleep 1
  done
  kill -STOP "$servidor_pid"
  esperar 2;  captura d00_descanso
  clic 748 548                    # the half time's CONTINUE: the part answered, the server silent
  esperar 3;  captura d01_espera_bucle
  echo "in front while the server is stopped: $(ventana_delante)"
  clic 400 368                    # the wait's CANCEL
  esperar 2;  captura d02_pregunta_cancelar
  delante=$(ventana_delante)
  echo "in front after the day loop's CANCEL: $delante"
  if [ "$delante" != mensaje ]; then
    kill -CONT "$servidor_pid"
    echo "the day loop's CANCEL asked nothing (in front: $delante)" >&2
    exit 1
  fi
  clic 578 401                    # NO: she stays in the game
  esperar 2;  captura d03_tras_no
  kill -CONT "$servidor_pid"
  hasta_el_hub_online d $(( antes + 1 ))
  captura d04_hub
}

# hasta_fin_de_temporada: with KLB_TEMPORADA=1, dates are played on from the hub's CONTINUE
# (KLB_FECHAS_TEMPORADA, 80 at most) until the server's record says the next season began, every
# screen on the way pictured as tNNN_MM_ID: the month's award pages, the season's end (cup finals,
# the end of the leagues, the overall standings, the year's awards) and the next season's start;
# each hub every KLB_PASEO_CADA dates (10) as tNNN_hub.
hasta_fin_de_temporada() {
  local k antes
  for k in $(seq 1 "${KLB_FECHAS_TEMPORADA:-80}"); do
    antes=$(fechas_enviadas)
    [ $(( k % ${KLB_PASEO_CADA:-10} )) = 1 ] && captura "$(printf 't%03d_hub' "$k")"
    clic 748 548                    # the hub's CONTINUE
    esperar 3
    hasta_el_hub_online "$(printf 't%03d' "$k")" $(( antes + 1 ))
    if grep -q "=== NUEVA TEMPORADA ===" "$registro_servidor"; then
      echo "the next season began after $k dates: $(grep -c 'LISTA PARA' "$registro_servidor") dates sent"
      captura "$(printf 't%03d_hub_nueva_temporada' "$k")"
      return 0
    fi
  done
  echo "the season did not end within ${KLB_FECHAS_TEMPORADA:-80} dates" >&2
  return 0
}

jugar_semana a
[ "${KLB_NO_VALIDA:-0}" = 1 ] && hasta_aviso_del_servidor
cancelar_en_el_bucle
[ "${KLB_TEMPORADA:-0}" = 1 ] && hasta_fin_de_temporada
# The line-up changed before she leaves (the sixth starter and the third substitute swapped, a click
# on each): written back to the server as the hub comes back, kept through its stop, and shown again
# when she comes back.
clic 720 297                      # the hub's Line-up
esperar 3;  captura 06_alineacion
clic 100 189; esperar 1
clic 100 347; esperar 2;  captura 06b_alineacion_cambiada
al_hub || { captura 99_sin_hub; exit 1; }
captura 06_hub_al_salir
fecha_al_salir=$(fechas_enviadas)
clic 676 563                      # the hub's menu button
esperar 2;  captura 06a_menu_del_hub
echo "in front after the hub's menu button: $(ventana_delante)"
if [ "$(ventana_delante)" = mensaje ]; then
  clic 463 401                    # YES
  esperar 3
fi
esperar_ventana 20030 30 || true
captura 07_menu_tras_dejar_la_partida

# The server stopped (the game kept in its file) and started again on its settings.
partida_local_parar_servidor
grep "partida guardada" "$registro_servidor" || { echo "the server did not keep its game: see $registro_servidor" >&2; exit 1; }
registro_servidor=$salida_semana/servidor_reiniciado.txt
build/release/klb --server "$game/online/servidor_semana.ini" >"$registro_servidor" 2>&1 &
servidor_pid=$!
paseo_esperar_servidor "$registro_servidor" "$servidor_pid"
grep "partida reanudada" "$registro_servidor" ||
  { echo "the restarted server began a new game: see $registro_servidor" >&2; exit 1; }

# The server silent (its process stopped) as she enters: the join waits on the wait's box, which names
# the server it waits for (07d_espera_servidor_mudo), and its CANCEL takes her back to the start menu
# at once (07e_cancelado), not after the minute the tries run to; then the server goes on.
clic 619 450                      # ONLINE GAME: LOGIN
esperar 4
paseo_escribir 388 248 "clave-del-paseo"
clic 519 426                      # OK
esperar 6
clic 132 178                      # "Liga de la semana": its options, the server still answering
esperar 6
kill -STOP "$servidor_pid"
clic 748 548                      # CONTINUE: the join waits for a server that says nothing
esperar 3;  captura 07d_espera_servidor_mudo
cancelado=$(date +%s)
clic 400 368                      # the wait's CANCEL
esperar_ventana 20030 20 || true
echo "in front $(( $(date +%s) - cancelado )) s after CANCEL: $(ventana_delante)"
captura 07e_cancelado
kill -CONT "$servidor_pid"
esperar 2

clic 619 450                      # ONLINE GAME: LOGIN
esperar 4;  captura 07b_login_vuelta
paseo_escribir 388 248 "clave-del-paseo"
clic 519 426                      # OK
esperar 6;  captura 07c_seleccion_vuelta
clic 132 178                      # "Liga de la semana"
esperar 6
clic 748 548                      # CONTINUE: the club taken back
esperar 8
echo "in front after CONTINUE on coming back: $(ventana_delante)"
# The restarted server sends the date it kept open again.
hasta_el_hub_online 08_antes_del_hub_vuelta 1
captura 08_hub_vuelta
echo "the hub on coming back against the hub left: $(compare -metric AE "$salida_semana/06_hub_al_salir.png" \
  "$salida_semana/08_hub_vuelta.png" null: 2>&1 || true) pixels differ (the date sent before the stop: $fecha_al_salir)"

# The coaches' tab, slid open on its notices: the server played the date she left open without her
# (its record says the club had no owner to wait for), and its notice says so with that date; where
# the server's record says it fielded its automatic line-up for her club (hers was not valid, a
# starter injured or suspended since), that notice with its date belongs there too.
clic 65 110                       # the coaches' tab
esperar 3;  captura 08a_entrenadores_vuelta
if grep -q "SIN DUENO: NO SE ESPERA" "$salida_semana/servidor.txt"; then
  echo "the server played the date she left open without her: see 08a_entrenadores_vuelta for its notice"
else
  echo "the server's record does not say it played the date she left open without her" >&2
fi
if grep -q "NO VALIDA: JUEGA LA AUTOMATICA" "$salida_semana/servidor.txt" "$registro_servidor"; then
  echo "the server fielded its automatic line-up for her club: see 08a_entrenadores_vuelta for its notice"
  # Two notices: the tab shows the first; its page 2 the other (08a2_entrenadores_vuelta_2).
  clic 57 96
  esperar 2;  captura 08a2_entrenadores_vuelta_2
fi
clic 65 110                       # the same tab again: it slides shut
esperar 2
clic 720 297                      # the hub's Line-up
esperar 3;  captura 08b_alineacion_vuelta
echo "the line-up on coming back against the one left: $(compare -metric AE \
  "$salida_semana/06b_alineacion_cambiada.png" "$salida_semana/08b_alineacion_vuelta.png" null: 2>&1 || true) pixels differ"
al_hub || { captura 99_sin_hub; exit 1; }

jugar_semana b
clic 695 540                      # the hub's quit button
esperar 2;  captura 10_salir
clic 463 401                      # YES
for _ in $(seq 1 30); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 1; done
kill -0 "$juego_pid" 2>/dev/null && echo "the game did not end on its quit button" >&2
echo "server output: $salida_semana/servidor.txt, after its restart $registro_servidor"
