#!/usr/bin/env bash
# The start menu's other roads played to their end by clicks, as a new player plays them:
#  - FRIENDLY MATCH: a Spanish club and an Italian one (the second chosen through the country list of
#    the map), the first run by a human manager with a name typed, the match options (the type page
#    also in its interactive mode, its players' columns named), the friendly
#    played as a result to its champion and back to the start menu (01 to 09); then a second friendly
#    watched (in 3D where the display can, a picture every 20 s) to the start menu again (10 to 19;
#    KLB_PASEO_VISIONADO=0 leaves it out);
#  - a virtual competition: a one-leg cup of four clubs filled with any clubs, the first one human,
#    its draw, rounds and final played to the champion and the start menu (20 to 39; a line-up box
#    on the way is answered with REALIGN);
#  - TEAM EDITOR: a club chosen, its name, a player's name and two of his figures and a kit changed,
#    SAVE answered yes, BACK; again, a name changed and BACK without saving (the question answered
#    NO), then the editor opened once more to see what it kept (40 to 49); a friendly's set-up with
#    the same club, which must show the saved name (50);
#  - DATABASE: a country on the world map, a club's squad, a player's quick card, OK, BACK (60 to 65);
#  - HISTORY: the goal gallery over sample goals and a copy of one cut short, which the gallery names
#    as damaged as it opens and keeps (70), and its list (71).
# Each step prints the window in front; a road that does not come back to the start menu fails.
#
#     tools/paseo_amistoso.sh [output folder]
#
# The game folder is made afresh (KLB_GAME_DIR, build/juego_amistoso by default). The language, the
# display and the waits: see tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA= for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_amistoso}
rm -rf "$KLB_GAME_DIR"
# The game as it starts by default: 3D offered where a context can be made.
paseo_3d=1
source tools/paseo_comun.sh
# The game notes its match's window opening and going in this file (en_ventana_3d, paseo_comun.sh).
mkdir -p "${1:-build/capturas_amistoso}"
KLB_PASEO_SUCESOS="$(realpath "${1:-build/capturas_amistoso}")/sucesos.txt"
export KLB_PASEO_SUCESOS
: > "$KLB_PASEO_SUCESOS"
paseo_iniciar "${1:-build/capturas_amistoso}" 81

fallos=()
# borrar_y_escribir TEXT: the focused field emptied (End, then 32 backspaces) and TEXT typed.
borrar_y_escribir() {
  DISPLAY=$pantalla_x xdotool key End
  local _
  for _ in $(seq 1 32); do DISPLAY=$pantalla_x xdotool key BackSpace; done
  DISPLAY=$pantalla_x xdotool type --delay 60 "$1"
}
# hasta_el_menu NAME STEPS: the competition's CONTINUE taken screen after screen (a picture of each
# as NAME_k) until the start menu is in front again; a match watched in the simulator's window (as
# the game notes it) is left to play, with a picture every 20 s. Fails the walk when the menu does not come back.
hasta_el_menu() {
  local nombre=$1 k=1 delante vistas=0
  while [ "$k" -le "$2" ]; do
    delante=$(ventana_delante)
    [ "$delante" = 20030 ] && { echo "$nombre: back at the start menu after $((k - 1)) steps"; return 0; }
    if en_ventana_3d; then
      sleep 20; vistas=$((vistas + 1))
      captura "$(printf '%s_3d_%02d' "$nombre" "$vistas")" >/dev/null
      [ "$vistas" -lt 60 ] || { fallos+=("$nombre: the match did not end in 20 minutes"); return 1; }
      continue
    fi
    captura "$(printf '%s_%02d' "$nombre" "$k")" >/dev/null
    echo "$(printf '%s_%02d' "$nombre" "$k"): in front $delante"
    case "$delante" in
      mensaje)
        if [ "$(pixel 540 396)" = 2D4978 ]; then
          paseo_aviso_alineacion "$(printf '%s_%02d_alineacion' "$nombre" "$k")"
        else
          clic 578 401; sleep 2
        fi ;;
      954)
        # A match watched on the 2D pitch: its clock (the caption under the score) still for 3 s is
        # a match stopped for the manager (kick-off, half time, the final whistle): play on.
        local antes
        antes=$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 120x30+250+162 +repage -format "%#" info:)
        sleep 3
        if [ "$antes" = "$(DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 120x30+250+162 +repage -format "%#" info:)" ]; then
          clic 748 548; sleep 3
        else
          sleep 12; k=$((k - 1))        # a match playing is no step
        fi ;;
      *) clic 748 548; sleep 4 ;;
    esac
    k=$((k + 1))
  done
  fallos+=("$nombre: the start menu did not come back (in front: $(ventana_delante))")
  return 1
}
# amistoso_preparado NAME: from the start menu, FRIENDLY MATCH with its first place a Spanish club
# (the map's first badge) run by "Ramiro" and its second an Italian one; a picture of each step.
amistoso_preparado() {
  paso "${1}_a_amistoso" 536 483 4
  paso "${1}_b_mapa" 167 240 4         # the first place's choose-a-club button: the world map
  paso "${1}_c_primer_club" 242 357 3
  clic 167 360; sleep 4                # the second place's
  paso "${1}_d_paises" 255 113 2       # the country list
  paso "${1}_e_italia" 202 324 3
  paso "${1}_f_segundo_club" 244 357 3
  clic 47 240; sleep 1                 # the first place human, a name typed
  DISPLAY=$pantalla_x xdotool key ctrl+a
  borrar_y_escribir "Ramiro"
  sleep 1; captura "${1}_g_humano" >/dev/null
}

esperar_ventana 20030 60
paseo_menu_inicio

