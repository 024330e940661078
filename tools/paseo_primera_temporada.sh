#!/usr/bin/env bash
# A new user's first season in one game, under a virtual X display, in the language of the digit
# held at start-up: the start menu, the general options with coach mode off, a new game with a
# picked club, the first day's screens, the hub, the coaches' and the director of football's tabs
# of the staff strip (their first notice, or the line that says they have none); the first week's screens, each opened from its
# section's panel (the panel itself pictured first) and left by the hub button: the line-up, the tactics,
# the advanced tactics, the training week, the cash, the board, the transfer list, the squad; an offer
# to the second listed player with a higher wage and a longer contract and the 21st of the squad put on
# the transfer list (each notice caught as it stands), the state of offers; then the
# match options set to WATCH and the next match watched in the 3D window to its end (the kick-off, play,
# the highlights screen at half time and at full time, a level cup match's kicks, the match
# information after it), the match
# options set to the quick result and the next match played so; a save at the hub, the game left
# for the start menu by MEN and that save loaded again by LOAD GAME (the loaded hub's top bar
# compared with the saved one's); then the hub's continue on through the season's close (every
# screen other than the hub pictured as it stands, a cup's draw again after its FINISH, the hub
# every KLB_PASEO_CADA continues; a champion screen's results and, a league's, its final table) to the
# next season's first hub, where the board's tab is opened on its notices (its verdict on the season)
# and the board's screen pictured, then the squad with its contracts and the youth, the pages that
# look back on the first season (the manager's history and its totals, the manager records, the
# first player's career on his card: historiales in tools/paseo_comun.sh), and the new
# season's first continues (KLB_DIAS_SEGUNDA, 7, some seven matchdays: each screen other than the
# hub pictured, a message's OK clicked), and the walk ends on the hub.
#
#     tools/paseo_primera_temporada.sh [output folder]
#
# KLB_GAME_DIR names the game folder, made afresh (build/juego_primera_temporada by default; it is
# emptied first). KLB_CLUB_ESCUDO="x y" picks another club's badge (paseo_elegir_club).
# As the season walks, it runs klb_temporadas (built from tools/paseotemporadas/), the game with the
# board's and the fans' dismissals held off by a hook, so that the season reaches its close with the
# same manager (a bad run of results may still cost a new manager his post);
# KLB_DESPIDOS=1 runs the game itself, and a dismissal then ends the walk.
# KLB_DIAS (400) bounds the season's continues; KLB_PASEO_CADA (25) and KLB_PASEO_PAUSA (2) as in
# tools/screenshot_fin_temporada.sh. The language, the display and the waits: see
# tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA=4 Italian, 6 Catalan); the game's error
# output goes to errores.txt in the output folder unless KLB_PASEO_ERR names another file.
# KLB_PASEO_SOLO_VISTO=1 ends the walk on the hub after the watched match (21_hub_tras_partido), to
# walk that match again and again.
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_primera_temporada}
# The players' statistics kept, for the card's history in the second season (KLB_ESTADISTICAS=0
# plays the season without them).
export KLB_ESTADISTICAS=${KLB_ESTADISTICAS:-1}
rm -rf "$KLB_GAME_DIR"
[ "${KLB_DESPIDOS:-0}" = 1 ] || export KLB_PROGRAMA=tools/paseotemporadas/klb_temporadas
# The watched match needs the 3D window the game offers by default.
paseo_3d=1
carpeta=${1:-build/capturas_primera_temporada}
mkdir -p "$carpeta"
export KLB_PASEO_SUCESOS
KLB_PASEO_SUCESOS="$(realpath "$carpeta")/sucesos.txt"
: > "$KLB_PASEO_SUCESOS"
# The game's error output is kept beside the pictures (a game that ends on the way says why there).
export KLB_PASEO_ERR=${KLB_PASEO_ERR:-$carpeta/errores.txt}
source tools/paseo_comun.sh
paseo_iniciar "$carpeta" 97

# (sorteo_terminado and hasta_el_hub: tools/paseo_comun.sh)

# seccion NAME X Y N: the section button at X Y (its panel pictured as NAME_panel once per section),
# its Nth entry (NAME), then back to the hub.
declare -A paneles=()
seccion() {
  clic "$2" "$3"; esperar 2
  if [ -z "${paneles[$2]:-}" ]; then captura "$1_panel"; paneles[$2]=1; fi
  clic 735 $((288 + 15 * $4)); esperar 3
  captura "$1"
  al_hub || { captura "$1_sin_hub"; exit 1; }
}

# opciones_partido X Y NAME: the match options with the match type at X Y chosen (pictured NAME),
# accepted by the continue arrow: back on the hub.
opciones_partido() {
  clic 763 478; esperar 3
  clic "$1" "$2"; esperar 1
  captura "$3"
  clic 748 549; esperar 3
  en_el_hub || { echo "the match options did not lead back to the hub (in front: $(ventana_delante))" >&2; exit 1; }
}

