#!/usr/bin/env bash
# Plays the first match of a new career game under a virtual X display as a user would and takes a
# screenshot at each step: the start menu, the job offers, the manager's name typed, the contract,
# the manager hub before the first match, the line-up (pointing at a player), the tactics, the match
# options with the summary chosen, left by the back arrow (the question whether to keep the change,
# answered YES) and opened again (the change kept) and, after the hub's continue, the highlights
# screen at kick-off, mid-match, at half time (with the advanced tactics opened from it and closed
# again, and the line-up, a player's card from it and the options window) and at the final whistle,
# the match information after it with the squad statistics of the match opened from it, and the
# season's statistics from the hub.
#
#     tools/screenshot_partido.sh [output folder]
#
# The match simulator plays the watched match, in 3D where the machine can (the game's default;
# KLB_SIMULADOR=0 keeps watched matches in the summary, as the other walks have them). The game
# notes what starts on the pitch in $salida/sucesos.txt (KLB_PASEO_SUCESOS, below), and the pictures of the match wait for
# what they show: the summary's mid-match picture for the fourth restart (or the first half's end,
# where a short match's half stopped fewer times), its half-time and final pictures for the period's
# end; the 3D kick-off picture for the kick-off.
#
# With KLB_PASEO_3D=1 the match is watched in 3D instead of as a summary: after
# the play button the simulator's window shows the loading screen part way, the kick-off from the
# broadcast camera, play mid-match, the pause menu (Escape) and each of its menus (substitutions and
# tactics, cameras, graphics, resolution, sound, controls), the controlled replay with its strip,
# two of its views picked by the digits and the goal-saving dialog, the game's window closed (the
# question over the match, 12n0, answered NO: play goes on, 12n1), play on with a picture every
# 3 s (the director's shots at stoppages), the highlights screen at half time, the second half with
# a substitution asked for in the menu (the match stops at the next stoppage for the highlights
# screen, 14e, and plays on), the final whistle,
# then the transition picture and the highlights screen after the match. With KLB_PASEO_CAMBIO_PARADA=1
# the substitution is asked for as soon as the game notes a stoppage of the second half (the ball
# out or a foul, its sequence under way): the match stops for it at that stoppage's restart.
#
# With KLB_PASEO_CAMARAS=1 as well, after those pictures of play every camera type is chosen in turn
# from the pause menu's CAMERA TYPE (the cursor one row down, the menus closed) and the play
# pictured 2 s later (12w_3d_camara_01 to 14; a goal on the way takes the keys until the kick-off
# after it), then the camera menu with the last type (12w_3d_camara_menu) and the first type, side
# camera 1, given back by F7 (12w_3d_camara_de_nuevo).
#
# With KLB_PASEO_CERCA=1 as well, the kick-off and mid-match are also pictured from the close
# camera (the third-person camera, F11), three pictures each (11b_3d_saque_cerca_1 to 3,
# 12_3d_partido_cerca_1 to 3), before the broadcast camera comes back (F7).
#
# With KLB_PASEO_ACCION=1 as well, mid-match is also pictured from the action camera (F8 twice), five
# pictures 2 s apart (12_3d_partido_accion_1 to 5), before the broadcast camera comes back (F7).
#
# With KLB_PASEO_GOL=1 as well, a real goal is saved and played back: play goes on until the score
# has changed (12o), then the pause menu's
# REPLAYS shows the recording with the goal (12q, 12r), the goal-saving dialog saves it as a replay
# file (12s, 12t); at half time a substitution is made on the manager's line-up screen (13b to 13d);
# after the match the game is started again and the saved goal is chosen in the goal gallery
# (HISTORY) and played back (18 to 24).
#
# With KLB_PASEO_3D=1 and KLB_PASEO_SALIDA=1 the walk ends after the opening of the
# watched match, pictured every second for 20 s and every 3 s for a minute after (11s_salida_01 to
# 40): the teams walking out of the tunnel, the line-up on the halfway line with the camera's pan
# along it, the kick-off places and the first play.
#
# With KLB_PASEO_3D=1 and KLB_PASEO_OFICIALES=1 the walk watches whole matches for
# the officials at work, with no menus (up to KLB_PASEO_PARTIDOS, 3, match after match from the hub,
# until a card and a corner have been seen; the screens of each match start p1_, p2_, ...; the hub's
# question over a line-up an injury or a ban left not valid answered YES, the game picking it,
# pN_aviso_alineacion): the
# game, started with KLB_PASEO_SUCESOS naming $salida/sucesos.txt (a switch of the walks only, read
# by the simulator, never a game setting),
# writes there each stoppage and restart as it starts and each card and flag an official shows, and
# a watcher here takes a short burst of pictures a moment after each of the first three of a kind:
# 30_tarjeta_amarilla / 30_tarjeta_roja (the referee's card in his hand), 31_bandera (a linesman's
# flag), 32_corner and 32_saque_corner (the corner's stoppage, the kick with the box filled), 33_banda
# and 33_saque_banda (the throw-in's stoppage and the throw), 34_fin_periodo
# (the walk-off at half time and at the end), 35_falta_tarjeta (the players before a booking),
# 36_penalti_tarjeta (a penalty with a booking: the referee's walk to the spot), and of the ball play:
# 37_cabezazo (a header met by its record), 38_parada (the keeper's hands on a shot), 39_pase (a pass
# reaching a team-mate), 40_gol (the ball in the net, then the celebration's shots),
# 42_lanzamiento_penalti (the penalty kick framed from behind the spot), 45_saque_puerta (the goal
# kick framed from behind its taker), 43_fuera_juego (the
# offside's shots of the linesman), 44_pausa_en_plano (the pause menu opened over the first
# corner's shots), 41_cabezazo_centro (a header straight after a
# cross from out wide, which the game notes as centro; with KLB_PASEO_CENTRO=1 the walk goes on match
# after match until one has been pictured instead of a card and a corner), then
# the highlights screen at half time (13) and after the match (16) and the count of what was noted.
# With KLB_PASEO_PENALTI=1 as well the walk runs the game's build for it (tools/paseopenalti), where
# the first foul of a match before any booking is a penalty with a booking, and goes on until one
# has been seen with its card (a penalty comes a few times in a hundred matches).
#
# With KLB_PASEO_3D=1 and KLB_PASEO_CIERRE=1 the game's process is sent the
# termination signal 10 s after the kick-off picture, while the match plays in the simulator's window
# (11c): the walk prints how long the game took to end and whether its save folder changed, takes a
# picture of the display after it (11d) and ends. With KLB_PASEO_CIERRE=pantalla the virtual display
# itself is ended instead (the X server gone under the running match): the game must notice and end
# within seconds as well.
#
# With KLB_PASEO_AUDIO=disk the game's sound is captured (tools/paseo_comun.sh) and the walk ends by
# printing how loud it was before the start menu, the kick-off, play and the goal-saving dialog.
#
# With KLB_PASEO_CAMPEON=1 the walk is the champion screens' instead: the general options with the
# champion screens ticked, a new game whose first days decide the summer trophies: the first champion
# screen opens by itself on the way to the hub (05), its follow-up menu (06: results, champion,
# manager's menu; these trophies have no standings), the trophy's results (07), back on the champion
# screen (08), then on through the other champion screens to the hub (09: the last of them, 10: the
# hub). The other walks' road to the hub clears the box again.
#
# With KLB_PASEO_3D=1 and KLB_PASEO_TANDA=1 the walk runs the game's build for a shoot-out
# (tools/paseotanda), where every watched match must have a winner on the day and has no extra time:
# a match level at full time goes straight to its penalties. The last pictures of the window are
# then kept one by one every 2 s (15_3d_final_001 ...); the highlights screen stops at full time
# with the kicks to come (16), is played on, and the kicks are pictured in the window every 2 s
# (15b_3d_tanda_001 ...), each with the board, then the screen after them (16b) and after its
# continue (17b).
# KLB_PASEO_TANDA_YA=1 (read by that build) starts the match at its shoot-out instead, as one whose
# extra time was played: with KLB_PASEO_SALIDA=1 the opening's pictures are the kicks'. With
# KLB_PASEO_TANDA_GOLES=1 as well that match was level at a goal each: at the whistle after the
# kicks each side's scorer stands in the board's box over its end of the strip, the away one under
# the shoot-out board.
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
# The game as it starts by default: 3D offered where a context can be made (the other walks switch
# it off).
paseo_3d=1
# The penalty's pictures come from the walks' build of the game that gives one.
[ "${KLB_PASEO_PENALTI:-0}" = 1 ] && export KLB_PROGRAMA=tools/paseopenalti/klb_penalti
# And the shoot-out's from the build that sends a level match to one.
[ "${KLB_PASEO_TANDA:-0}" = 1 ] && export KLB_PROGRAMA=tools/paseotanda/klb_tanda
source tools/paseo_comun.sh
# A key on the game's display, then a moment for the next frame to show what it did.
tecla() { DISPLAY=$pantalla_x xdotool key "$1"; sleep 0.6; }
if [ "${KLB_SIMULADOR:-1}" != 0 ]; then
  # The game inherits the switch: the file it writes what starts on the pitch to (in 3D and on the
  # highlights screen alike), which the walk's waits read.
  mkdir -p "${1:-build/capturas_partido}"
  export KLB_PASEO_SUCESOS
  KLB_PASEO_SUCESOS="$(realpath "${1:-build/capturas_partido}")/sucesos.txt"
  : > "$KLB_PASEO_SUCESOS"
