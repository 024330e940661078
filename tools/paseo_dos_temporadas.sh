#!/usr/bin/env bash
# A new user's first two seasons with a small club, by clicks alone, under a virtual X display, with
# a screenshot at each step: a new game with the last club of the first division (coach mode off),
# the line-up with a starter and a substitute swapped, a preset tactic, the cash and the board's
# targets, offers to several listed players (each from his card's market bar; the notice that
# answers it caught, a message that asks for an answer answered OK), a player of the squad put on
# the transfer list, the state of offers with its first offer's details, then the hub's continue day
# after day (each day's picture kept) with, every KLB_REVISTA_CADA continues, the state of offers
# with its first offer's details, the latest transfers, the cash (the week and the season) and the
# board; through the season's close (awards, promotions and relegations; a review that falls inside
# it waits for the hub, the close's screens pictured on the way) into the next season.
#
#     tools/paseo_dos_temporadas.sh [output folder]
#
# KLB_CLUB_ESCUDO picks the club ("472 463" by default, the 20th badge of the first division; see
# paseo_elegir_club in tools/paseo_comun.sh), KLB_FILAS_OFERTA the rows of the transfer list offered
# for ("15 8 20" by default: cheaper players further down are likelier to agree; ROW:STEPS takes the
# fee offered to his club down by STEPS clicks of its minus, for a refusal or a counter), KLB_DIAS
# the continues (default 230: a season's close some 125 to 135 continues in, the next season's autumn
# after it), KLB_REVISTA_CADA the continues between two reviews (default 15; 16 ends a stretch at the
# 128th continue, inside the close). A dismissal by the board or the fans ends the game on the start
# menu: the walk says so and ends there (a dismissed coach, in coach mode, takes the first job
# offered and goes on). The language, the display and the waits: see
# tools/paseo_comun.sh (English by default; KLB_IDIOMA_TECLA= for Spanish). The game folder is
# KLB_GAME_DIR (build/juego_dos_temporadas_KEY by default, KEY the language digit, es for none).
set -euo pipefail
cd "$(dirname "$0")/.."
tecla=${KLB_IDIOMA_TECLA-3}
export KLB_GAME_DIR=${KLB_GAME_DIR:-build/juego_dos_temporadas_${tecla:-es}}
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-472 463}
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_dos_temporadas}" 43

# After a step that may bring a notice: screenshots NAME while one is up (a notice that stands a
# moment goes by itself; one that waits for its OK is answered).
aviso() {
  local _
  for _ in 1 2 3 4 5 6; do
    sleep 0.5
    if [ "$(ventana_delante)" = mensaje ]; then
      captura "$1"
      sleep 3
      if [ "$(ventana_delante)" = mensaje ]; then
        captura "$1_espera"
        clic 578 401                # OK
        esperar 2
      fi
      return 0
    fi
  done
  echo "$1: no notice came up (in front: $(ventana_delante))"
}

# On the state of offers: the details of the first offer it shows, pictured as NAME, then BACK. Each
# offer keeps its own slot of four (95 + 102 * SLOT from the top, its DETAILS button 34 below), an
# ended offer's slot left empty: the first slot whose row's light ground is drawn is the one opened
# (none when no offer stands).
detalles_primera() {
  local hueco y
  for hueco in 0 1 2 3; do
    y=$((95 + 102 * hueco))
    if [ "$(pixel 100 $((y + 17)) | cut -c1)" \> 9 ]; then
      clic 554 $((y + 51)); esperar 3;  captura "$1"
      clic 598 437; esperar 2
      return 0
    fi
  done
}

# The review of a season under way: NAME_estado (the state of offers) and its first offer's details,
# NAME_fichajes (the latest transfers), NAME_caja, NAME_directiva; back to the hub.
revista() {
  entrada "$1_estado" 684 279 3
  detalles_primera "$1_detalles"
  al_hub
  entrada "$1_fichajes" 684 279 6
  al_hub
  entrada "$1_caja" 768 202 1
  clic 535 70; esperar 2;  captura "$1_caja_temporada"   # SEASON
  al_hub
  entrada "$1_directiva" 768 202 3
  al_hub
}

paseo_menu_inicio
paseo_club_elegido