# The highlights screen drawn (its pitch's green at (200, 250)), waited for up to N seconds.
esperar_highlights() {
  local _
  for _ in $(seq 1 "$1"); do
    [ "$(pixel 200 250)" = 287832 ] && return 0
    sleep 1
  done
  return 1
}

# The hub's "The line-up is not valid." question on a match day: YES, the automatic line-up.
continuar_dia() {
  clic 748 549
  sleep 3
  paseo_aviso_alineacion "$1_aviso"
}

paseo_menu_inicio
paseo_elegir_club
hasta_el_hub 04
captura 05_hub
# The coaches' tab of the staff strip and the director of football's, each opened on its first
# notice or, with none, on the line that says so over the standing answers, and closed again.
clic 60 110; esperar 2;  captura 05b_entrenadores
clic 60 110; esperar 2
clic 480 200; esperar 2; captura 05c_secretario
clic 480 200; esperar 2

# The first week's screens.
seccion 06_alineacion 741 213 1
seccion 07_tacticas 741 213 2
seccion 08_tacticas_avanzadas 741 213 3
seccion 09_entrenamiento 741 213 6
seccion 10_caja 768 202 1
seccion 11_directiva 768 202 3
seccion 12_fichajes 684 279 1
seccion 12b_plantilla 684 279 8

# Buying and selling in the first week: an offer to the second listed player (three steps more of
# wage, a year more of contract), a squad player (the 21st) put on the transfer list, each notice
# caught as it stands; then the state of offers.
oferta_listado 12c_lista 12d_ficha 12e_oferta 12f_oferta_subida 12g_oferta_aviso 12h_oferta_hecha
al_hub || { captura 12h_sin_hub; exit 1; }
entrada 12i_plantilla 684 279 8
clic 120 488; esperar 3
clic 302 565; esperar 2;  captura 12j_ficha_mercado
clic 250 484                      # TRANSFER LIST
aviso_breve 12k_transferible
esperar 3
al_hub || { captura 12k_sin_hub; exit 1; }
seccion 12l_estado_ofertas 684 279 3

# A match watched in 3D to its end.
opciones_partido 283 125 13_opciones_ver
continuar_dia 14
# The days before the match go by with the continue until its highlights screen stands.
for _ in $(seq 1 10); do
  esperar_highlights 20 && break
  en_el_hub && continuar_dia 14
done
esperar_highlights 5 || { captura 99_sin_partido; echo "no watched match came" >&2; exit 1; }
esperar 2;  captura 14_highlights_inicio
clic 754 556                      # play: the match's window
esperar_ventana_3d si 120 || true
grep_saque() { grep -c '^saque_centro$' "$KLB_PASEO_SUCESOS" || true; }
for _ in $(seq 1 240); do [ "$(grep_saque)" -ge 1 ] && break; sleep 0.5; done
sleep 1;    captura 15_3d_saque
esperar 40; captura 16_3d_partido
esperar_ventana_3d no 900 || true  # half time
esperar_highlights 60 || true
esperar 2;  captura 17_descanso
clic 754 556                      # the second half
esperar_ventana_3d si 60 || true
esperar 30; captura 18_3d_segunda_parte
esperar_ventana_3d no 900 || true  # full time
esperar_highlights 60 || true
esperar 2;  captura 19_final
clic 754 556                      # continue after the final whistle: the match information
# A cup match level at full time (the season's first final) goes on to its kicks in the match's
# window: their picture, then the highlights screen after them and its continue.
if esperar_ventana_3d si 8 2>/dev/null; then
  echo "the watched match goes on to its kicks"
  esperar 15; captura 19b_3d_tanda
  esperar_ventana_3d no 600 || true
  esperar_highlights 60 || true
  esperar 2;  captura 19c_final_tanda
  clic 754 556
fi
esperar 5;  captura 20_informacion_partido
for _ in 1 2 3; do en_el_hub && break; clic 748 549; esperar 4; done
captura 21_hub_tras_partido
if [ "${KLB_PASEO_SOLO_VISTO:-0}" = 1 ]; then
  en_el_hub || { echo "the watched match did not lead back to the hub (in front: $(ventana_delante))" >&2; exit 1; }
  echo "the watched match's walk ended on the hub"
  exit 0
fi

# The next match played by the quick result.
opciones_partido 451 125 22_opciones_resultado
informaciones() { grep -c '^+942$' "$KLB_PASEO_PANTALLAS" || true; }
antes=$(informaciones)
for paso in $(seq 1 12); do
  continuar_dia "$(printf '23_%02d' "$paso")"
  en_el_hub || captura "$(printf '23_%02d_%s' "$paso" "$(ventana_delante)")"
  # The match's information screen (942) after the quick result ends the days.
  [ "$(informaciones)" -gt "$antes" ] && break
done
# The information screen stands at half time and again at full time: each pictured, then on.
for paso in 1 2 3 4; do
  en_el_hub && break
  [ "$(ventana_delante)" = mensaje ] || { clic 748 549; esperar 4; }
  en_el_hub || captura "$(printf '23b_%02d_%s' "$paso" "$(ventana_delante)")"
done
captura 24_hub_tras_resultado

