#!/usr/bin/env bash
# Walks one manager's game over three seasons under a virtual X display, by the hub's continue day
# after day as a player plays through them: a new game with a picked club (coach mode off, the manager
# runs the whole club), then continue until the third season is well under way. Screenshots, each
# named by its season (T1_, T2_, T3_):
#  - every screen of a season's close as it opens by itself (the cup finals 947, the end of the
#    leagues 946, the overall standings 977, the award pages 948 and 936, and whatever else comes up
#    between the last match day and the next season's first day), then the new season's first day
#    (the clubs in the international competitions 949, the start of the leagues 945, the
#    pre-season 937) as Tn_NNN_ID;
#  - a review of the hub on the first day of each season and again KLB_MITAD continues (default 40)
#    into the third: each section's panel and every entry of each section (finance, manager, coach,
#    tracking, market: the club's and the manager's history and records, the squad and the youth
#    side, the contracts, the season's figures, the stadium, the calendar), Tn_rev_SECTION_NN (the
#    third season's second review T3_rev2_SECTION_NN);
#  - the hub every KLB_PASEO_CADA continues (default 25), the match information 942 every tenth
#    time, any message box (answered OK) as Tn_NNN_mensaje;
#  - with KLB_REVISTA_CADA=N, every N continues that end on the hub, the screens a player looks at
#    as the season goes on (Tn_NNN_mes_NAME): the injured and the next rival (manager), the training
#    week (coach), the results, the standings, the league's progress, the scorers and the calendar
#    (tracking), the board (finance);
#  - in the second season, after its review, a save in slot 1 (the game folder's partida01.sav
#    removed first) and the hub it holds (T2_guardada_hub); once the third season's
#    review is done the program is ended, started again, LOAD GAME, slot 1, and the loaded hub
#    (T3_cargada_hub) is compared with T2_guardada_hub: the pixels that differ are printed; before
#    the load, the start menu's HISTORY (the goal gallery after the seasons played, Tn_galeria) and
#    its BACK.
#
#     tools/screenshot_tres_temporadas.sh [output folder]
#
# The game runs as tools/paseotemporadas/klb_temporadas: the same program with the board's and the
# fans' dismissals held off (each noted in the record, printed at the end as "held: ..."), so that
# one game reaches its third season whatever its results; KLB_DESPIDOS=1 runs the game itself (a
# dismissal then ends the walk on the start menu). KLB_CLUB_ESCUDO picks another club (see
# paseo_elegir_club). The game folder is KLB_GAME_DIR (build/juego_tres_temporadas_KEY by default,
# KEY the language digit (es for none), so that two languages can walk at once). KLB_DIAS (default
# 460) bounds the continues; the walk stops once the third season's second review is done, then
# loads the save. KLB_PASEO_PAUSA (seconds, default 2) is the wait after each continue. The
# language, the display and the waits: see tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
tecla=${KLB_IDIOMA_TECLA-3}
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_tres_temporadas_${tecla:-es}}
rm -f "$KLB_GAME_DIR/save/partida01.sav"
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_tres_temporadas}" 40
rm -f "$salida"/T[0-9]_*.png

temporada=1
# captura_t NAME: a screenshot named by the season.
captura_t() { captura "T${temporada}_$1"; }

