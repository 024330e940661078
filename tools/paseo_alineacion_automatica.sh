#!/usr/bin/env bash
# Walks a new game's first weeks as a manager who never touches his line-up: coach mode off, a club
# picked by its badge (KLB_CLUB_ESCUDO, as paseo_club_elegido), then the hub's continue day after day.
# Each time the hub says the line-up is not valid (a starter banned or injured) its question is kept
# (NNN_pregunta). The first is answered NO: the line-up opens with those men marked (NNN_alineacion),
# REALIGN (NNN_realineada), back to the hub (NNN_hub). Every later one is answered YES: the automatic
# line-up puts players who can play in their places and the day goes on. Any other message at the hub
# is kept (NNN_mensaje) and accepted; a screen other than the hub after a continue is kept
# (NNN_pantalla); the hub itself every KLB_PASEO_CADA continues (default 10). At the end the walk
# prints how many questions and other messages it met, and fails when YES left the line-up to mend
# (the line-up screen in front after it: NNN_sin_arreglar).
#
#     tools/paseo_alineacion_automatica.sh [output folder]
#
# KLB_DIAS (default 30: about the season's first two months) is the number of continues;
# KLB_PASEO_PAUSA (seconds, default 2) the wait after each. The language, the display and the waits:
# see tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA= with a Spanish game folder,
# KLB_GAME_DIR, for Spanish).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_alineacion_automatica}" 97

paseo_menu_inicio
paseo_club_elegido
cada=${KLB_PASEO_CADA:-10}
pausa=${KLB_PASEO_PAUSA:-2}
preguntas=0
mensajes=0
sin_arreglar=0
for paso in $(seq 1 "${KLB_DIAS:-30}"); do
  clic 748 549                      # continue (the information screens' CONTINUE stands at the same place)
  sleep "$pausa"
  if [ "$(ventana_delante)" = mensaje ] && [ "$(pixel 540 396)" = 2D4978 ]; then
    if [ "$(pixel 424 396)" = 2D4978 ] && case "$(ventana_debajo)" in 911|900) true ;; *) false ;; esac; then
      # The question, over the hub: NO stands where a one-button box has its OK, YES beside it.
      preguntas=$((preguntas + 1))
      captura "$(printf '%03d_pregunta' "$paso")"
      if [ "$preguntas" -eq 1 ]; then
        clic 578 401                # NO: the line-up opens
        esperar 3;  captura "$(printf '%03d_alineacion' "$paso")"
        clic 529 193                # REALIGN
        esperar 1;  captura "$(printf '%03d_realineada' "$paso")"
        clic 768 238                # back to the hub
        esperar 3;  captura "$(printf '%03d_hub' "$paso")"
      else
        clic 462 401                # YES: the automatic line-up, and on to the match
        esperar 2
        if [ "$(ventana_delante)" = 923 ]; then
          sin_arreglar=$((sin_arreglar + 1))
          captura "$(printf '%03d_sin_arreglar' "$paso")"
          clic 768 238              # back to the hub
          esperar 3
        fi
      fi
      continue
    fi
    mensajes=$((mensajes + 1))
    captura "$(printf '%03d_mensaje' "$paso")"
    clic 578 401                    # OK (NO where the box asks)
    esperar 2
    continue
  fi
  case "$(ventana_delante)" in
    971) captura "$(printf '%03d_ofertas' "$paso")"; break ;;
    20030) captura "$(printf '%03d_menu_inicio' "$paso")"; break ;;
  esac
  if ! en_el_hub; then
    captura "$(printf '%03d_pantalla' "$paso")"
  elif [ $((paso % cada)) -eq 0 ]; then
    captura "$(printf '%03d_hub' "$paso")"
  fi
done
echo "the line-up's questions: $preguntas; other messages at the hub: $mensajes; left to mend after YES: $sin_arreglar"
[ "$sin_arreglar" -eq 0 ]
