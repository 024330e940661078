#!/usr/bin/env bash
# A strong club's season to its trophies, under a virtual X display, in the language of the digit
# held at start-up, in parts of up to fifteen minutes each on one game folder (KLB_PASEO_TRAMO, 1 by
# default, then 2, 3 ...). Part 1: the general options with coach mode off, the international
# call-ups and the champion screens ticked, a club of the first division that plays the European
# Cup and gives the national team players, then the hub's continue KLB_DIAS times (80). Each part
# saves into slot 1 at the hub when its continues or its time (KLB_PASEO_MINUTOS, 14) run out; the
# next part loads that save by LOAD GAME and goes on, until the next season's first hub, where the
# squad is pictured and the walk says it is over. On the way: the hub's "The line-up is not valid."
# question (a player away with his national team, injured or banned) answered NO the first
# KLB_ALINEACION_NO times (12) of each part, the line-up it opens pictured and left as it stands by
# the back arrow, with the line-up's own warning, then YES; every screen other than the hub pictured
# as it stands (the matches' information, the champion screens 966 with their trophies, each with
# the page of its competition opened from it by RESULTS: a final's page, a two-legged super cup; the
# draws again after their FINISH, the award pages of the season's close) and the hub every
# KLB_PASEO_CADA continues (20).
#
#     tools/paseo_titulos.sh [output folder]
#
# KLB_GAME_DIR names the game folder (build/juego_titulos by default), made afresh by part 1 (it is
# emptied first) and kept by the later parts. KLB_CLUB_ESCUDO="x y" picks another club's badge (default the
# first division's fifteenth, "302 463", a club of the European Cup with three of the country's fifteen
# best players; "234 463", the European champion, plays the European and world super cups' finals
# in August and December). It runs klb_temporadas (built from tools/paseotemporadas/), the game with
# the board's and the fans' dismissals held off, seeded by KLB_PASEO_SEMILLA (7 by default) so that
# a walk meets the same season again; KLB_DESPIDOS=1 runs the game itself. KLB_DIAS bounds the later
# parts' continues too (200 there); KLB_PASEO_PAUSA (2) is the wait after each continue. The
# language, the display and the waits: see tools/paseo_comun.sh (English by default); the game's
# error output goes to errores.txt in the output folder unless KLB_PASEO_ERR names another file.
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_titulos}
tramo=${KLB_PASEO_TRAMO:-1}
case "$tramo" in
  1) rm -rf "$KLB_GAME_DIR" ;;
  [2-9]) [ -d "$KLB_GAME_DIR/save" ] || { echo "$KLB_GAME_DIR holds no game: run part 1 first" >&2; exit 1; } ;;
  *) echo "KLB_PASEO_TRAMO is a part's number, 1 to 9" >&2; exit 1 ;;
esac
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
export KLB_PASEO_SEMILLA=${KLB_PASEO_SEMILLA:-7}
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-302 463}
export KLB_CONVOCATORIAS=1 KLB_PANTALLA_CAMPEON=1
carpeta=${1:-build/capturas_titulos_$tramo}
mkdir -p "$carpeta"
export KLB_PASEO_ERR=${KLB_PASEO_ERR:-$carpeta/errores.txt}
source tools/paseo_comun.sh
paseo_iniciar "$carpeta" 96

# A champion screen among a season's first screens is pictured by campeon (below).
PASEO_CAMPEON=campeon

# aviso NAME: the hub's "The line-up is not valid." question (NAME) answered NO, KLB_ALINEACION_NO
# times at most (12): the line-up opens (NAME_alineacion, its players who cannot play marked) and is
# left by the back arrow as it stands, so that a player of the eleven away with his national team
# (or injured, or banned) brings the line-up's one-button warning (NAME_alineacion_aviso, counted in
# avisos), whose OK leads to the hub; then the continue again and its question answered YES, the
# automatic line-up. Past that number, or over another screen, as paseo_aviso_alineacion answers.
avisos=0
noes=0
aviso() {
  local debajo
  debajo=$(ventana_debajo)
  if [ "$noes" -ge "${KLB_ALINEACION_NO:-12}" ] || [ "$(pixel 424 396)" != 2D4978 ] ||
     { [ "$debajo" != 911 ] && [ "$debajo" != 900 ]; }; then
    paseo_aviso_alineacion "$1"
    return
  fi
  noes=$((noes + 1))
  captura "$1"
  clic 578 401                      # NO: the line-up
  esperar 3
  captura "$1_alineacion"
  clic 720 578                      # back (the hub button leaves without the line-up's checks)
  sleep 2
  local _
  if [ "$(ventana_delante)" = mensaje ]; then
    captura "$1_alineacion_aviso"
    avisos=$((avisos + 1))
    clic 578 401                    # OK
  fi
  for _ in 1 2 3 4 5; do en_el_hub && break; sleep 1; done
  # Without a goalkeeper who can play the line-up stays after its message: the automatic line-up
  # (REALIGN), and back.
  if [ "$(ventana_delante)" = 923 ]; then
    clic 529 193; esperar 1
    captura "$1_alineacion_realineada"
    clic 720 578; esperar 3
  fi
  en_el_hub || { captura "$1_sin_hub"; echo "the line-up did not lead back to the hub (in front: $(ventana_delante))" >&2; exit 1; }
  clic 748 549                      # the continue again: its question, YES
  sleep "$pausa"
  paseo_aviso_alineacion "$1_si"
}