# revista NAME X Y N: a section of the hub (its screenshots named by $rev, rev or rev2), its panel,
# then each of its N entries opened and left by the hub button (a screen without it by its continue,
# a question after it answered yes).
revista() {
  local nombre=$1 x=$2 y=$3 n=$4 i
  clic "$x" "$y"; sleep 2
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 130x420+670+130 "png:$salida/T${temporada}_${rev}_${nombre}_panel.png"
  for i in $(seq 1 "$n"); do
    clic "$x" "$y"; sleep 2
    clic 735 $((288 + 15 * i)); sleep 4
    captura_t "$(printf '%s_%s_%02d' "$rev" "$nombre" "$i")"
    clic 768 238                    # back to the hub
    local _
    for _ in 1 2 3 4 5; do sleep 1; en_el_hub && break; done
    if ! en_el_hub; then
      clic 748 549; sleep 2; [ "$(ventana_delante)" = mensaje ] && { clic 463 401; sleep 2; }
    fi
    en_el_hub || { echo "T${temporada} $nombre $i: the hub did not come back (in front: $(ventana_delante))" >&2; return 1; }
  done
}
# revista_hub [NAME]: the hub and every section's entries, named Tn_NAME_... (rev by default).
revista_hub() {
  rev=${1:-rev}
  en_el_hub || return 0
  captura_t "${rev}_00_hub"
  revista 21_finanzas 768 202 9
  revista 22_manager 741 213 9
  revista 23_entrenador 720 234 2
  revista 24_seguimiento 703 257 8
  revista 25_mercado 684 279 9
}

# revista_mes NAME: the screens a player looks at as the season goes on, each opened from its
# section's panel and left by the hub button, named Tn_NAME_mes_SCREEN. The manager's panel has its
# shirt numbers entry only while they can be changed: the next rival is its last entry, the ninth or
# else the eighth.
revista_mes() {
  local nombre=$1 entrada que x y i
  en_el_hub || return 0
  for entrada in "lesionados 741 213 7" "rival 741 213 9" "entrenamiento 741 213 6" \
                 "resultados 703 257 1" "clasificacion 703 257 2" "progreso 703 257 3" \
                 "goleadores 703 257 5" "calendario 703 257 7" "directiva 768 202 3"; do
    read -r que x y i <<< "$entrada"
    clic "$x" "$y"; sleep 2
    clic 735 $((288 + 15 * i)); sleep 4
    if [ "$que" = rival ] && en_el_hub; then
      clic "$x" "$y"; sleep 2
      clic 735 $((288 + 15 * 8)); sleep 4
    fi
    captura_t "${nombre}_mes_${que}"
    clic 768 238; sleep 1               # back to the hub
    local _
    for _ in 1 2 3 4 5; do en_el_hub && break; sleep 1; done
    en_el_hub || { echo "T${temporada} $nombre $que: the hub did not come back (in front: $(ventana_delante))" >&2; return 1; }
  done
}

# guardar: the hub's save window, slot 1: the game is saved as it stood at the start of the day and
# a message says so; its OK, the window's way back, and the hub the save holds (T2_guardada_hub).
guardar() {
  clic 661 483; sleep 3; captura_t guardar_ventana
  clic 400 201; sleep 3; captura_t guardar_mensaje
  [ "$(ventana_delante)" = mensaje ] && { clic 578 401; sleep 2; }
  clic 720 578                      # the save window's way back
  local _
  for _ in 1 2 3 4 5; do sleep 1; en_el_hub && break; done
  en_el_hub || { echo "the save window did not lead back to the hub (in front: $(ventana_delante))" >&2; return 1; }
  captura_t guardada_hub
  guardada=1
}

paseo_menu_inicio
paseo_elegir_club
# The first day's screens by themselves, then the first season's review.
for _ in $(seq 1 60); do
  case "$(ventana_delante)" in
    911|900) break ;;
    949|945|937) n=$(ventana_delante); captura_t "000_$n"; clic 748 548; esperar 3 ;;
    *) sleep 1 ;;
  esac
done
revista_hub

