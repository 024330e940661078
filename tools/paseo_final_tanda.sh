#!/usr/bin/env bash
# A cup final watched in 3D to its extra time and shoot-out, by the start menu's virtual
# competition as a player reaches it: FRIENDLY AND VIRTUAL GAME, CUP - ONE LEG of two clubs filled
# with any clubs, the first place human with a name typed (01 to 03), the final's hub (05), the
# match options set to WATCH (06; only the shortest length can be chosen), and the final watched
# (07 onwards): the 3D window pictured every 10 s (08_3d_KKK; every 2 s once the 90 minutes are
# over, so that extra time's kick-off and the kicks each have their pictures), every stop of the
# live-match screen as it waits for its play button (09_parada_KK: half time, full time level, the
# break of extra time, its end with the kicks to come, the end after the kicks), a burst of four
# pictures as play goes on from each (09_parada_KK_vuelta_N: the window coming back, and the main
# window's analysis box it uncovers meanwhile, which says what is being prepared), then the screen
# after the match (10_tras_partido: the match information), the champion screen (10b_campeon) and
# its RESULTS (11_resultados: the final's box with the shoot-out's winner). About a third of the
# finals are level after 90 minutes and one in five or so goes to its kicks: a final decided in its
# 90 minutes or in extra time is followed by another from the start menu, up to KLB_PASEO_FINALES
# finals (4 by default; some 7 to 10 minutes each) until one has gone to its kicks. The final's
# number starts each picture's name (1_..., 2_...).
#
#     tools/paseo_final_tanda.sh [output folder]
#
# The game folder: KLB_GAME_DIR (build/juego_final_tanda by default, made afresh). The language,
# the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_final_tanda}
rm -rf "$KLB_GAME_DIR"
# The game as it starts by default: 3D offered where a context can be made.
paseo_3d=1
source tools/paseo_comun.sh
mkdir -p "${1:-build/capturas_final_tanda}"
KLB_PASEO_SUCESOS="$(realpath "${1:-build/capturas_final_tanda}")/sucesos.txt"
export KLB_PASEO_SUCESOS
: > "$KLB_PASEO_SUCESOS"
paseo_iniciar "${1:-build/capturas_final_tanda}" 83

# The live-match screen waiting for its play button: the hint beside the pitch that says to press
# it shows (its backing's blue at the foot of its column, above the round buttons).
espera_boton() { [ "$(pixel 676 460)" = 142850 ]; }
cuenta() { grep -c "^$1\$" "$KLB_PASEO_SUCESOS" || true; }

# final_vista N: one final from the start menu to the screen after it; true when it went to its kicks.
final_vista() {
  prefijo_captura="${1}_"
  : > "$KLB_PASEO_SUCESOS"
  paseo_competicion_virtual 01_competicion_virtual
  clic 630 226                    # the competition kind's drop-down
  esperar 1
  clic 570 269                    # CUP - ONE LEG
  esperar 2
  clic 630 271                    # the team count's drop-down
  esperar 1;  captura 02_equipos
  clic 624 285                    # two: the cup is its final
  esperar 1
  clic 579 393                    # FILL UP WITH: ANY TEAM
  esperar 2
  clic 47 240                     # the first place's human/computer switch
  esperar 1
  DISPLAY=$pantalla_x xdotool key ctrl+a End
  local i
  for i in $(seq 1 32); do DISPLAY=$pantalla_x xdotool key BackSpace; done
  paseo_teclear "Ramiro"
  DISPLAY=$pantalla_x xdotool key Return
  esperar 1;  captura 03_humano
  clic 748 548                    # CONTINUE: the final's hub
  esperar 6;  captura 05_hub
  en_el_hub || { echo "final $1: no hub after the set-up (in front: $(ventana_delante))" >&2; return 2; }
  clic 763 479                    # the match options
  esperar 4
  clic 283 125                    # WATCH
  esperar 2;  captura 06_opciones_partido
  clic 748 548                    # accept: the hub
  esperar 3
  clic 748 549                    # continue: the final
  esperar 3;  captura 07_highlights_inicio
  [ "$(ventana_delante)" = 954 ] || { echo "final $1: no live-match screen (in front: $(ventana_delante))" >&2; return 2; }
  clic 754 556                    # play: the match's window
  esperar_ventana_3d si 120 || true
  # The match to its end: the window pictured while it plays, every stop pictured and played on
  # from; the end is the stop from which play brings no window back.
  local n=0 paradas=0 intervalo t0
  t0=$(date +%s)
  while [ $(( $(date +%s) - t0 )) -lt 1500 ]; do
    kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended during the final ($(fin_del_juego))" >&2; exit 1; }
    if en_ventana_3d; then
      n=$((n + 1))
      captura "$(printf '08_3d_%03d' "$n")" >/dev/null
      intervalo=10
      [ "$(cuenta fin_periodo)" -ge 2 ] && intervalo=2
      sleep "$intervalo"
    elif espera_boton; then
      paradas=$((paradas + 1))
      sleep 1;  captura "$(printf '09_parada_%02d' "$paradas")"
      clic 754 556                # play on (or, after the end, continue)
      # The window coming back: what stands uncovered while it does (the main window's analysis
      # box, which says what is being prepared) is pictured in a burst.
      local k
      for k in 1 2 3 4; do
        captura "$(printf '09_parada_%02d_vuelta_%d' "$paradas" "$k")" >/dev/null; sleep 0.2
      done
      esperar_ventana_3d si 30 2>/dev/null || { [ "$(ventana_delante)" = 954 ] || break; }
    else
      sleep 1
    fi
  done
  esperar 3;  captura 10_tras_partido
  echo "final $1: $n pictures of the window, $paradas stops; in front $(ventana_delante)"
  if [ "$(ventana_delante)" = 942 ]; then
    clic 748 548                  # the match information's continue: the champion screen
    esperar 4;  captura 10b_campeon
  fi
  echo "noted on the pitch (count, what):"
  sort "$KLB_PASEO_SUCESOS" | uniq -c
  # The shoot-out's kicks: those taken with no penalty given before them in play.
  local kicks
  kicks=$(( $(cuenta lanzamiento_penalti) - $(cuenta penalti) ))
  if [ "$(ventana_delante)" = 966 ]; then
    clic 735 304                  # the champion screen's RESULTS: the final's box
    esperar 3;  captura 11_resultados
    clic 720 578                  # back: the champion screen
    esperar 3
  fi
  # Back to the start menu by the champion screen's continue.
  local k
  for k in $(seq 1 6); do
    [ "$(ventana_delante)" = 20030 ] && break
    clic 748 548; sleep 4
  done
  prefijo_captura=
  [ "$kicks" -gt 0 ]
}

esperar_ventana 20030 60
paseo_menu_inicio
finales=${KLB_PASEO_FINALES:-4}
for f in $(seq 1 "$finales"); do
  if final_vista "$f"; then
    echo "final $f went to its kicks"
    exit 0
  fi
  [ "$(ventana_delante)" = 20030 ] || { echo "final $f: the start menu did not come back (in front: $(ventana_delante))" >&2; exit 1; }
done
echo "no final of $finales went to its kicks" >&2
exit 1