# campeon NAME: a champion screen (NAME), then its competition's page by RESULTS (NAME_resultados),
# left by its back arrow for the champion screen again, whose continue goes on.
campeon() {
  captura "$1"
  clic 735 304; esperar 3
  captura "$1_resultados"
  clic 720 578                      # back
  esperar_ventana 966 10 || { captura "$1_sin_campeon"; exit 1; }
  esperar 1
}

pausa=${KLB_PASEO_PAUSA:-2}
paseo_menu_inicio
if [ "$tramo" = 1 ]; then
  paseo_elegir_club
  hasta_el_hub 04
  captura 05_hub
  dias=${KLB_DIAS:-80}
else
  clic 584 519; esperar 3;  captura 02_cargar   # LOAD GAME
  clic 400 201; esperar 10                      # slot 1
  hasta_el_hub 04
  captura 05_hub_cargado
  dias=${KLB_DIAS:-200}
fi

cada=${KLB_PASEO_CADA:-20}
limite=$(( $(date +%s) + 60 * ${KLB_PASEO_MINUTOS:-14} ))
inicios=$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)
for paso in $(seq 1 "$dias"); do
  nombre=$(printf 't%d%03d' "$tramo" "$paso")
  if [ "$(date +%s)" -gt "$limite" ]; then
    if en_el_hub; then
      grabar_en_el_hub "${nombre}_grabar"
      echo "part $tramo saved after $((paso - 1)) continues, its time run out: KLB_PASEO_TRAMO=$((tramo + 1)) goes on"
      exit 0
    fi
    captura "${nombre}_al_acabar_el_tiempo"
    echo "the walk's time ran out after $((paso - 1)) continues" >&2
    exit 1
  fi
  clic 748 549
  sleep "$pausa"
  if [ "$(ventana_delante)" = mensaje ] && [ "$(pixel 540 396)" = 2D4978 ]; then
    aviso "${nombre}_aviso"
    continue
  fi
  case "$(ventana_delante)" in
    971) captura "${nombre}_ofertas"; echo "dismissed: the job offers" >&2; exit 1 ;;
    20030) captura "${nombre}_menu_inicio"; echo "dismissed: the start menu" >&2; exit 1 ;;
    949|945|937)
      if [ "$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)" -gt "$inicios" ]; then
        hasta_el_hub "${nombre}_inicio"
        captura "${nombre}_hub_segunda_temporada"
        clic 684 279; esperar 2
        clic 735 408; esperar 3     # the squad
        captura "${nombre}_plantilla"
        al_hub || true
        echo "the next season's first hub after $paso continues; $avisos warnings of the line-up left with a player who cannot play"
        exit 0
      fi ;;
  esac
  if ! en_el_hub; then
    delante=$(ventana_delante)
    case "$delante" in
      966) campeon "${nombre}_$delante" ;;
      936) captura "${nombre}_$delante"; sorteo_terminado "${nombre}_sorteo_fin" ;;
      *) captura "${nombre}_$delante" ;;
    esac
  elif [ $((paso % cada)) -eq 0 ]; then
    captura "${nombre}_hub"
  fi
done
# On to a hub for the save: a season's first screens that stand by then are closed on the way.
for _ in 1 2 3 4 5 6; do
  en_el_hub && break
  case "$(ventana_delante)" in
    949|945|937|936|966) hasta_el_hub "t${tramo}_fin"; break ;;
  esac
  clic 748 549; sleep "$pausa"; paseo_aviso_alineacion "t${tramo}_fin_aviso"
done
grabar_en_el_hub "t${tramo}_fin_grabar"
echo "part $tramo saved after $dias continues ($avisos warnings of the line-up left with a player who cannot play): KLB_PASEO_TRAMO=$((tramo + 1)) goes on"
