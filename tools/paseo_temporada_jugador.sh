#!/usr/bin/env bash
# A player's own season by clicks alone, under a virtual X display, with a screenshot at each step:
# a new game with a mid-table club picked (coach mode off), the line-up with a starter and a
# substitute swapped, another preset tactic, a listed player's card and an offer to him with a
# higher wage and a longer contract, a player of the squad put on the transfer list (its notice
# caught as it stands), a contract renewed for longer (its notice), the cash and the board, the days
# played to the offer's end (the state of offers and its details, the latest transfers, the squad),
# a save in slot 2, then KLB_DIAS continues more (default 0; some 150 reach the season's close and
# the next season's first day), the hub at their end (or the start menu, said on the terminal, when
# the board or the fans dismissed the manager on the way).
#
#     tools/paseo_temporada_jugador.sh [output folder]
#
# KLB_CLUB_ESCUDO picks the club ("336 463" by default, the 16th of the first division's badges, a
# club of the middle of the table; see paseo_elegir_club in tools/paseo_comun.sh), KLB_DIAS_OFERTA
# the continues played before the offer's state is looked at (default 12). The language, the
# display and the waits: see tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA= for
# Spanish). The game folder is KLB_GAME_DIR (build/juego_temporada_jugador_KEY by default, KEY the
# language digit, es for none); its save/partida02.sav is written over.
set -euo pipefail
cd "$(dirname "$0")/.."
tecla=${KLB_IDIOMA_TECLA-3}
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_temporada_jugador_${tecla:-es}}
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-336 463}
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_temporada_jugador}" 41

paseo_menu_inicio
paseo_club_elegido

# The line-up: the sixth starter swapped with the third substitute, a click on each.
entrada 06_alineacion 741 213 1
clic 100 189; esperar 1
clic 100 347; esperar 2;  captura 06b_alineacion_cambio
# The tactics: the first preset formation of the three below the pitch.
clic 735 318; esperar 3;  captura 07_tacticas
clic 420 511; esperar 2;  captura 07b_tactica_elegida
al_hub

# An offer to the second listed player: three steps more of wage and a year more of contract.
oferta_listado 08_lista 09_ficha 10_oferta 10b_oferta_subida 10c_oferta_aviso 11_oferta_hecha
al_hub

# A player of the squad (the 21st) put on the transfer list from his card's market bar.
entrada 12_plantilla 684 279 8
clic 120 488; esperar 3
clic 302 565; esperar 2;  captura 13_ficha_mercado
clic 250 484                      # TRANSFER LIST
aviso_breve 13b_transferible
esperar 3
# The fifth of the squad renewed for two years more.
clic 721 578; esperar 3           # back to the squad
clic 120 200; esperar 3
clic 302 565; esperar 2
clic 250 516; esperar 3;  captura 14_renovar   # RENEW
clic 249 434; sleep 0.5; clic 249 434; sleep 1;  captura 14b_renovar_anos
clic 576 530                      # OFFER
aviso_breve 14c_renovacion_aviso
esperar 3
al_hub

# The cash and the board.
entrada 15_caja 768 202 1
al_hub
entrada 16_directiva 768 202 3
al_hub

# The days to the offer's end, then what it came to.
paseo_dias "${KLB_DIAS_OFERTA:-12}" 17_dia
entrada 18_estado_ofertas 684 279 3
clic 554 146; esperar 3;  captura 18b_detalles   # the first row's DETAILS
clic 598 437; esperar 2
al_hub
entrada 19_ultimos_fichajes 684 279 6
al_hub
entrada 20_plantilla 684 279 8
al_hub

# A save in slot 2: the question when it holds a game answered yes (YES stands where the notice
# has no button), then the notice OK.
clic 661 483; esperar 3;  captura 21_grabar
clic 300 236; esperar 3
[ "$(ventana_delante)" = mensaje ] && { captura 21b_grabar_mensaje; clic 463 401; esperar 3; }   # YES, when it asks
[ "$(ventana_delante)" = mensaje ] && { captura 21c_grabada; clic 578 401; esperar 2; }
en_el_hub || al_hub

if [ "${KLB_DIAS:-0}" -gt 0 ]; then
  KLB_PASEO_CADA=${KLB_PASEO_CADA:-10} paseo_dias "$KLB_DIAS" 22_dia
  captura 23_hub_final
  # The board's or the fans' dismissal ends the game on the start menu (its message is answered
  # by the days' line-up step, whose OK stands at the same place).
  if grep -qx '+20030' <(sed -n '/^+911$/,$p' "$KLB_PASEO_PANTALLAS"); then
    echo "the manager was dismissed: the game went back to the start menu"
  fi
fi
