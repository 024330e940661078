#!/usr/bin/env bash
# Walks a new career game to the round pages of the results screen (920) under a virtual X display as a
# user would and takes a screenshot at each step: the start menu with the foreign leagues switched on,
# the job offers, the name typed, the contract and the manager hub; the follow-up section's RESULTS; the
# selector's country list and England, its division list and the First Division's results page by match
# dates with its play-off button (pressed: the play-off page, or nothing while the play-off has no
# teams); Italy's Serie C1 with its play-off button; Italy's cups menu and the Coppa Italia (its current
# round, then by the round header's arrow its group stage and the groups E to H); back in Spain, its cups
# menu and the Morvela trophy (four clubs, played in the summer: it opens on its final), then its
# third-place match and its semi-finals by the header's previous arrow (once more at the first round:
# it stays), and forward again to the final by the next arrow.
#
#     tools/screenshot_copas.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_copas}" 84

paseo_menu_inicio
paseo_ligas_extranjeras
paseo_nueva_partida
paseo_resultados;  captura 10_resultados

# The selector: a country from its list, then a division from the division list.
elegir_pais() {                   # the row of the country list (England 297, Italy 281)
  clic 624 248
  esperar 1
  clic 560 "$1"
  esperar 3
}
elegir_division() {               # the row of the division list
  clic 624 289
  esperar 1;  captura "$2"
  clic 560 "$1"
  esperar 3
}
elegir_pais 297;                  captura 11_inglaterra
elegir_division 316 12_divisiones_inglaterra
captura 13_first_division
clic 540 530                      # the play-off button under the page
esperar 3;  captura 14_playoff_first_division

elegir_pais 281;                  captura 15_italia
elegir_division 332 16_divisiones_italia
captura 17_serie_c1
clic 540 530                      # Serie C1's play-off button
esperar 3;  captura 18_playoff_serie_c1

# The cups menu of the country shown (Italy): its cups first, the summer tournaments among the world's.
paseo_menu_copas;                 captura 19_menu_copas_italia
clic 375 367                      # the left column's first entry: the Coppa Italia
esperar 3;  captura 20_coppa_italia
clic 289 96                       # the round header's previous round: the group stage
esperar 2;  captura 21_coppa_italia_grupos
clic 28 148                       # the group selector's switch: groups E to H
esperar 2;  captura 22_coppa_italia_grupos_e_h

elegir_pais 265;                  captura 23_espana
paseo_menu_copas;                 captura 24_menu_copas_espana
clic 545 379                      # the right column's second entry: the Morvela trophy
esperar 3;  captura 25_morvela_final
# The header stands at (55, 105) of the page: its previous arrow at 235 to 254 of it (moved left of
# the round's name), its next arrow at 349 to 368.
clic 299 114                      # the round header's previous round: the third-place match
esperar 2;  captura 26_morvela_tercer_puesto
clic 299 114                      # and the semi-finals, the first round
esperar 2;  captura 27_morvela_semifinales
clic 299 114                      # no round before the first: the semi-finals stay
esperar 2;  captura 28_morvela_semifinales_otra_vez
clic 413 114                      # the next round: the third-place match again
esperar 2;  captura 29_morvela_tercer_puesto_otra_vez
clic 413 114                      # and the final
esperar 2;  captura 30_morvela_final_otra_vez