fi
paseo_iniciar "${1:-build/capturas_partido}" 78

# On a loaded machine the start menu comes late, and a click before it is lost: KLB_ESPERA_INICIO
# seconds more before the first picture.
sleep "${KLB_ESPERA_INICIO:-0}"

if [ "${KLB_PASEO_CAMPEON:-0}" = 1 ]; then
  paseo_menu_inicio
  KLB_PANTALLA_CAMPEON=1 paseo_nueva_partida   # 05: the first champion screen, on the way to the hub
  clic 700 254                    # the follow-up section: the champion screen's own menu
  esperar 2;  captura 06_campeon_menu
  clic 735 304                    # RESULTS: the trophy's page
  esperar 3;  captura 07_campeon_resultados
  clic 720 578                    # back: the champion screen again
  esperar 3;  captura 08_campeon_otra_vez
  # Continue through the champion screens (the stand-in pictures' plaque stands under the name)
  # until the hub.
  for i in $(seq 1 40); do
    [ "$(pixel 260 515)" = 3C4664 ] || break
    captura 09_ultimo_campeon >/dev/null
    clic 748 549                  # CONTINUE
    esperar 5
  done
  echo "screenshot: $salida/09_ultimo_campeon.png"
  captura 10_hub_tras_campeones
  exit 0
fi

# The white pixels of the scoreboard's first line (the clubs and the score, top left of the window):
# the text is white over a dark backing, so their count changes only when the score does.
blancos_marcador() {
  local f=/tmp/klb_marcador_$$.png borde
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "$f"
  # The backing's right edge: the first light pixel of its row below the clock's text (the scene
  # beyond it may hold white of its own).
  borde=$(convert "$f" -crop 560x1+82+104 +repage txt:- |
    awk -F'[(),]' 'NR > 1 && $3 + $4 + $5 > 390 { print $1; exit }')
  borde=${borde:-560}
  [ "$borde" -gt 8 ] || { echo 0; rm -f "$f"; return; }
  convert "$f" -crop "$((borde - 4))x20+86+63" +repage -fill black +opaque white -fill white -opaque white \
    -format "%[fx:round(mean*w*h)]" info:
  rm -f "$f"
}
# esperar_suceso WORD N SECONDS: waits (at most SECONDS) until the game has noted WORD on the pitch N
# times in all since the walk began; false, with a line on the error output, when it has not. Without
# the simulator (KLB_SIMULADOR=0) nothing is noted and it waits the SECONDS.
esperar_suceso() {
  local i
  for i in $(seq 1 $(($3 * 2))); do
    if [ -n "${KLB_PASEO_SUCESOS:-}" ] && [ "$(grep -c "^$1\$" "$KLB_PASEO_SUCESOS" || true)" -ge "$2" ]; then
      return 0
    fi
    kill -0 "$juego_pid" 2>/dev/null || return 1
    sleep 0.5
  done
  echo "not noted within $3 s: $1 ($2 in all)" >&2
  return 1
}
# The highlights screen drawn (its pitch's green at (200, 250)), waited for up to N seconds: the
# window takes the screens' size before the screen is drawn in it.
esperar_highlights() {
  local i
  for i in $(seq 1 "$1"); do
    [ "$(pixel 200 250)" = 287832 ] && return 0
    sleep 1
  done
  return 1
}
# esperar_partido_o_aviso N: esperar_highlights N, the hub's line-up question answered on the way
# (paseo_aviso_alineacion: YES, the automatic line-up).
esperar_partido_o_aviso() {
  local i
  for i in $(seq 1 "$1"); do
    [ "$(pixel 200 250)" = 287832 ] && return 0
    paseo_aviso_alineacion aviso_alineacion
    sleep 1
  done
  return 1
}
# The highlights screen waiting for its play button, up to N seconds: the hint beside the pitch
# that says to press it shows (its backing's blue at the foot of its column, above the round
# buttons). Only then does a click on the button reach the screen: one sent while the match's
# window was stepping aside was lost on a loaded machine.
esperar_boton_jugar() {
  local i
  for i in $(seq 1 $(($1 * 2))); do
    [ "$(pixel 676 460)" = 142850 ] && return 0
    kill -0 "$juego_pid" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}
