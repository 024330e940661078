#!/usr/bin/env bash
# Walks a coach's career over three season changes under a virtual X display, as a new user who
# coaches (coach mode on, as in a new game folder): NEW GAME, the job offers, his name and the first
# contract, then the hub's continue season after season. At each season's change the career job
# offers (971) stand in front: his contract has run a season, so his row is open and the offers are
# his (NNN_ofertas_cambio_K). At the change KLB_CAMBIO_OFERTA (1 by default) he takes the first
# offer (its contract, NNN_contrato_cambio_K, ACCEPT); at the others he stays (CONTINUE), and when
# his contract has run out his club puts a new one before him (NNN_renovacion_cambio_K, ACCEPT; with
# KLB_PASEO_RECHAZO=1 first CANCEL, whose question is NNN_renovacion_pregunta_K, answered NO); a
# manager without a club (dismissed on the way) takes the first offer at any change.
# Every other screen than the hub is kept once per title band (NNN_pantalla_ID), the hub every
# KLB_PASEO_CADA continues (20) and on the first day of each season (NNN_hub_cambio_K); a message
# that comes over a day (the board's warning that his post is in danger, the dismissal) is kept
# (NNN_mensaje) and closed by its OK. A dismissal
# on the way leaves him on the job search without a club (NNN_sin_club, kept), where the weeks go
# on until a job offer comes. On the first hub and on each season's first hub the squad (the
# players' ages and contracts: a season older), the youth squad (the boys who came up) and the
# coach's own contract on the job search and his history (the clubs he has left, and the season
# under way) are pictured (NNN_plantilla_K, NNN_juveniles_K, NNN_contrato_entrenador_K,
# NNN_historial_K; K 0 for the first season), each left by the hub button.
#
# The season's close pictures the screens that come up by themselves (the players who retire, the
# boys who come up, the contracts that end: NNN_pantalla_ID); the history shows the board's
# objective and its confidence season by season.
#
#     tools/screenshot_carrera_contratos.sh [output folder]
#
# KLB_CAMBIOS (3) is the number of season changes walked, KLB_DIAS (500) the most continues.
# A career is walked in parts of a season change or two, each well under a quarter of an hour:
# KLB_PASEO_GUARDAR=N saves the game in slot N where the part stops, on the last change's first hub
# or after KLB_DIAS continues (the slot's file in the game folder removed first; the save is written
# as that day ends, so one continue follows it), and
# KLB_PASEO_CARGAR=N starts the next part from the start menu's LOAD GAME, slot N, in place of a new
# game; KLB_CAMBIOS_ANTES names the changes the loaded game has behind it (0), so that the pictures
# of its changes keep their numbers (K).
# KLB_PASEO_PAUSA (seconds, default 2) is the wait after each continue. The language, the display
# and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_carrera_contratos}" 65
rm -f "$salida"/*.png

paseo_menu_inicio
if [ -n "${KLB_PASEO_CARGAR:-}" ]; then
  clic 584 519; esperar 3           # LOAD GAME
  captura 00_cargar
  clic 400 $((165 + 36 * KLB_PASEO_CARGAR)); esperar 8
  for _ in 1 2 3 4 5 6 7 8 9 10; do en_el_hub && break; sleep 2; done
  en_el_hub || { captura 00_cargada; echo "the loaded game did not reach the hub (in front: $(ventana_delante))" >&2; exit 1; }
  captura 00_cargada_hub
else
  paseo_nueva_partida
fi

# guardar N: the hub's save window, slot N, the message that says so and its OK, the way back to the
# hub, and one continue: the save is written as the day ends. The slot's earlier file is set aside
# first (so that no question of writing over it comes) and put back when no new one is written.
guardar() {
  local archivo="${KLB_GAME_DIR:-game}/save/partida$(printf '%02d' "$1").sav"
  # The screens of the day still in front (a season's close has half a dozen) go by their CONTINUE,
  # at the hub's continue's place; the change's job offers end the wait.
  local _
  for _ in $(seq 1 12); do
    en_el_hub && break
    [ "$(ventana_delante)" = 971 ] && break
    clic 748 549; sleep 2
    paseo_aviso_alineacion "$(printf '%03d_aviso_guardar' "$paso")"
  done
  en_el_hub || { echo "no hub to save from (in front: $(ventana_delante)); slot $1 left as it was" >&2; return 1; }
  if [ -e "$archivo" ]; then mv "$archivo" "$archivo.anterior"; fi
  clic 661 483; esperar 3; captura "$(printf '%03d_guardar_ventana' "$paso")"
  clic 400 $((165 + 36 * $1)); esperar 3
  captura "$(printf '%03d_guardar_mensaje' "$paso")"
  [ "$(ventana_delante)" = mensaje ] && { clic 578 401; esperar 2; }
  clic 720 578                      # the save window's way back
  for _ in 1 2 3 4 5; do sleep 1; en_el_hub && break; done
  clic 748 549                      # continue: the day ends and the save is written
  for _ in $(seq 1 30); do [ -s "$archivo" ] && break; sleep 1; done
  if [ ! -s "$archivo" ]; then
    [ -e "$archivo.anterior" ] && mv "$archivo.anterior" "$archivo"
    echo "the save in slot $1 was not written; its earlier file is back" >&2
    return 1
  fi
  rm -f "$archivo.anterior"
  echo "saved in slot $1 ($archivo)"
}

# revista_temporada K: on the hub, the squad, the youth squad, the coach's contract and his history,
# each back to the hub by its button.
revista_temporada() {
  local base
  base=$(printf '%03d' "$paso")
  en_el_hub || return 0
  entrada "${base}_plantilla_$1" 684 279 8
  al_hub || return 0
  entrada "${base}_juveniles_$1" 684 279 9
  al_hub || return 0
  clic 721 234; esperar 2            # the coach section
  clic 735 333; esperar 3            # COACHES: his contract on the job search
  captura "${base}_contrato_entrenador_$1"
  al_hub || return 0
  entrada "${base}_historial_$1" 721 234 1
  al_hub || return 0
}

pausa=${KLB_PASEO_PAUSA:-2}
cada=${KLB_PASEO_CADA:-20}
cambios_max=${KLB_CAMBIOS:-3}
cambio_oferta=${KLB_CAMBIO_OFERTA:-1}
cambios=${KLB_CAMBIOS_ANTES:-0}
cambios_max=$((cambios + cambios_max))
paso=0
titulo_anterior=
revista_temporada "$cambios"
while [ "$cambios" -lt "$cambios_max" ] && [ "$paso" -lt "${KLB_DIAS:-500}" ]; do
  paso=$((paso + 1))
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  paseo_aviso_alineacion "$(printf '%03d_aviso' "$paso")"
  # A message of the club over the day (the board's warning, the dismissal): kept, and its OK.
  if [ "$(ventana_delante)" = mensaje ]; then
    captura "$(printf '%03d_mensaje' "$paso")"
    clic 578 401; esperar 2
  fi
  delante=$(ventana_delante)
  case "$delante" in
    971)
      cambios=$((cambios + 1))
      esperar 1;  captura "$(printf '%03d_ofertas_cambio_%d' "$paso" "$cambios")"
      if [ "$cambios" != "$cambio_oferta" ]; then
        clic 748 549                # CONTINUE: he stays
        esperar 3
        if [ "$(ventana_delante)" = ventana ]; then
          captura "$(printf '%03d_renovacion_cambio_%d' "$paso" "$cambios")"
          if [ "${KLB_PASEO_RECHAZO:-0}" = 1 ]; then
            clic 265 420            # CANCEL: turning it down costs him the club, so it asks first
            esperar 2
            if [ "$(ventana_delante)" = mensaje ]; then
              captura "$(printf '%03d_renovacion_pregunta_%d' "$paso" "$cambios")"
              clic 578 401          # NO: the club's terms stay before him
              esperar 2
            fi
          fi
          clic 547 420              # ACCEPT: the club's new contract
          esperar 4
        fi
      fi
      # At the change that takes an offer, and whenever he has no club (CONTINUE waits for one).
      if [ "$(ventana_delante)" = 971 ]; then
        clic 210 310                # the first offer
        esperar 3;  captura "$(printf '%03d_contrato_cambio_%d' "$paso" "$cambios")"
        clic 547 420                # ACCEPT
        esperar 5
      fi
      paseo_info_temporada
      paseo_pretemporada
      captura "$(printf '%03d_hub_cambio_%d' "$paso" "$cambios")"
      revista_temporada "$cambios"
      titulo_anterior=
      continue
      ;;
    20030)
      captura "$(printf '%03d_menu_inicio' "$paso")"
      echo "the game went back to the start menu" >&2
      exit 1
      ;;
    1002)
      # Without a club: the job search of the Mondays; the weeks go on by its continue.
      [ -z "${sin_club:-}" ] && captura "$(printf '%03d_sin_club' "$paso")"
      sin_club=1
      continue
      ;;
  esac
  sin_club=
  if en_el_hub; then
    titulo_anterior=
    [ $((paso % cada)) -eq 0 ] && captura "$(printf '%03d_hub' "$paso")"
    continue
  fi
  titulo=$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 240x40+560+0 -format '%#' info:)
  [ "$titulo" = "$titulo_anterior" ] && continue
  titulo_anterior=$titulo
  captura "$(printf '%03d_pantalla_%s' "$paso" "$delante")"
done
echo "season changes walked: $cambios in $paso continues"
[ -n "${KLB_PASEO_GUARDAR:-}" ] && guardar "$KLB_PASEO_GUARDAR"
exit 0