pausa=${KLB_PASEO_PAUSA:-2}
cada=${KLB_PASEO_CADA:-25}
mitad=${KLB_MITAD:-40}
cierre=0; revisar=0; guardada=0; inicio_t3=0; informacion=0
for paso in $(seq 1 "${KLB_DIAS:-460}"); do
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  paseo_aviso_alineacion "$(printf 'T%d_%03d_aviso' "$temporada" "$paso")"
  delante=$(ventana_delante)
  case "$delante" in
    971)
      captura_t "$(printf '%03d_ofertas' "$paso")"
      paseo_nuevo_club "$(printf 'T%d_%03d_nuevo_club' "$temporada" "$paso")"
      continue ;;
    20030)
      captura_t "$(printf '%03d_menu_inicio' "$paso")"
      echo "season $temporada, continue $paso: the game went back to the start menu" >&2
      exit 1 ;;
    946|947|977)
      cierre=1
      captura_t "$(printf '%03d_%s' "$paso" "$delante")"
      continue ;;
    948|936)
      # The award pages: the players of a month, or of the year and the others as a season closes.
      captura_t "$(printf '%03d_%s' "$paso" "$delante")"
      continue ;;
    949|945|937)
      if [ "$cierre" = 1 ]; then
        temporada=$((temporada + 1)); cierre=0; revisar=1
        [ "$temporada" = 3 ] && inicio_t3=$paso
      fi
      captura_t "$(printf '%03d_%s' "$paso" "$delante")"
      continue ;;
    mensaje)
      captura_t "$(printf '%03d_mensaje' "$paso")"
      clic 578 401; sleep 2
      continue ;;
    923)
      # The line-up, opened by a message's OK: REALIGN, then back to the hub.
      captura_t "$(printf '%03d_alineacion' "$paso")"
      clic 529 193; sleep 1
      clic 768 238; sleep 3
      continue ;;
    942)
      informacion=$((informacion + 1))
      [ $((informacion % 10)) -eq 1 ] && captura_t "$(printf '%03d_942' "$paso")"
      continue ;;
  esac
  if ! en_el_hub; then
    # Any other screen: kept while a season closes, otherwise once per title.
    titulo=$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 240x40+560+0 -format '%#' info:)
    if [ "$cierre" = 1 ] || [ "$titulo" != "${titulo_anterior:-}" ]; then
      captura_t "$(printf '%03d_%s' "$paso" "$delante")"
    fi
    titulo_anterior=$titulo
    continue
  fi
  if [ "$revisar" = 1 ]; then
    revisar=0
    revista_hub
    [ "$temporada" = 2 ] && guardar
    continue
  fi
  if [ "$temporada" = 3 ] && [ $((paso - inicio_t3)) -ge "$mitad" ]; then
    revista_hub rev2
    break
  fi
  [ $((paso % cada)) -eq 0 ] && captura_t "$(printf '%03d_hub' "$paso")"
  if [ "${KLB_REVISTA_CADA:-0}" -gt 0 ] && [ $((paso % KLB_REVISTA_CADA)) -eq 0 ]; then
    revista_mes "$(printf '%03d' "$paso")"
  fi
done
[ "$temporada" = 3 ] || echo "the walk ended in season $temporada (KLB_DIAS ${KLB_DIAS:-460})" >&2

# The dismissals held off (the record starts empty again when the game is started again).
grep '^=despido' "$KLB_PASEO_PANTALLAS" | sort | uniq -c | sed 's/^/held: /' || true
if [ "$guardada" = 1 ]; then
  paseo_reiniciar "T${temporada}_cargar_menu_inicio"
  clic 498 251; sleep 4; captura_t galeria             # HISTORY: the goal gallery
  clic 720 578; sleep 3                                # BACK
  [ "$(ventana_delante)" = 20030 ] || echo "the goal gallery's BACK left $(ventana_delante) in front" >&2
  clic 584 519; sleep 3; captura_t cargar_ventana   # LOAD GAME
  clic 400 201; sleep 8                              # slot 1
  for _ in 1 2 3 4 5; do en_el_hub && break; sleep 2; done
  captura_t cargada_hub
  diferentes=$(compare -metric AE "$salida/T2_guardada_hub.png" "$salida/T${temporada}_cargada_hub.png" null: 2>&1 || true)
  echo "the loaded hub against the one after the save: $diferentes pixels differ"
fi
echo "seasons reached: $temporada"
