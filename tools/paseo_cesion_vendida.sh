#!/usr/bin/env bash
# The notice that a computer club has sold a player it had lent to the manager's club, as the player
# meets it: a new game with a picked club (coach mode off), a save at its first hub into slot 1, the
# start menu by MEN; then tools/cesionvendida writes slot 2 from slot 1 with a computer club's player
# on loan at the manager's club and his sale to another computer club agreed, to go ahead at once;
# LOAD GAME of slot 2, the loaded hub and the director of football's tab (nothing of the sale yet),
# then the hub's continues (KLB_DIAS, 3; the sale comes with the first day's weekly pass): after each
# continue the tab is opened while its badge shows, pictured (dNN_secretario) and closed (the tool's
# line names the player and both clubs; the game's record of the windows says nothing of notices,
# so the pictures tell), and the squad after them (10_plantilla: the player gone from it).
#
#     tools/paseo_cesion_vendida.sh [output folder]
#
# The language, the display (96 by default) and the waits: see tools/paseo_comun.sh. The game folder
# is KLB_GAME_DIR (game by default); its slots 1 and 2 are written.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_cesion_vendida}" 96
juego=${KLB_GAME_DIR:-game}
cmake --build build/release --target cesionvendida >/dev/null

# The director of football's tab, opened when its badge shows, pictured as NAME and closed.
pestana_secretario() {
  if [ "$(pixel 512 186)" = E63C28 ]; then
    clic 480 200; esperar 2;  captura "$1"
    clic 480 200; esperar 2
  else
    echo "$1: the director of football's tab shows no notice"
  fi
}

paseo_menu_inicio
paseo_elegir_club
hasta_el_hub 03
captura 04_hub

# The save into slot 1 and the start menu.
grabar_en_el_hub 05_grabar 05b_grabada
clic 676 564; esperar 2
clic 462 401                      # YES
esperar_ventana 20030 30

# The loan and its agreed sale written into slot 2, then that slot loaded.
build/release/tools/cesionvendida/cesionvendida "$juego" 1 2
clic 584 519; esperar 3;  captura 06_cargar
clic 400 237; esperar 10
hasta_el_hub 07
captura 08_hub_cargado
pestana_secretario 09_secretario_cesion

for dia in $(seq 1 "${KLB_DIAS:-3}"); do
  clic 748 549                    # continue
  sleep 3
  paseo_aviso_alineacion "$(printf 'd%02d_aviso' "$dia")"
  for _ in 1 2 3; do
    en_el_hub && break
    [ "$(ventana_delante)" = mensaje ] && clic 578 401 || clic 748 549
    sleep 3
  done
  en_el_hub || { captura "$(printf 'd%02d_sin_hub' "$dia")"; exit 1; }
  captura "$(printf 'd%02d_hub' "$dia")"
  pestana_secretario "$(printf 'd%02d_secretario' "$dia")"
done
# The squad after the sale: the player has left it.
entrada 10_plantilla 684 279 8
al_hub || { captura 10_sin_hub; exit 1; }
