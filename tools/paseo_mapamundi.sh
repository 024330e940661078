#!/usr/bin/env bash
# The world map a player meets under DATABASE in the start menu, by clicks: the map of western Europe
# with the pointer over a country (its name and flag shown), then each region chosen from the region
# list in turn, with a screenshot of each map.
#
#     tools/paseo_mapamundi.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_mapamundi}" 96

paseo_menu_inicio
clic 530 284                      # DATABASE: the world map over the menu
esperar_ventana ventana 30
esperar 2;  captura 01_europa_occidental
DISPLAY=$pantalla_x xdotool mousemove ${KLB_MAPA_PUNTO:-175 300}
esperar 2;  captura 02_pais_encima
filas=(${KLB_MAPA_FILAS:-140 152 164 180 201 214 226})   # the list's rows of regions 1 to 7
for r in 1 2 3 4 5 6 7; do
  clic 118 113                    # the region list
  esperar 1;  captura "03_lista_regiones_$r"
  clic 40 "${filas[$((r - 1))]}"
  esperar 2;  captura "04_region_$r"
done
