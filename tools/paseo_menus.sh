#!/usr/bin/env bash
# Every option of the start menu and of the manager hub reached by the mouse, as a new user, with a
# screenshot of each and the window in front checked:
#  - the start menu: HISTORY (the goal gallery, BACK), DATABASE (the world map, closed), GUIDE (OK),
#    TEAM EDITOR (BACK), CONTINUE (greyed in a new folder: nothing opens), FRIENDLY MATCH (its
#    set-up, BACK), LOAD GAME (the slots; its exit goes back with no question, as no game runs), GENERAL OPTIONS (CANCEL), ONLINE GAME
#    (no directory runs: the message, OK), the circle's five parts (the credits closed by a click, the options OK, the
#    guide OK, the splash picture closed by a click, the quit question NO), and the tooltips of the
#    circle's parts and of GENERAL OPTIONS on the menu's help line (11a to 11g, the line alone);
#  - a new game with a chosen club, then on the hub: each section button with its menu (a screenshot
#    of the panel), each entry of each section opening its screen and the hub button back, and the
#    hub's own buttons: personal options (CANCEL), save (the slots, back), match options (back),
#    options (OK), help (OK), quit (NO), leave to the start menu (NO).
# Each step prints what was in front; a step that opened nothing, or a way back that did not come
# back, is listed at the end and the walk fails.
#
#     tools/paseo_menus.sh [output folder]
#
# The game folder is made afresh (KLB_GAME_DIR, build/juego_menus by default). The language, the
# display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_menus}
rm -rf "$KLB_GAME_DIR"
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_menus}" 94

fallos=()
# abre NAME X Y NOT [SECONDS]: a step that must bring up a window other than NOT.
abre() {
  paso "$1" "$2" "$3" "${5:-3}"
  [ "$(ventana_delante)" != "$4" ] || fallos+=("$1 opened nothing")
}
# vuelve NAME X Y TO [SECONDS]: a step that must bring TO back to the front.
vuelve() {
  clic "$2" "$3"
  local _
  for _ in $(seq 1 "${5:-10}"); do
    sleep 1
    [ "$(ventana_delante)" = "$4" ] && return 0
  done
  captura "$1" >/dev/null
  fallos+=("$1 did not come back to $4 (in front: $(ventana_delante))")
}
# consejo NAME X Y LINE: the tooltip line of a button the pointer rests on, LINE the part of the
# screen that shows it: linea_menu on the start menu (its line at the bottom right), linea_hub on the
# framed screens (at the bottom left).
linea_menu=384x26+416+567
linea_hub=400x28+0+572
consejo() {
  DISPLAY=$pantalla_x xdotool mousemove "$2" "$3"
  sleep 2
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop "$4" +repage "png:$salida/$1.png"
}

esperar_ventana 20030 60
paseo_menu_inicio
# ---- the start menu
abre 02_historia 498 251 20030 4;          vuelve 02b_volver 720 578 20030
abre 03_base_datos 553 284 20030 4;        vuelve 03b_cerrar 577 334 20030
abre 04_guia 530 318 20030;                vuelve 04b_ok 669 514 20030
abre 05_editor 580 351 20030 6;            vuelve 05b_volver 720 578 20030
paso 06_continuar_gris 575 384 2
[ "$(ventana_delante)" = 20030 ] || fallos+=("06 CONTINUE in a new folder opened $(ventana_delante)")
abre 07_amistoso 536 483 20030 4;          vuelve 07b_volver 720 578 20030
abre 08_cargar 583 518 20030;              vuelve 08b_salir 676 563 20030
abre 09_opciones_generales 584 551 20030 2; vuelve 09b_cancelar 619 519 20030
# ONLINE GAME with no directory to reach (none runs for this walk): a message says so; its OK must
# lead back to the start menu.
paso 10_juego_en_red 555 449 5
vuelve 10b_ok 578 401 20030 15
# The circle's parts and the general options' button name what they open on the menu's help line.
consejo 11a_consejo_creditos 93 105 "$linea_menu"
consejo 11c_consejo_opciones 163 107 "$linea_menu"
consejo 11d_consejo_guia 185 175 "$linea_menu"
consejo 11e_consejo_presentacion 130 215 "$linea_menu"
consejo 11f_consejo_salir 70 175 "$linea_menu"
consejo 11g_consejo_opciones_generales 584 551 "$linea_menu"
abre 11_creditos 93 105 20030 5;           vuelve 11b_clic 400 300 20030
abre 12_opciones 163 107 20030 2;          vuelve 12b_ok 536 462 20030
abre 13_ayuda 185 175 20030 2;             vuelve 13b_ok 669 514 20030
paso 14_presentacion 130 215 3;            clic 400 300; sleep 2; captura 14b_tras_clic >/dev/null
abre 15_salir 70 175 20030 2;              vuelve 15b_no 578 401 20030

# ---- a new game with a chosen club, to the hub: the first day's screens (949, 945, 937) closed by
# their CONTINUE as they come, until the hub is in front.
paseo_elegir_club
for _ in $(seq 1 120); do
  case "$(ventana_delante)" in
    911|900) break ;;
    949|945|937) esperar 2; clic 748 548; esperar 3 ;;
    *) sleep 1 ;;
  esac
done
esperar 2
en_el_hub || { captura 99_sin_hub; echo "the hub did not come up (in front: $(ventana_delante))" >&2; exit 1; }
captura 20_hub >/dev/null
consejo 20a_consejo_finanzas 768 202 "$linea_hub"; consejo 20b_consejo_entrenador 741 213 "$linea_hub"
consejo 20c_consejo_entrenadores 720 234 "$linea_hub"; consejo 20d_consejo_seguimiento 703 257 "$linea_hub"
consejo 20e_consejo_mercado 684 279 "$linea_hub"
# Each section (its button, then each entry of its menu, from the top: rows 15 pixels apart from y 303).
seccion() {
  local nombre=$1 x=$2 y=$3 n=$4 i
  clic "$x" "$y"; sleep 2
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 130x420+670+130 "png:$salida/${nombre}_panel.png"
  for i in $(seq 1 "$n"); do
    clic "$x" "$y"; sleep 2
    abre "$(printf '%s_%02d' "$nombre" "$i")" 735 $((288 + 15 * i)) 911 4
    vuelve "$(printf '%s_%02d_hub' "$nombre" "$i")" 768 238 911
    if ! en_el_hub; then
      # A screen without the hub button: its continue, then whatever question it asks, answered yes.
      clic 748 549; sleep 2; [ "$(ventana_delante)" = mensaje ] && { clic 463 401; sleep 2; }
    fi
  done
}
seccion 21_finanzas 768 202 9
seccion 22_manager 741 213 9
seccion 23_entrenador 720 234 2
seccion 24_seguimiento 703 257 8
seccion 25_mercado 684 279 9
# The hub's own buttons.
abre 30_opciones_personales 670 452 911 2; vuelve 30b_cancelar 619 519 911
abre 31_grabar 661 483 911;                vuelve 31b_volver 720 578 911
abre 32_opciones_partido 763 479 911 4;    vuelve 32b_volver 720 578 911
abre 33_opciones 737 493 911 2;            vuelve 33b_ok 537 563 911
abre 34_ayuda 716 515 911 2;               vuelve 34b_ok 669 514 911
abre 35_salir 695 540 911 2;               vuelve 35b_no 578 401 911
abre 36_menu_inicio 676 563 911 2;         vuelve 36b_no 578 401 911

if [ ${#fallos[@]} -gt 0 ]; then
  printf 'not as it should be: %s\n' "${fallos[@]}" >&2
  exit 1
fi
echo "every option led somewhere and back"