# ---- a friendly played as a result
amistoso_preparado 02
paso 03_hub 748 548 5
paso 04_opciones_partido 763 479 4
paso 04b_interactivo 186 129 2
paso 05_resultado 449 127 2
paso 06_vuelta_al_hub 748 548 3
clic 748 548; sleep 5
hasta_el_menu 07_resultado 12 || true

# ---- a friendly watched (KLB_PASEO_VISIONADO=0 leaves it out), then the options set back to the
# result for the next roads (the match options are kept from one competition to the next)
if [ "${KLB_PASEO_VISIONADO:-1}" != 0 ]; then
  amistoso_preparado 10
  paso 11_hub 748 548 5
  paso 12_opciones_partido 763 479 4
  paso 13_visionado 283 125 2
  paso 14_vuelta_al_hub 748 548 3
  clic 748 548; sleep 8
  hasta_el_menu 15_visionado 30 || true
fi

# ---- a virtual competition: a one-leg cup of four
paso 20_competicion 536 483 4
paso 21_tipo 630 226 1
paso 22_copa_ida 570 269 2
paso 23_cuenta 630 271 1
paso 24_cuatro 624 300 2
paso 25_cualquiera 579 393 2
clic 47 114; sleep 1
DISPLAY=$pantalla_x xdotool key ctrl+a
borrar_y_escribir "Ramiro"
sleep 1; captura 26_humano >/dev/null
clic 748 548; sleep 5
# The draw (FINISH, then its CONTINUE), then on the cup's hub its matches as results.
[ "$(ventana_delante)" = 936 ] && { paso 27a_sorteo 566 529 2; clic 748 548; sleep 4; }
if en_el_hub; then
  paso 27b_opciones_partido 763 479 4
  paso 27c_resultado 449 127 2
  paso 27d_vuelta_al_hub 748 548 3
fi
hasta_el_menu 27_copa 30 || true

# ---- the team editor: an edit saved
paso 40_editor 580 351 6
paso 41_mapa 76 76 3
paso 42_club 242 357 4
clic 160 76; sleep 1; borrar_y_escribir "Caslejo FC"; DISPLAY=$pantalla_x xdotool key Return; sleep 1
clic 150 160; sleep 1; borrar_y_escribir "Ramirez"; DISPLAY=$pantalla_x xdotool key Return; sleep 1
clic 268 222; sleep 1; clic 268 222; sleep 1   # the first figure down twice
clic 248 240; sleep 1                           # the second one up with a point freed
clic 528 455; sleep 2; clic 528 505; sleep 2    # the kit's type and a colour
captura 43_editado >/dev/null
paso 44_grabar 614 402 3
paso 45_grabado 463 401 3                      # YES
paso 46_volver 720 578 4
[ "$(ventana_delante)" = 20030 ] || fallos+=("46 the editor's BACK did not reach the start menu")
# ---- an edit left unsaved
paso 47_editor_otra_vez 580 351 6
clic 76 76; sleep 3; clic 242 357; sleep 4
captura 47b_club_guardado >/dev/null
clic 160 76; sleep 1; borrar_y_escribir "Sin Guardar"; DISPLAY=$pantalla_x xdotool key Return; sleep 1
paso 48_volver_sin_grabar 720 578 3
if [ "$(ventana_delante)" = mensaje ]; then
  paso 48b_no 578 401 4
fi
paso 49_editor_tras_cancelar 580 351 6
clic 76 76; sleep 3; clic 242 357; sleep 4
captura 49b_club_tras_cancelar >/dev/null
paso 49c_volver 720 578 4
[ "$(ventana_delante)" = mensaje ] && paso 49d_no 578 401 4
# ---- the edited club in a friendly's set-up
paso 50_amistoso 536 483 4
clic 167 240; sleep 4
paso 50b_club_editado 242 357 3
paso 50c_volver 720 578 4

# ---- the database
paso 60_base_datos 553 284 4
paso 61_francia 200 230 3
paso 62_club 242 357 4
paso 63_jugador 300 320 3
paso 64_ok 400 447 3
paso 65_volver 527 441 3
paso 65b_cerrar 577 334 3
[ "$(ventana_delante)" = 20030 ] || fallos+=("65 the database did not close to the start menu")

# ---- history: the goal gallery, over sample goals and one of them cut short (a damaged copy, the
# half of its bytes): the gallery names it as its list is made, lists the others and keeps the file
build/release/tools/golesmuestra/golesmuestra "$KLB_GAME_DIR" 5 >/dev/null
gol_entero=$(ls "$KLB_GAME_DIR"/goles/*.rpl | head -1)
gol_cortado="$KLB_GAME_DIR/goles/klb09990.rpl"
head -c "$(( $(stat -c %s "$gol_entero") / 2 ))" "$gol_entero" > "$gol_cortado"
tam_cortado=$(stat -c %s "$gol_cortado")
paso 70_historia 498 251 4
if [ "$(ventana_delante)" = mensaje ]; then
  paso 70b_gol_danado 560 401 3                 # its OK
else
  fallos+=("70 the gallery did not name the goal file cut short")
fi
[ "$(stat -c %s "$gol_cortado" 2>/dev/null)" = "$tam_cortado" ] || fallos+=("70 the goal file cut short was not kept")
paso 71_lista 179 564 2
paso 72_volver 720 578 3
[ "$(ventana_delante)" = 20030 ] || fallos+=("72 the gallery's BACK did not reach the start menu")

if [ ${#fallos[@]} -gt 0 ]; then
  printf 'not as it should be: %s\n' "${fallos[@]}" >&2
  exit 1
fi
echo "every road came back to the start menu"