# The line-up: the sixth starter swapped with the third substitute; a preset tactic.
entrada 06_alineacion 741 213 1
clic 100 189; esperar 1
clic 100 347; esperar 2;  captura 06b_alineacion_cambio
clic 735 318; esperar 3;  captura 07_tacticas
clic 420 511; esperar 2;  captura 07b_tactica_elegida
al_hub

# The money and the board's targets.
entrada 08_caja 768 202 1
al_hub
entrada 08b_directiva 768 202 3
al_hub

# Offers to listed players: each card's market bar, OFFER as it stands, or with the fee to his club
# taken down first (ROW:STEPS, the fee's minus clicked STEPS times).
n=0
for oferta in ${KLB_FILAS_OFERTA:-15 8 20}; do
  n=$((n + 1))
  fila=${oferta%%:*} rebaja=0
  [ "$fila" != "$oferta" ] && rebaja=${oferta#*:}
  entrada "09_${n}_lista" 684 279 1
  clic 150 $((127 + 18 * (fila - 1))); esperar 3;  captura "09_${n}_ficha"
  clic 302 565; esperar 2           # the card's MARKET bar
  clic 250 500; esperar 3;  captura "09_${n}_oferta"
  if [ "$rebaja" -gt 0 ]; then
    for _ in $(seq 1 "$rebaja"); do clic 519 418; sleep 0.3; done   # the fee's minus
    sleep 1;  captura "09_${n}_oferta_rebajada"
  fi
  clic 576 536                      # OFFER
  aviso "09_${n}_oferta_aviso"
  esperar 2
  al_hub
done

# A player of the squad (the 21st) put on the transfer list from his card's market bar.
entrada 10_plantilla 684 279 8
clic 120 488; esperar 3
clic 302 565; esperar 2;  captura 10b_ficha_mercado
clic 250 484                      # TRANSFER LIST
aviso 10c_transferible
esperar 3
al_hub
entrada 11_estado_ofertas 684 279 3
detalles_primera 11b_detalles
al_hub

# The days, reviewed every KLB_REVISTA_CADA continues; a dismissal takes the first job offered.
dias=${KLB_DIAS:-230} cada=${KLB_REVISTA_CADA:-15} hechos=0 paseo_ofertas=0
while [ "$hechos" -lt "$dias" ]; do
  tramo=$((dias - hechos < cada ? dias - hechos : cada))
  prefijo_captura="$(printf 'd%03d_' "$hechos")" KLB_PASEO_CADA=1 paseo_dias "$tramo" dia
  hechos=$((hechos + tramo))
  if [ "$paseo_ofertas" = 1 ]; then
    echo "the manager was dismissed after some $hechos continues: the first job offered is taken"
    paseo_nuevo_club "$(printf 'r%03d_nuevo_club' "$hechos")"
  fi
  # The board's or the fans' dismissal of a manager who runs the whole club ends the game on the
  # start menu: its message stands on the hub until its OK (kept as rNNN_despido), then the start
  # menu; said, and the walk ends there.
  if [ "$(ventana_delante)" = mensaje ]; then
    captura "$(printf 'r%03d_despido' "$hechos")"
    clic 578 401                    # OK
    esperar_ventana 20030 20 || true
  fi
  if [ "$(ventana_delante)" = 20030 ]; then
    captura 99_menu_inicio
    echo "the manager was dismissed within continues $((hechos - tramo + 1)) to $hechos: the game went back to the start menu"
    exit 0
  fi
  # A stretch that ends inside the season's close (the cup finals, the end of the leagues, the
  # overall standings, the award pages, the next season's first screens, some ten in a row) goes on
  # by their continue to the hub, each screen pictured as it stands (cNNN_KK_ID).
  for cierre in $(seq 1 20); do
    en_el_hub && break
    delante=$(ventana_delante)
    case "$delante" in mensaje|20030|971|'') break ;; esac
    captura "$(printf 'c%03d_%02d_%s' "$hechos" "$cierre" "$delante")"
    clic 748 549
    sleep "${KLB_PASEO_PAUSA:-2}"
  done
  en_el_hub || { echo "the hub is not in front after $hechos continues (in front: $(ventana_delante))" >&2; captura 99_sin_hub; exit 1; }
  revista "$(printf 'r%03d' "$hechos")"
done
captura 99_hub_final