# From a stop in the match (half time, a substitution): the play button once the screen waits for
# it, and the match's window waited for; while the window has not come back and the screen still
# waits, the button is clicked again (three times in all at most).
seguir_en_3d() {
  local intento
  esperar_boton_jugar 60 || true
  for intento in 1 2 3; do
    clic 754 556
    esperar_ventana_3d si 30 && return 0
    esperar_boton_jugar 1 || break
    echo "the play button did not take (click $intento): clicked again" >&2
  done
  esperar_ventana_3d si 60
}
# At the half-time stop: the human side's LINE-UP (left for the home side, right for the away side),
# a starter then a substitute, back to the highlights screen.
cambio_en_pantalla() {
  local x_lado
  if [ "$(pixel 5 230)" != "$(pixel 5 320)" ]; then x_lado=47; else x_lado=575; fi
  clic "$x_lado" 175
  esperar 3;  captura 13b_alineacion_en_descanso
  clic 100 243                    # the ninth starter
  sleep 0.5
  clic 100 347                    # the third substitute comes on for him
  esperar 1;  captura 13c_cambio_hecho
  clic 720 578                    # back: the highlights screen
  esperar 3;  captura 13d_highlights_tras_cambio
}
# The pause menu (the match's frame fills the 800x600 display): shown when its title box is blue at
# (280, 125); its entry N (0 RESUME MATCH centred on y 159, 1 REPLAYS, 2 SUBSTITUTIONS & TACTICS,
# ... 34.4 pixels apart) is the cursor's when its box is not blue at x 280.
pausa_abierta() { [ "$(pixel 280 125)" = 335599 ]; }
cursor_en_pausa() {
  local k
  for k in 0 1 2 3 4 5 6 7 8 9; do
    if [ "$(pixel 280 $((159 + 344 * k / 10)))" != 335599 ]; then echo "$k"; return; fi
  done
  echo 0
}
# The pause menu opened with Escape (unless it is open) and its entry N chosen from where the
# cursor is seen.
cursor_pausa=0
entrada_pausa() {
  pausa_abierta || tecla Escape
  cursor_pausa=$(cursor_en_pausa)
  while [ "$cursor_pausa" -lt "$1" ]; do tecla Down; cursor_pausa=$((cursor_pausa + 1)); done
  while [ "$cursor_pausa" -gt "$1" ]; do tecla Up; cursor_pausa=$((cursor_pausa - 1)); done
  tecla Return
}

paseo_menu_inicio
paseo_nueva_partida
clic 735 304                      # the section panel's line-up
esperar 3
DISPLAY=$pantalla_x xdotool mousemove 110 136 sleep 0.3 mousemove 112 137
esperar 1;  captura 06_alineacion
clic 735 319                      # the tactics
esperar 3;  captura 07_tacticas
clic 768 238                      # back to the hub
esperar 3
clic 763 478                      # the match options
esperar 3
if [ "${KLB_PASEO_3D:-0}" = 1 ]; then
  clic 283 125                    # WATCH (in 3D)
else
  clic 367 126                    # SUMMARY
fi
esperar 1;  captura 08_opciones_partido
# Left by the back arrow after the change: the options ask whether to keep it (08b), YES keeps it,
# and opened again they show it kept (08c) before the continue arrow accepts them. Where the type
# chosen was already the one set, nothing changed and the back arrow goes back unasked.
clic 720 578                      # the back arrow
esperar 2
if [ "$(ventana_delante)" = mensaje ]; then
  captura 08b_opciones_pregunta
  clic 462 401                    # YES: kept
  esperar 3
else
  echo "the match options went back unasked (nothing was changed)"
