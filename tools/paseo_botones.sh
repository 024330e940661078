#!/usr/bin/env bash
# Every screen of the hub's five sections reached by the mouse as a new user, and the buttons on each
# tried in turn (boton_probado in tools/paseo_comun.sh): a button that opens a window has it pictured
# and left by its own way back (the back arrow, its OK, CLOSE or NO), which must bring the screen
# back; a button that changes nothing at all is pictured with its tooltip; each screen is then left by
# its back arrow, which must bring the hub back. The cash, insurance, board, TV offers, sponsor,
# merchandising, catering, commercial information and stadium; the line-up, tactics, advanced
# tactics, set pieces, statistics, training, injured, shirt numbers and rival; the manager's history
# and records; results, standings, the league's and the seasons' progress, scorers, goalkeepers,
# fixtures and the matches to watch; the staff, the squad and the youth players. A screen reached
# from another (the line-up's player card, the tactics' LOAD and SAVE) is left by its back arrow to
# the screen that opened it, not to the hub.
#
# It prints a table (screen, button, what came up, the way back, a verdict: ok, CHECK for a button
# whose click changed nothing on the picture, FAULT), kept as botones.txt in the output folder, and
# fails when a way back led elsewhere or a screen did not open. KLB_BOTONES_SECCIONES names the
# sections to walk, in order (finanzas manager entrenador seguimiento mercado cadenas preguntas,
# all by default; cadenas: screens opened one from another by the section panel, each back arrow
# one step back; preguntas: the stadium's rebuilding and a coach's dismissal asked and answered NO,
# after which the screen must show nothing done; selectores: the follow-up screens' matchday, month
# and drop-down selectors and a day of the training week).
#
#     tools/paseo_botones.sh [output folder]
#
# The game folder is made afresh (KLB_GAME_DIR, build/juego_botones by default). The language, the
# display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_botones}
rm -rf "$KLB_GAME_DIR"
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_botones}" 95

# The sections' buttons on the hub, and the entries' order in each section's menu.
sec_finanzas="768 202"; sec_manager="741 213"; sec_entrenador="720 234"; sec_seguimiento="703 257"
sec_mercado="684 279"

# a_salvo: back to the hub whatever is in front (a message's OK or NO, a popup's own close, the hub
# button).
a_salvo() {
  local _
  for _ in 1 2 3 4 5 6; do
    en_el_hub && return 0
    case "$(ventana_delante)" in
      mensaje) clic 578 401 ;;
      # A popup: the close buttons of the walk's popups in turn, until it goes.
      ventana) for cierre in "410 521" "584 416" "387 463" "448 343" "669 514" "537 563" "619 519"; do
                 # shellcheck disable=SC2086
                 clic $cierre; sleep 1.5
                 [ "$(ventana_delante)" = ventana ] || break
               done ;;
      *) clic 768 238 ;;
    esac
    sleep 2
  done
  en_el_hub || { captura 99_sin_hub; echo "the hub did not come back (in front: $(ventana_delante))" >&2; exit 1; }
}

# pantalla NAME SECTION N ID: the section's Nth entry opened from the hub; ID must come to the front.
pantalla_actual=
pantalla() {
  local nombre=$1 seccion=$2 n=$3 id=$4 _
  a_salvo
  # shellcheck disable=SC2086
  entrada "$nombre" $seccion "$n" >/dev/null
  for _ in 1 2 3 4 5; do [ "$(ventana_delante)" = "$id" ] && break; sleep 1; done
  pantalla_actual=$id
  if [ "$(ventana_delante)" != "$id" ]; then
    botones_informe+=("$nombre | entry $n opened $(ventana_delante), not $id | - | FAULT")
    botones_fallos+=("$nombre: the entry opened $(ventana_delante), not $id")
    return 0
  fi
  echo "$nombre: $id"
}
# b NAME X Y [BACK_X BACK_Y]: a button of the screen open (boton_probado); where its way back did not
# bring the screen back, the screen is opened again from the hub for the next button.
reabrir=()
b() {
  boton_probado "$@" && return 0
  a_salvo
  "${reabrir[@]}"
}
# abrir NAME SECTION N ID: the screen opened from the hub (pantalla), and the way the buttons open it
# again.
abrir() {
  reabrir=(pantalla "$@")
  pantalla "$@"
}
# atras NAME: the screen's back arrow, to the hub.
atras() {
  clic 720 578
  local _
  for _ in $(seq 1 8); do sleep 1; en_el_hub && break; done
  if en_el_hub; then
    botones_informe+=("$1 | back arrow | hub | ok")
  else
    captura "$1_sin_vuelta" >/dev/null
    botones_informe+=("$1 | back arrow | in front $(ventana_delante), not the hub | FAULT")
    botones_fallos+=("$1: its back arrow left $(ventana_delante) in front, not the hub")
  fi
}