# A save at the hub, the start menu by MEN, and the save loaded again.
grabar_en_el_hub 25_grabar 26_grabada
captura 27_hub_grabado
clic 676 564; esperar 2;  captura 28_salir_al_menu
clic 462 401                      # YES
esperar_ventana 20030 30
esperar 2;  captura 29_menu
clic 584 519; esperar 3;  captura 30_cargar
clic 400 201; esperar 10
hasta_el_hub 31
captura 32_hub_cargado
diferentes=$(compare -metric AE -crop 660x52+0+0 "$salida/27_hub_grabado.png" "$salida/32_hub_cargado.png" null: 2>&1 || true)
echo "the loaded hub's top bar against the saved hub's: $diferentes pixels differ"

# campeon_paginas NAME: the champion screen's pages, each left by its back arrow for the champion
# screen again: its competition's results (NAME_resultados) and, a league's, its final table
# (NAME_tabla: the side menu's TABLE, which a cup's menu lacks, its fourth button then standing below).
campeon_paginas() {
  local liga
  case "$(pixel 700 356 | cut -c1)" in [4-9A-F]) liga=1 ;; *) liga= ;; esac
  clic 735 304; esperar 3
  captura "$1_resultados"
  clic 720 578                      # back
  esperar_ventana 966 10 || { captura "$1_sin_campeon"; exit 1; }
  if [ -n "$liga" ]; then
    clic 735 319; esperar 3
    captura "$1_tabla"
    clic 720 578
    esperar_ventana 966 10 || { captura "$1_tabla_sin_campeon"; exit 1; }
  fi
  esperar 1
}

# On to the next season's first hub: it comes after the first day's screens of a season have stood
# once more (the pre-season 937 or the start of the leagues 945).
cada=${KLB_PASEO_CADA:-25}
pausa=${KLB_PASEO_PAUSA:-2}
inicios=$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)
for paso in $(seq 1 "${KLB_DIAS:-400}"); do
  clic 748 549
  sleep "$pausa"
  nombre=$(printf 't%03d' "$paso")
  if [ "$(ventana_delante)" = mensaje ] && [ "$(pixel 540 396)" = 2D4978 ]; then
    paseo_aviso_alineacion "${nombre}_aviso"
    continue
  fi
  case "$(ventana_delante)" in
    971) captura "${nombre}_ofertas"; echo "dismissed: the job offers" >&2; exit 1 ;;
    20030) captura "${nombre}_menu_inicio"; echo "dismissed: the start menu" >&2; exit 1 ;;
    949|945|937)
      if [ "$(grep -cE '^\+(937|945)$' "$KLB_PASEO_PANTALLAS" || true)" -gt "$inicios" ]; then
        hasta_el_hub "${nombre}_inicio"
        captura "${nombre}_hub_segunda_temporada"
        echo "the next season's first hub after $paso continues"
        # The board's verdict on the season: its tab opened on its first notice when it shows its
        # badge, then the board's screen with the new season's objective and bonuses.
        if [ "$(pixel 512 141)" = E63C28 ]; then
          clic 480 160; esperar 2
          captura "${nombre}_directiva_avisos"
          clic 480 160; esperar 2
        else
          echo "the board's tab has no notice on the next season's first hub"
        fi
        seccion "${nombre}_directiva" 768 202 3
        # The new season's squad with its contracts, the youth, and its first continues (a matchday each),
        # every screen other than the hub pictured as it stands.
        seccion "${nombre}_plantilla" 684 279 8
        seccion "${nombre}_cantera" 684 279 9
        # What the first season left: the manager's history and records, a player's career.
        historiales "$nombre" || { captura "${nombre}_historiales_sin_hub"; exit 1; }
        for dia in $(seq 1 "${KLB_DIAS_SEGUNDA:-7}"); do
          continuar_dia "${nombre}_s$dia"
          en_el_hub || captura "${nombre}_s${dia}_$(ventana_delante)"
          if [ "$(ventana_delante)" = 936 ]; then sorteo_terminado "${nombre}_s${dia}_sorteo_fin"; fi
          for vez in 1 2 3 4; do
            en_el_hub && break
            if [ "$(ventana_delante)" = mensaje ]; then clic 578 401; else clic 748 549; fi
            esperar 3
            en_el_hub || captura "${nombre}_s${dia}_${vez}_$(ventana_delante)"
          done
        done
        captura "${nombre}_hub_semana_segunda"
        en_el_hub || { echo "the second season's first continues did not end on the hub (in front: $(ventana_delante))" >&2; exit 1; }
        exit 0
      fi ;;
  esac
  if ! en_el_hub; then
    delante=$(ventana_delante)
    captura "${nombre}_$delante"
    if [ "$delante" = 936 ]; then sorteo_terminado "${nombre}_sorteo_fin"; fi
    if [ "$delante" = 966 ]; then campeon_paginas "${nombre}_$delante"; fi
  elif [ $((paso % cada)) -eq 0 ]; then
    captura "${nombre}_hub"
  fi
done
echo "the next season did not come in ${KLB_DIAS:-400} continues" >&2
exit 1