fi
en_el_hub || { echo "the match options' back arrow did not lead to the hub (in front: $(ventana_delante))" >&2; exit 1; }
clic 763 478                      # the match options again
esperar 3;  captura 08c_opciones_guardadas
clic 748 549                      # accept the options: back to the hub
esperar 3
clic 748 549                      # continue: the match is played, watched as chosen
esperar 2;  captura 09_highlights_inicio
if [ "${KLB_PASEO_3D:-0}" = 1 ]; then
  clic 754 556                    # the play button: the simulator's window loads the match
  marca_sonido 09_highlights_inicio
  sleep 1;    captura 10_3d_carga
  esperar_ventana_3d si 120 || true   # the match's window (its note in the game's record)
  if [ "${KLB_PASEO_SALIDA:-0}" = 1 ]; then
    # The opening as it plays: a picture a second for 20 s (the teams walking out of the tunnel and
    # into the line-up, the camera's pan starting), then every 3 s for a minute (the pan along the
    # line, the kick-off places and the first play, its first restarts), then the walk ends.
    for k in $(seq -w 1 20); do
      sleep 1;    captura "11s_salida_$k"
    done
    for k in $(seq 21 40); do
      esperar 3;  captura "11s_salida_$k"
    done
    exit 0
  fi
  # The kick-off picture a moment after the kick-off (the walk-out and the line-up before it take
  # longer on a loaded machine).
  if [ "${KLB_SIMULADOR:-1}" != 0 ]; then esperar_suceso saque_centro 1 120 || true; sleep 1; else esperar 8; fi
  captura 11_3d_saque
  marca_sonido 11_3d_saque
  # With KLB_PASEO_CERCA=1 the close camera as well (F11, the third-person camera behind a player):
  # three pictures 0.7 s apart, then F7 gives the broadcast camera (side camera 1) back.
  cerca() {
    [ "${KLB_PASEO_CERCA:-0}" = 1 ] || return 0
    tecla F11
    local k
    for k in 1 2 3; do sleep 0.7; captura "$1_$k"; done
    tecla F7
  }
  # With KLB_PASEO_ACCION=1, mid-match also from the action camera (F8 twice: the free camera, then
  # the action camera), five pictures 2 s apart (12_3d_partido_accion_1 to 5), then the broadcast
  # camera again (F7).
  accion() {
    [ "${KLB_PASEO_ACCION:-0}" = 1 ] || return 0
    tecla F8; tecla F8
    local k
    for k in 1 2 3 4 5; do sleep 2; captura "$1_$k"; done
    tecla F7
  }
  cerca 11b_3d_saque_cerca
  if [ "${KLB_PASEO_OFICIALES:-0}" = 1 ]; then
    # rafaga NAME WAITS...: a picture NAME_k after each wait in turn.
    rafaga() {
      local nombre=$1 k=1 s
      shift
      for s in "$@"; do
        sleep "$s"
        captura "${nombre}_$k" >/dev/null || true
        k=$((k + 1))
      done
    }
    # The watcher: each new line of the game's file, the first three of a kind pictured a moment
    # later (each burst on its own, so that the next line is read at once).
    vigilar_sucesos() {
      local suceso n centro=0 k
      declare -A vistos=()
      tail --pid="$juego_pid" -n 0 -F "$KLB_PASEO_SUCESOS" 2>/dev/null | while read -r suceso; do
        n=${vistos[$suceso]:-0}
        vistos[$suceso]=$((n + 1))
        # Every line with the time it was read (how long each stoppage and restart took).
        echo "on the pitch ($(date +%T.%N | cut -c1-12)): $suceso"
        # A header straight after a cross (nothing else noted between them but the restart's return
        # to open play, as after a free kick crossed): the first three pictured.
        if [ "$suceso" = cabezazo ] && [ "$centro" = 1 ]; then
          k=${vistos[cabezazo_centro]:-0}
          vistos[cabezazo_centro]=$((k + 1))
          [ "$k" -lt 3 ] && rafaga "41_cabezazo_centro_$k" 0 0.3 0.6 1.0 &
          : > "$salida/.cabezazo_centro"
        fi
        if [ "$suceso" = centro ]; then centro=1; elif [ "$suceso" != juego ]; then centro=0; fi
        [ "$n" -lt 3 ] || continue
        case "$suceso" in
          tarjeta_amarilla | tarjeta_roja) rafaga "30_${suceso}_$n" 0.6 0.8 0.8 0.8 & ;;
          bandera) rafaga "31_bandera_$n" 0.3 0.5 0.5 & ;;
          saque_corner) rafaga "32_saque_corner_$n" 0.4 1.2 & ;;
          saque_puerta) rafaga "45_saque_puerta_$n" 0.4 1.2 & ;;
          saque_banda) rafaga "33_saque_banda_$n" 0 0.1 0.1 0.3 1.0 & ;;
          banda) rafaga "33_banda_$n" 1.5 1.5 & ;;
          corner)
            rafaga "32_corner_$n" 2 2 &
            # The first corner's shots also with the pause menu open over them (its CAMERA TYPE
            # can be chosen during the director's shots), closed again at once.
            if [ "$n" = 0 ]; then
              (sleep 1.5; tecla Escape; sleep 1; captura 44_pausa_en_plano >/dev/null || true; tecla Escape) &
            fi ;;
          fin_periodo) rafaga "34_fin_periodo_$n" 2 3 3 3 3 & ;;
          falta_tarjeta) rafaga "35_falta_tarjeta_$n" 0.5 1.5 & ;;
          penalti_tarjeta) rafaga "36_penalti_tarjeta_$n" 0.5 2 4 & ;;
          cabezazo) rafaga "37_cabezazo_$n" 0 0.3 0.6 & ;;
          parada) rafaga "38_parada_$n" 0 0.3 0.6 & ;;
          pase_completado) rafaga "39_pase_$n" 0 0.4 & ;;
          gol) rafaga "40_gol_$n" 0 0.5 1.5 2 2 & ;;
          lanzamiento_penalti) rafaga "42_lanzamiento_penalti_$n" 0.3 1 1.5 & ;;
          fuera_juego) rafaga "43_fuera_juego_$n" 0.5 1 1.5 & ;;
        esac
      done
    }
    rm -f "$salida/.cabezazo_centro"  # the walk's own mark, from an earlier walk into this folder
    vigilar_sucesos &
    vigilante_pid=$!
    # Match after match (KLB_PASEO_PARTIDOS, 3 by default; the match options allow only the
    # shortest length, and a booking comes about once in five such matches), until a card and a
    # corner have been seen: each match as it plays, until the window leaves the 3D mode at half time, the second
    # half's play button, then until the final whistle; the next match from the hub (its question
    # over a line-up left not valid by an injury or a ban answered YES: the game picks the line-up),
    # its walk-out skipped with the space bar (the skip key) until the kick-off is noted.
    partidos=${KLB_PASEO_PARTIDOS:-3}
    for partido in $(seq 1 "$partidos"); do
      prefijo_captura="p${partido}_"
      if [ "$partido" -gt 1 ]; then
        clic 754 556              # continue after the final whistle: the match information
        esperar 5
        clic 748 549              # continue: the hub
        esperar 5;  captura hub
        clic 748 549              # continue: the next match
        # A starter hurt or sent off in the last match: the hub asks whether the game should pick
        # the line-up ("The line-up is not valid."), answered YES as a player would, and the day
        # goes on to the match (picture aviso_alineacion).
        if ! esperar_partido_o_aviso 90; then captura sin_partido; echo "no next match reached" >&2; break; fi
        esperar 2;  captura highlights_inicio
        clic 754 556              # play: the simulator's window
        esperar_ventana_3d si 120 || true
        saques=$(grep -c '^saque_centro$' "$KLB_PASEO_SUCESOS" || true)
        for _ in $(seq 1 60); do
          [ "$(grep -c '^saque_centro$' "$KLB_PASEO_SUCESOS" || true)" -gt "$saques" ] && break
          tecla space
          sleep 1.5
        done
        captura 3d_saque
      fi
      for parte in 1 2; do
        for _ in $(seq 1 900); do
          en_ventana_3d || break
          kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended during the match ($(fin_del_juego))" >&2; exit 1; }
          sleep 2
        done
        if [ "$parte" = 1 ]; then
          esperar_highlights 60 || true
          esperar 2;  captura 13_3d_descanso
          clic 754 556            # play the second half
          esperar_ventana_3d si 60 || true
        fi
      done
      esperar 4;  captura 16_highlights_final
      if [ "${KLB_PASEO_PENALTI:-0}" = 1 ]; then
        grep -q '^penalti_tarjeta$' "$KLB_PASEO_SUCESOS" && grep -q '^tarjeta' "$KLB_PASEO_SUCESOS" && break
      elif [ "${KLB_PASEO_CENTRO:-0}" = 1 ]; then
        [ -e "$salida/.cabezazo_centro" ] && break
      else
        grep -q '^tarjeta' "$KLB_PASEO_SUCESOS" && grep -q '^saque_corner$' "$KLB_PASEO_SUCESOS" && break
      fi
    done
    prefijo_captura=
    kill "$vigilante_pid" 2>/dev/null || true
    echo "noted on the pitch (count, what):"
    sort "$KLB_PASEO_SUCESOS" | uniq -c
    exit 0
  fi
  cierre=${KLB_PASEO_CIERRE:-0}
  if [ "$cierre" = 1 ] || [ "$cierre" = pantalla ]; then
    motivo=signal
    [ "$cierre" = pantalla ] && motivo="display's end"
    # The program told to terminate while the match plays in its window (the platform turns the
    # signal into the closed window's message): the signal goes to the game's process only, the
    # game must end within seconds, and its save folder must hold what it held (or what the game's
    # own quit writes).
    esperar 10; captura 11c_3d_antes_de_la_senal
    guardado="${KLB_GAME_DIR:-game}/save"
    antes=$(cd "$guardado" && find . -type f -exec md5sum {} + | sort -k2)
    inicio=$(date +%s%N)
    if [ "$cierre" = pantalla ]; then
      kill -TERM "$xvfb_pid"
    else
      kill -TERM "$juego_pid"
    fi
    for _ in $(seq 1 100); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$juego_pid" 2>/dev/null; then
      [ "$cierre" = pantalla ] || captura 11d_3d_sigue_tras_la_senal
      echo "the game still runs 20 s after the $motivo" >&2
      exit 1
    fi
    estado=0; wait "$juego_pid" || estado=$?
    juego_pid=
    echo "the game ended $(( ($(date +%s%N) - inicio) / 1000000 )) ms after the $motivo (exit status $estado)"
    if [ "$cierre" != pantalla ]; then
      DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "$salida/11d_3d_tras_la_senal.png"
      echo "screenshot: $salida/11d_3d_tras_la_senal.png"
    fi
    despues=$(cd "$guardado" && find . -type f -exec md5sum {} + | sort -k2)
    echo "the save folder before the signal:"; echo "$antes"
    if [ "$antes" = "$despues" ]; then
      echo "the save folder holds what it held"
    else
      echo "the save folder changed:"; diff <(echo "$antes") <(echo "$despues") || true
    fi
    exit 0
  fi
  # With KLB_PASEO_GOL=1 the goal search starts at once (the sample match's goal comes early).
  if [ "${KLB_PASEO_GOL:-0}" != 1 ]; then
  esperar 45; captura 12_3d_partido
  marca_sonido 12_3d_partido
  cerca 12_3d_partido_cerca
  accion 12_3d_partido_accion
  DISPLAY=$pantalla_x xdotool key Escape   # the pause menu over the standing match
  # A goal's instant replay takes no Escape: the menu it asked for opens as the replay ends.
  for _ in $(seq 1 40); do sleep 0.5; pausa_abierta && break; done
  sleep 0.5;  captura 12b_3d_pausa
  # The same menu by the mouse: the pointer over SOUND lights it up, a click opens the sound menu,
  # a click on the right half of MASTER VOLUME raises it, a click on RETURN gives the pause menu back;
  # the pointer then rests on RESUME MATCH, where the keys below expect the cursor.
  DISPLAY=$pantalla_x xdotool mousemove 400 356
  sleep 0.8;  captura 12b1_3d_pausa_raton_encima
  DISPLAY=$pantalla_x xdotool click 1
  sleep 0.8;  captura 12b2_3d_sonido_raton
  clic 500 272
  sleep 0.8;  captura 12b3_3d_sonido_volumen_raton
  clic 400 509
  sleep 0.8;  DISPLAY=$pantalla_x xdotool mousemove 400 160
  sleep 0.8;  captura 12b4_3d_pausa_de_nuevo
  # Each menu of the pause menu in turn (the cursor stays where it was): opened with Enter, closed
  # with Escape, the pause menu opened again with the next Escape.
  for menu in 12c_3d_cambios 12d_3d_camaras 12e_3d_graficos 12f_3d_resolucion 12g_3d_sonido 12h_3d_controles; do
    if [ "$menu" = 12c_3d_cambios ]; then tecla Down; fi
    tecla Down; tecla Return
    sleep 0.5;  captura "$menu"
    if [ "$menu" = 12g_3d_sonido ] && [ "${KLB_PASEO_AUDIO:-dummy}" = disk ]; then
      # A new game's match starts with its sound off and the volumes at 0: switched on here (sound,
      # effects, ambient, commentary) and each volume to its top, so that the capture can be heard.
      tecla Return
      for _ in 1 2 3; do tecla Down; tecla Return; done
      for _ in 1 2 3 4; do
        tecla Down
        for _ in $(seq 1 20); do DISPLAY=$pantalla_x xdotool key Right; sleep 0.05; done
      done
      sleep 0.5;  captura 12g2_3d_sonido_activo
      for _ in 1 2 3 4 5 6 7; do tecla Up; done
    fi
    tecla Escape; tecla Escape
  done
  # The controlled replay from the pause menu (REPLAYS, second entry; the cursor is on the last
  # menu opened, six entries further down): the strip, a few steps back, playing on, the
  # goal-saving dialog from Enter, then Escape twice gives the match back.
  for _ in 1 2 3 4 5 6; do tecla Up; done
  tecla Return
  sleep 1;    captura 12i_3d_repeticion
  for _ in $(seq 1 30); do DISPLAY=$pantalla_x xdotool key Left; sleep 0.05; done
  sleep 0.5;  captura 12j_3d_repeticion_atras
  tecla ctrl+Right
  sleep 1.5;  captura 12k_3d_repeticion_avanza
  # The replay camera's views by the digits while it plays (9: behind the goal, 5: along the goal
  # line), then 0: the camera type chosen again.
  tecla 9
  sleep 0.6;  captura 12k1_3d_repeticion_vista_9
  tecla 5
  sleep 0.6;  captura 12k2_3d_repeticion_vista_5
  tecla 0
  sleep 0.6;  captura 12k3_3d_repeticion_tu_camara
  tecla space
  tecla Return
  sleep 0.5;  captura 12l_3d_dialogo_gol
  tecla Escape
  tecla Escape
  sleep 1;    captura 12m_3d_tras_repeticion
  marca_sonido 12m_3d_tras_repeticion
  fi
  cursor_pausa=0                  # a replay leaves the pause menu's cursor on RESUME MATCH
  mitad=1
  if [ "${KLB_PASEO_GOL:-0}" = 1 ]; then
    # Play on until the score changes (half time passed on the way when it comes first); an Escape
    # during the goal's instant replay opens the pause menu as the replay ends, so it is pressed
    # until the pause menu is there (its first box blue at (300, 160)), the recording then holding
    # the goal.
    # The pause menu left open by the replay above is closed first.
    if pausa_abierta; then tecla Escape; fi
    visto=0
    goal_visto=0
    # The board's count at 0 - 0: the first one seen (the board is away while the kick-off is set).
    blancos_saque=0
    for i in $(seq 1 3000); do
      # A picture every 15 looks, to see afterwards what the search went through.
      if [ $((i % 15)) = 0 ]; then captura "12o_busqueda_$(printf %03d "$i")" >/dev/null; fi
      if ! en_ventana_3d; then
        [ "$mitad" = 1 ] || break
        esperar_highlights 60 || true
        esperar_boton_jugar 30 || true
        captura 13_3d_descanso
        cambio_en_pantalla
        seguir_en_3d || true      # play the second half
        mitad=2; cursor_pausa=0
        esperar 8;  captura 14_3d_segunda_parte
        continue
      fi
      # A goal: the game notes it on the pitch (the scoreboard's count below is the way without
      # the notes; the end of a period is no goal).
      if [ -n "${KLB_PASEO_SUCESOS:-}" ] && grep -q '^gol$' "$KLB_PASEO_SUCESOS"; then
        goal_visto=1; echo "a goal was noted on the pitch"; captura 12o_3d_marcador_cambia
        visto=1; break
      fi
      if [ "$goal_visto" != 1 ] && [ -z "${KLB_PASEO_SUCESOS:-}" ]; then
        b=$(blancos_marcador)
        if [ "$blancos_saque" = 0 ] && [ "$b" -gt 0 ]; then
          blancos_saque=$b; echo "scoreboard at 0 - 0: $b white pixels"
        elif [ "$b" -gt 0 ] && [ "$b" != "$blancos_saque" ] && sleep 0.5 && [ "$(blancos_marcador)" = "$b" ] &&
             sleep 0.5 && [ "$(blancos_marcador)" = "$b" ]; then
          # The same new count three times over a second: the score (a passing frame is not).
          goal_visto=1; echo "the score changed: $b white pixels"; captura 12o_3d_marcador_cambia
          # At once: the recording holds the last 500 steps, and play after the goal soon fills it.
          visto=1; break
        fi
      fi
      sleep 0.3
    done
    [ "$visto" = 1 ] || { echo "no goal was seen" >&2; exit 1; }
    for _ in $(seq 1 120); do
      pausa_abierta && break
      tecla Escape
      sleep 0.4
    done
    captura 12p_3d_pausa_tras_gol
    entrada_pausa 1
    # The recording holds the goal: the controlled replay from its start, played on, paused, the
    # goal-saving dialog with the replay file chosen, SAVE (three rows down without video).
    sleep 1;    captura 12q_3d_repeticion_con_gol
    tecla ctrl+Right
    for k in 1 2 3 4 5 6 7 8 9; do sleep 1.5; captura "12r_3d_gol_$k"; done
    tecla space
    tecla Return
    sleep 0.5;  captura 12s_3d_dialogo_gol
    tecla Down; tecla Down; tecla Down
    sleep 0.5;  captura 12t_3d_dialogo_guardar
    tecla Return
    sleep 3;    captura 12u_3d_gol_guardado
    tecla Escape
    cursor_pausa=0
    sleep 1;    captura 12v_3d_tras_guardar
    ls -l "${KLB_GAME_DIR:-game}/goles" | tail -3
  else
    # The game's window closed as a window manager's close button does: the match is held and the
    # question asked over it (12n0); NO, where its cursor starts, plays on (12n1).
    if pausa_abierta; then tecla Escape; fi
    ventana=$(DISPLAY=$pantalla_x xdotool search --onlyvisible --pid "$juego_pid" . 2>/dev/null | head -1)
    if [ -n "$ventana" ] && DISPLAY=$pantalla_x python3 tools/cerrar_ventana.py "$ventana"; then
      sleep 1;  captura 12n0_3d_pregunta_cierre
      tecla Return
      sleep 2;  captura 12n1_3d_tras_pregunta_cierre
    else
      echo "the game's window could not be asked to close" >&2
    fi
    # Play on for a while, a picture every 3 s: stoppages show the director's shots.
    for k in $(seq -w 1 12); do
      sleep 3; captura "12n_3d_juego_$k" >/dev/null
    done
    marca_sonido 12n_3d_juego_12
    # With KLB_PASEO_CAMARAS=1 every camera type in turn from the pause menu's CAMERA TYPE: the
    # cursor moved one row down sets the next type at once, Escape closes the menus (both at once),
    # the play pictured 2 s later (12w_3d_camara_NN, 01 the second row's type), then the camera menu
    # with the last type and F7, the first row's type again.
    # A goal on the way takes the keys (its celebration and instant replay take none): the walk
    # waits for the kick-off after it, closes the pause menu where one opened, and goes on.
    if [ "${KLB_PASEO_CAMARAS:-0}" = 1 ]; then
      goles_camaras=$(grep -c '^gol$' "$KLB_PASEO_SUCESOS" || true)
      for k in $(seq -w 1 14); do
        entrada_pausa 3
        tecla Down
        tecla Escape
        sleep 2;  captura "12w_3d_camara_$k" >/dev/null
        if [ "$(grep -c '^gol$' "$KLB_PASEO_SUCESOS" || true)" -gt "$goles_camaras" ]; then
          goles_camaras=$(grep -c '^gol$' "$KLB_PASEO_SUCESOS" || true)
          echo "a goal during the camera types (at $k): the pictures from it on may show another type" >&2
          esperar_suceso saque_centro $(($(grep -c '^saque_centro$' "$KLB_PASEO_SUCESOS" || true) + 1)) 60 || true
          sleep 1
          if pausa_abierta; then tecla Escape; fi
        fi
      done
      entrada_pausa 3
      sleep 0.5; captura 12w_3d_camara_menu
      tecla Escape
      tecla F7                    # the broadcast camera (side camera 1) again
      sleep 2;  captura 12w_3d_camara_de_nuevo
      echo "screenshot: $salida/12w_3d_camara_01.png to 14"
    fi
  fi
  if [ "$mitad" = 1 ]; then
    esperar_ventana_3d no 400 || true   # half time: the highlights screen in the 2D mode
    esperar_highlights 60 || true
    esperar_boton_jugar 30 || true
    captura 13_3d_descanso
    if [ "${KLB_PASEO_GOL:-0}" = 1 ]; then cambio_en_pantalla; fi
    seguir_en_3d || true          # play the second half
    mitad=2; cursor_pausa=0
    esperar 8;  captura 14_3d_segunda_parte
  fi
  # A substitution asked for in the substitutions menu (the substitutions menu's cursor on its way
  # back, from which Down reaches the human side's request); with KLB_PASEO_CAMBIO_PARADA=1 once a
  # stoppage has begun (the pause menu holds the match where it stands while the request is made).
  if [ "${KLB_PASEO_CAMBIO_PARADA:-0}" = 1 ] && [ -n "${KLB_PASEO_SUCESOS:-}" ]; then
    paradas='^(banda|corner|puerta|falta|falta_tarjeta|fuera_juego)$'
    antes=$(grep -cE "$paradas" "$KLB_PASEO_SUCESOS" || true)
    for _ in $(seq 1 1200); do
      [ "$(grep -cE "$paradas" "$KLB_PASEO_SUCESOS" || true)" -gt "$antes" ] && break
      sleep 0.1
    done
  fi
  entrada_pausa 2
  sleep 0.5; captura 14b_3d_menu_cambios
  tecla Down; tecla Return
  sleep 1;    captura 14c_3d_cambio_pedido
  # The match plays on until the next stoppage, where it stops for the manager: a picture every
  # 3 s for a while.
  for k in $(seq -w 1 10); do
    sleep 3; captura "14d_3d_tras_pedir_$k" >/dev/null
  done
  # The stop for the substitution may come as those pictures end: once the window has gone, the
  # highlights screen is waited for, pictured, and play goes on from it.
  en_parada=0
  if ! en_ventana_3d && esperar_highlights 30; then en_parada=1; esperar_boton_jugar 30 || true; fi
  captura 14e_3d_tras_el_cambio
  marca_sonido 14e_3d_tras_el_cambio
  if [ "$en_parada" = 1 ]; then
    seguir_en_3d || true          # play on from the stop
  fi
  # Near the final whistle: the last picture of the window before it closes. A stop met on the way
  # before the match's end is noted (the substitution's, when it came after the pictures above) is
  # pictured and played on from, not taken for the final whistle.
  for _ in $(seq 1 240); do
    if ! en_ventana_3d; then
      [ -n "${KLB_PASEO_SUCESOS:-}" ] && [ "$(grep -c '^fin_periodo$' "$KLB_PASEO_SUCESOS" || true)" -lt 2 ] || break
      if esperar_highlights 30; then
        esperar_boton_jugar 30 || true
        captura 14e_3d_tras_el_cambio
        seguir_en_3d || true      # play on from the stop
      fi
      continue
    fi
    if [ "${KLB_PASEO_TANDA:-0}" = 1 ]; then
      n_final=$(( ${n_final:-0} + 1 ))
      captura "$(printf '15_3d_final_%03d' "$n_final")" >/dev/null
    else
      captura 15_3d_final >/dev/null
    fi
    sleep 2
  done
  echo "screenshot: $salida/15_3d_final.png"
  esperar 4;  captura 16_highlights_final
  clic 754 556                    # continue after the final whistle
  esperar 5;  captura 17_tras_el_partido
  # In the shoot-out's build a match level at full time stops there for the manager with the kicks
  # to come ("PENALTIES 0 - 0"): the button played on, and the kicks are pictured in the window
  # every 2 s (15b_3d_tanda_NNN), then the screen after them (16b: FULL TIME with the kicks scored)
  # and what follows its continue (17b). A match decided in its 90 minutes went on to 17 instead.
  if [ "${KLB_PASEO_TANDA:-0}" = 1 ] && [ "${KLB_PASEO_TANDA_YA:-0}" != 1 ] && esperar_ventana_3d si 30; then
    for k in $(seq 1 150); do
      en_ventana_3d || break
      captura "$(printf '15b_3d_tanda_%03d' "$k")" >/dev/null
      sleep 2
    done
    echo "screenshot: $salida/15b_3d_tanda_001.png and on"
    esperar 4;  captura 16b_highlights_tras_tanda
    clic 754 556                  # continue after the kicks
    esperar 5;  captura 17b_tras_el_partido
  fi
  informe_sonido
  if [ "${KLB_PASEO_GOL:-0}" = 1 ]; then
    # The saved goal in the goal gallery of a new start: the list, the goal (its row among the
    # files in name order), played back in the simulator's window, then back in the gallery.
    goles="${KLB_GAME_DIR:-game}/goles"
    nuevo=$(ls -t "$goles"/*.rpl | head -1)
    fila=$(ls "$goles"/*.rpl | sort | grep -n -F "$nuevo" | cut -d: -f1)
    echo "saved goal: $nuevo (row $fila)"
    paseo_reiniciar 18_menu_inicio_otra_vez
    clic 584 252                  # HISTORY: the goal gallery
    esperar 3;  captura 19_galeria
    clic 179 564                  # LIST
    esperar 2;  captura 20_galeria_lista
    clic 200 $((132 + 18 * (fila - 1)))
    esperar 1;  captura 21_galeria_gol_guardado
    clic 468 462                  # play it
    sleep 2;    captura 22_gol_cargando
    for k in 1 2 3 4 5 6 7 8; do sleep 2; captura "23_gol_reproduccion_$k"; done
    tecla Escape
    esperar 4;  captura 24_galeria_tras_gol
  fi
  exit 0
fi
# The highlights screen's continue button (bottom right) as a signature: it is drawn while the match
# plays and covered once play has stopped for the manager (half time, the final whistle).
etiqueta_parada() { DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 36x24+730+535 +repage -format "%#" info:; }
# esperar_parada WORD N: once WORD has been noted N times, waits (at most 300 s: the walk-off after a
# whistle plays on the screen first) until the button differs from $etiqueta_juego, taken in play.
esperar_parada() {
  local i
  esperar_suceso "$1" "$2" 900 || true
  for i in $(seq 1 300); do
    [ "$(etiqueta_parada)" != "$etiqueta_juego" ] && return 0
    sleep 1
  done
  echo "the screen did not stop after $1 ($2 in all)" >&2
}
# parada_resumen NAME: one look at the highlights screen for a stop for the manager (a man of his
# sent off or hurt); the second look in a row that finds it pictures it (NAME_K) and plays on from
# it. It counts in its caller's `cubierto` and `k`.
parada_resumen() {
  if [ "$(etiqueta_parada)" != "$etiqueta_juego" ]; then
    cubierto=$((cubierto + 1))
    if [ "$cubierto" -ge 2 ]; then
      k=$((k + 1)); cubierto=0
      captura "${1}_$k"
      clic 754 556              # play on from the stop
      sleep 2
    fi
  else
    cubierto=0
  fi
}
# esperar_reanudaciones_resumen N: on the highlights screen, until play has started N times in all
# (the kick-off's included) or the first half has ended, whichever comes first (at most 600 s): a half
# with fewer restarts ends with the screen stopped for the manager, where nothing more is noted. A
# stop for the manager on the way (a man of his sent off or hurt: the button covered twice running
# before the whistle) is pictured (10a_highlights_parada_K) and played on from.
esperar_reanudaciones_resumen() {
  local i k=0 cubierto=0 n
  for i in $(seq 1 300); do
    kill -0 "$juego_pid" 2>/dev/null || return 1
    n=$(grep -c '^juego$' "$KLB_PASEO_SUCESOS" || true)
    [ "$n" -ge "$1" ] && return 0
    if [ "$(grep -c '^fin_periodo$' "$KLB_PASEO_SUCESOS" || true)" -ge 1 ]; then
      echo "the first half ended after $n starts of play (fewer than $1)" >&2
      return 0
    fi
    parada_resumen 10a_highlights_parada
    sleep 2
  done
  echo "play did not start $1 times within 600 s ($n)" >&2
  return 1
}
# hasta_el_final_resumen: on the highlights screen, until the second half's end has been noted (at
# most 900 s), a stop for the manager on the way (a man of his sent off or hurt) pictured
# (12a_highlights_parada_K) and played on from, as in the first half.
hasta_el_final_resumen() {
  local i k=0 cubierto=0
  for i in $(seq 1 450); do
    kill -0 "$juego_pid" 2>/dev/null || return 1
    [ "$(grep -c '^fin_periodo$' "$KLB_PASEO_SUCESOS" || true)" -ge 2 ] && return 0
    parada_resumen 12a_highlights_parada
    sleep 2
  done
  echo "the second half did not end within 900 s" >&2
  return 1
}
clic 754 556                      # the play button: kick-off
if [ "${KLB_SIMULADOR:-1}" != 0 ]; then
  # The summary plays at the pace the screen's speed sets: each picture waits for what it shows, as
  # the game notes it. Mid-match: a moment after play has started again for the fourth time, or at
  # the half's whistle where play stopped fewer times (the stoppages come at real football's rate a
  # minute of play, so a half of a few minutes may have none): the screen then stops for the manager,
  # and waiting on would wait for nothing. Half time: the whistle, then the walk-off, then the screen stopped for the manager.
  sleep 2;    etiqueta_juego=$(etiqueta_parada)
  esperar_reanudaciones_resumen 4 || true
  sleep 1;    captura 10_highlights_partido
  esperar_parada fin_periodo 1
  sleep 1;    captura 11_highlights_descanso
else
  esperar 12; captura 10_highlights_partido
  esperar 25; captura 11_highlights_descanso
fi
# The human side's ADV. TACTICS button (967), left for the home side, right for the away side: the
# side whose button column differs from the field below it holds the buttons.
if [ "$(pixel 5 230)" != "$(pixel 5 320)" ]; then x_avanzadas=47; else x_avanzadas=575; fi
clic "$x_avanzadas" 242           # ADV. TACTICS during the match: the match's sides in the header
esperar 3;  captura 11b_tacticas_avanzadas_partido
clic 720 578                      # back: the highlights screen at half time again
esperar 3;  captura 11c_highlights_tras_tacticas
# The team screens opened at half time offer only what a manager may do in a match (no section
# panel, no match options): the line-up (11d), a player's card asked for by the right button on his
# row (11e, without the physio and the sacking; its COACH and MARKET bars open, 11e1 and 11e2), its
# back arrow to the line-up again (11f), the options window from there (11g), then back to the
# highlights screen.
clic "$x_avanzadas" 175           # LINE-UP
esperar 3;  captura 11d_alineacion_en_partido
DISPLAY=$pantalla_x xdotool mousemove 110 153 sleep 0.3 click 3   # the fourth starter's card
esperar 3;  captura 11e_ficha_en_partido
clic 130 565                      # the COACH bar's arrow: its items upwards
esperar 1;  captura 11e1_ficha_entrenador_en_partido
clic 130 565                      # closed again
esperar 1
clic 300 565                      # the MARKET bar's arrow
esperar 1;  captura 11e2_ficha_mercado_en_partido
clic 300 565                      # closed again
esperar 1
clic 720 578                      # back: the line-up again
esperar 3;  captura 11f_alineacion_tras_ficha
clic 737 493                      # the options window
esperar 2;  captura 11g_opciones_en_partido
clic 537 563                      # OK
esperar 2
clic 720 578                      # back: the highlights screen at half time
esperar 3;  captura 11h_highlights_tras_alineacion
clic 754 556                      # play the second half
if [ "${KLB_SIMULADOR:-1}" != 0 ]; then
  # The final whistle (the second period's end noted), then the screen stopped.
  sleep 2;    etiqueta_juego=$(etiqueta_parada)
  hasta_el_final_resumen || true
  esperar_parada fin_periodo 2
  sleep 1;    captura 12_highlights_final
else
  esperar 40; captura 12_highlights_final
fi
clic 754 556                      # continue after the final whistle
esperar 5;  captura 13_tras_el_partido   # the match information at the final whistle (942)
clic 261 460                      # the home club's STATISTICS: the squad statistics of the match (943)
esperar 3;  captura 14_estadisticas_partido
clic 720 578                      # back: the match information again
esperar 3;  captura 15_informacion_otra_vez
clic 748 549                      # continue: on to the hub
esperar 5;  captura 16_hub_tras_el_partido
clic 735 364                      # the manager section's STATISTICS: the season's (943)
esperar 3;  captura 17_estadisticas_temporada