esperar_ventana 20030 60
paseo_menu_inicio
paseo_elegir_club
hasta_el_hub 03_primer_dia
captura 04_hub >/dev/null

# ---- finances
seccion_finanzas() {
abrir 10_caja "$sec_finanzas" 1 929
b 10a_ingresos_gastos 55 66; b 10b_ingresos 155 66; b 10c_gastos 257 66
b 10d_semana_antes 287 96; b 10e_semana_despues 375 96; b 10f_temporada 535 66; b 10g_semana 432 66
atras 10_caja
abrir 11_seguros "$sec_finanzas" 2 934
b 11a_especifico 252 70; b 11b_tiros 308 70; b 11c_general 198 70
b 11d_estadisticas 412 538; b 11e_valoracion 498 538
atras 11_seguros
abrir 12_junta "$sec_finanzas" 3 944
b 12a_pedir_prestamo 434 388 448 343; b 12b_mas_prima 276 510; b 12c_ok_prima 374 509
atras 12_junta
abrir 13_tv "$sec_finanzas" 4 956
b 13a_oferta_tv 636 102 578 401
atras 13_tv
abrir 14_sponsor "$sec_finanzas" 5 1003
b 14a_marca 156 172 578 401
atras 14_sponsor
abrir 15_merchandising "$sec_finanzas" 6 957
b 15a_articulo 148 92; b 15b_mas_precio 310 480; b 15c_ok 440 516 578 401; b 15d_auto 580 480
atras 15_merchandising
abrir 16_catering "$sec_finanzas" 7 965
b 16a_cafes 418 220; b 16b_restaurantes 526 220; b 16c_bares 306 220; b 16d_ok 292 500 578 401
b 16e_auto 580 480
atras 16_catering
abrir 17_comercial "$sec_finanzas" 8 960
b 17a_info_catering 62 168; b 17b_flecha 34 208
atras 17_comercial
abrir 18_estadio "$sec_finanzas" 9 931
b 18a_dia_partido 352 482; b 18b_reconstruir 460 482; b 18c_obras 558 482; b 18d_vallas 402 522
b 18e_grafico 510 522; b 18f_resumen 456 562
atras 18_estadio

}
# ---- the manager's team
seccion_manager() {
abrir 20_alineacion "$sec_manager" 1 923
b 20a_valoracion 568 160; b 20b_estadisticas 488 160; b 20c_auto 528 192 578 401
atras 20_alineacion
abrir 21_tactica "$sec_manager" 2 924
b 21a_532 398 531; b 21b_deshacer 355 327; b 21c_cancelar 387 347; b 21d_cargar 408 367 387 463
b 21e_grabar 422 387 387 463; b 21f_pase_corto 462 447; b 21g_predefinidas 466 469 387 463; b 21h_normal 434 491
b 21i_valoracion 534 331; b 21j_estadisticas 534 303; b 21k_auto 534 359 578 401
atras 21_tactica
abrir 22_tactica_avanzada "$sec_manager" 3 967
b 22a_ataque 152 92; b 22b_defensa 252 92; b 22c_seguimiento 354 92; b 22d_marcajes 462 92
b 22e_simulacion 564 92; b 22f_general 50 92
atras 22_tactica_avanzada
abrir 23_balon_parado "$sec_manager" 4 979
b 23a_falta_izq 524 342; b 23b_falta_der 524 374; b 23c_corner_izq 524 406; b 23d_corner_der 524 438
b 23e_penalti 524 302; b 23f_auto 620 302; b 23g_valoracion 468 528; b 23h_estadisticas 468 492
atras 23_balon_parado
abrir 24_estadisticas "$sec_manager" 5 943
atras 24_estadisticas
abrir 25_entrenamiento "$sec_manager" 6 932
b 25a_invertir 40 70; b 25b_auto 140 70; b 25c_entrenadores 224 74 410 521
atras 25_entrenamiento
abrir 26_lesionados "$sec_manager" 7 933
atras 26_lesionados
abrir 27_dorsales "$sec_manager" 8 962
atras 27_dorsales
abrir 28_rival "$sec_manager" 9 925
b 28a_valoracion 540 82; b 28b_estadisticas 450 82
atras 28_rival

}
# ---- the manager's own pages
seccion_entrenador() {
abrir 30_historial "$sec_entrenador" 1 935
b 30a_total 551 371
atras 30_historial
abrir 31_records "$sec_entrenador" 2 985
b 31a_global 602 416; b 31b_temporada 602 388
atras 31_records

}
# ---- follow-up
seccion_seguimiento() {
abrir 40_resultados "$sec_seguimiento" 1 920
b 40a_jornada_mas 398 120; b 40b_jornada_menos 316 120
atras 40_resultados
abrir 41_clasificacion "$sec_seguimiento" 2 921
atras 41_clasificacion
abrir 42_progreso_liga "$sec_seguimiento" 3 968
atras 42_progreso_liga
abrir 43_progreso_temporadas "$sec_seguimiento" 4 969
atras 43_progreso_temporadas
abrir 44_goleadores "$sec_seguimiento" 5 938
b 44a_mas 373 76; b 44b_menos 269 76; b 44c_flecha 444 408
atras 44_goleadores
abrir 45_porteros "$sec_seguimiento" 6 996
atras 45_porteros
abrir 46_calendario "$sec_seguimiento" 7 922
atras 46_calendario
abrir 47_visionado "$sec_seguimiento" 8 961
atras 47_visionado

}
# ---- the club's staff and squad
seccion_mercado() {
abrir 50_personal "$sec_mercado" 7 928
b 50a_contratar 488 522 584 416; b 50b_despedir 610 522 584 416
atras 50_personal
abrir 51_plantilla "$sec_mercado" 8 927
b 51a_estadisticas 560 492; b 51b_valoracion 560 530; b 51c_ficha 200 128
atras 51_plantilla
abrir 52_juveniles "$sec_mercado" 9 941
b 52a_buscar 512 228 578 401; b 52b_estadisticas 48 508; b 52c_valoracion 48 540
atras 52_juveniles

}
# ---- screens reached one from another by the section panel: each back arrow goes back one step
# (NAME ID ...: the section's entries opened in turn from the first one's screen, then as many back
# arrows, each of which must bring the screen before it back, the last the hub).
cadena() {
  local nombre=$1 seccion=$2 pila=() paso=0 n id _
  shift 2
  a_salvo
  pila=(911)
  for n_id in "$@"; do
    n=${n_id%:*} id=${n_id#*:}
    paso=$((paso + 1))
    if [ "$paso" = 1 ]; then
      # shellcheck disable=SC2086
      clic $seccion; sleep 2
    fi
    clic 735 $((288 + 15 * n))
    for _ in 1 2 3 4 5; do sleep 1; [ "$(ventana_delante)" = "$id" ] && break; done
    if [ "$(ventana_delante)" != "$id" ]; then
      captura "${nombre}_${paso}_no_abre" >/dev/null
      botones_informe+=("$nombre | panel entry $n: $(ventana_delante), not $id | - | FAULT")
      botones_fallos+=("$nombre: the panel's entry $n opened $(ventana_delante), not $id")
      return 0
    fi
    pila+=("$id")
  done
  captura "$nombre" >/dev/null
  local i
  for ((i = ${#pila[@]} - 2; i >= 0; i--)); do
    clic 720 578
    for _ in $(seq 1 8); do sleep 1; [ "$(ventana_delante)" = "${pila[i]}" ] && break; done
    if [ "$(ventana_delante)" = "${pila[i]}" ]; then
      botones_informe+=("$nombre | back arrow from ${pila[i + 1]} | ${pila[i]} | ok")
    else
      captura "${nombre}_atras_$i" >/dev/null
      botones_informe+=("$nombre | back arrow from ${pila[i + 1]} | $(ventana_delante), not ${pila[i]} | FAULT")
      botones_fallos+=("$nombre: the back arrow from ${pila[i + 1]} led to $(ventana_delante), not ${pila[i]}")
      return 0
    fi
  done
}
seccion_cadenas() {
  cadena 60_cadena_finanzas "$sec_finanzas" 1:929 2:934 3:944
  cadena 61_cadena_manager "$sec_manager" 1:923 2:924 9:925
  cadena 62_cadena_seguimiento "$sec_seguimiento" 1:920 2:921 7:922
}

# ---- questions answered NO: nothing of what they ask about may happen.
# pregunta_no NAME REGION STEPS...: the steps (each "X Y", clicks 2 s apart) lead to a question,
# answered NO (578 401); REGION (WxH+X+Y) of the screen in front before the steps must read the same
# once the question has gone and the last of them has settled.
pregunta_no() {
  local nombre=$1 region=$2 antes delante _
  shift 2
  antes=$(ventana_delante)
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop "$region" +repage "png:$salida/.region_antes.png"
  for paso_clic in "$@"; do
    # shellcheck disable=SC2086
    clic $paso_clic; sleep 2
  done
  delante=$(ventana_delante)
  if [ "$delante" != mensaje ]; then
    captura "${nombre}_sin_pregunta" >/dev/null
    botones_informe+=("$nombre | no question ($delante in front) | - | FAULT")
    botones_fallos+=("$nombre: the steps asked no question ($delante in front)")
    return 0
  fi
  captura "$nombre" >/dev/null
  clic 578 401
  for _ in $(seq 1 8); do sleep 1; [ "$(ventana_delante)" != mensaje ] && break; done
  echo "$nombre: after NO $(ventana_delante)"
}
# pregunta_no_comprobada NAME REGION: the region read again after the steps that follow the NO, on
# the window the walk started from.
pregunta_no_comprobada() {
  local nombre=$1 region=$2 dif
  sleep 2
  captura "${nombre}_tras_no" >/dev/null
  convert "$salida/${nombre}_tras_no.png" -crop "$region" +repage "png:$salida/.region_despues.png"
  dif=$(compare -metric AE -fuzz 3% "$salida/.region_antes.png" "$salida/.region_despues.png" null: 2>&1 || true)
  if [ "${dif%% *}" = 0 ]; then
    botones_informe+=("$nombre | question, NO | $(ventana_delante), unchanged | ok")
  else
    botones_informe+=("$nombre | question, NO | $(ventana_delante), changed ($dif pixels) | FAULT")
    botones_fallos+=("$nombre: after NO the screen shows a change ($dif pixels in $region)")
  fi
}
seccion_preguntas() {
  # The stadium's rebuilding: 8,000 seats more, ACCEPT, NO; the total to rebuild stays at nothing.
  reabrir=(:)
  pantalla 70_estadio "$sec_finanzas" 9 931
  pregunta_no 70a_reconstruir_no 300x24+308+412 "460 482" "118 266" "244 512"
  pregunta_no_comprobada 70a_reconstruir_no 300x24+308+412
  atras 70_estadio
  # The staff: SACK, the tactics coach's SACK, NO, OK; the coach is still there.
  pantalla 71_personal "$sec_mercado" 7 928
  pregunta_no 71a_despedir_no 560x60+28+88 "610 522" "200 191"
  clic 466 423
  pregunta_no_comprobada 71a_despedir_no 560x60+28+88
  atras 71_personal
}

# ---- the follow-up screens' own selectors and the training week's days
# d NAME X Y: a drop-down list opened (its button clicked), then closed by the same button.
d() { boton_probado "$1" "$2" "$3"; clic "$2" "$3"; sleep 1; }
seccion_selectores() {
  abrir 80_clasificacion "$sec_seguimiento" 2 921
  b 80a_jornada_mas 383 127; b 80b_jornada_menos 341 127; d 80c_pais 621 248; d 80d_division 621 290
  atras 80_clasificacion
  abrir 81_calendario "$sec_seguimiento" 7 922
  b 81a_mes_despues 518 205; b 81b_mes_antes 88 205
  atras 81_calendario
  abrir 82_visionado "$sec_seguimiento" 8 961
  d 82a_europa 607 132; d 82b_espana 621 164; d 82c_jugadores 635 199
  atras 82_visionado
  abrir 83_progreso_liga "$sec_seguimiento" 3 968
  d 83a_club 136 83; d 83b_comparar 284 83
  atras 83_progreso_liga
  abrir 84_entrenamiento "$sec_manager" 6 932
  b 84a_dia 422 122 410 521
  atras 84_entrenamiento
}

for s in ${KLB_BOTONES_SECCIONES:-finanzas manager entrenador seguimiento mercado cadenas preguntas selectores}; do "seccion_$s"; done

printf '%s\n' "screen button | what came up | way back | verdict" "${botones_informe[@]}" | tee "$salida/botones.txt"
if [ ${#botones_fallos[@]} -gt 0 ]; then
  printf 'not as it should be: %s\n' "${botones_fallos[@]}" >&2
  exit 1
fi
echo "every way back led where it came from"
