#!/usr/bin/env bash
# The team editor's round trip as a user makes it: the editor opens, a club is chosen on the world map
# (Valemora), it is renamed and so is its second player, one of his attributes is raised with a point
# freed from another of the same group, a new home kit is composed (template and a colour), his hair
# and skin are changed in the appearance editor (CUSTOMISE), the changes are saved and the editor
# left. The game is started again (the files read back), a new game
# is begun with that club as the manager's: the hub, the squad list and the player's card show the
# new names and value, and the club's first days are played by the quick simulation. Then the editor
# restores every player and every kit, the game is started once more, and the kit pictures and their
# clean copies are byte for byte what they were before the walk (cmp); a second new game shows the
# original names.
#
#     tools/screenshot_editor_ida_vuelta.sh [output folder]
#
# KLB_EQUIPO_X / KLB_EQUIPO_Y: the badge clicked on the editor's world map; KLB_CLUB_ESCUDO="x y" the
# same club's badge among the first division's on the new game's club choice; KLB_EQUIPO_ID its id
# (kit and override file names). The language, the display and the waits: see tools/paseo_comun.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_editor_ida_vuelta}" 91

juego=${KLB_GAME_DIR:-game}
cam=$juego/simuldat/texturas/camisetas
equipo=$(printf '%04d' "${KLB_EQUIPO_ID:-15}")
export KLB_CLUB_ESCUDO=${KLB_CLUB_ESCUDO:-199 427}
tecla() { DISPLAY=$pantalla_x xdotool key "$@"; }
escribir() { DISPLAY=$pantalla_x xdotool type --delay 60 "$1"; }
# borrar_campo X Y: clicks an edit field and empties it.
borrar_campo() {
  clic "$1" "$2"
  tecla End
  for _ in $(seq 1 32); do tecla BackSpace; done
}
# The kits and clean copies before anything is edited, and what is left of an earlier walk's edits.
antes=$salida/kits_antes
rm -rf "$antes"; mkdir -p "$antes"
for f in a/ca$equipo.gif a/da$equipo.gif b/cb$equipo.gif b/db$equipo.gif; do
  for c in "" backup/; do
    mkdir -p "$antes/$c$(dirname "$f")"
    cp "$cam/$c$f" "$antes/$c$f"
  done
done
(cd "$cam" && sha1sum a/*.gif b/*.gif backup/a/*.gif backup/b/*.gif) > "$salida/sumas_antes.txt"
ls "$juego/dbdat/editor" 2>/dev/null | grep -Ei '^(j|eq)[0-9]+\.dbc$' && { echo "edited records of an earlier walk are in the way" >&2; exit 1; }

# ---- 1. the editor: names, an attribute, a kit, saved ------------------------------------------
paseo_menu_inicio
clic 640 352                      # EDITOR
esperar 5
clic 76 76                        # the team button: the world map
esperar 3
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"   # Valemora's badge
esperar 4;  captura 02_equipo
clic 251 156                      # the next player: an outfield player wears the home kit
esperar 3;  captura 03_segundo_jugador
borrar_campo 150 75;  escribir "Ribera Nueva"
borrar_campo 150 159; escribir "Zacarias Prueba"
esperar 1
clic 269 240                      # ST minus: a point of the first group freed
esperar 1
clic 249 222                      # SP plus: the point spent
esperar 1;  captura 04_nombres_y_atributo
clic 528 454                      # the shirt's next template
esperar 2
clic 528 504                      # the shirt's first colour, one on
esperar 2;  captura 05_kit_compuesto
clic 614 436                      # CUSTOMISE: the appearance editor for the same player
esperar 5;  captura 05b_apariencia
clic 561 311                      # the hair type's right arrow
esperar 2
clic 561 461                      # the skin's right arrow
esperar 3;  captura 05c_pelo_y_piel
clic 721 578                      # back to the team editor, on the same player
esperar 4;  captura 05d_vuelta
clic 614 402                      # SAVE
esperar 2;  captura 06_pregunta_grabar
clic 462 401                      # YES
esperar 3;  captura 07_grabado
ls "$juego/dbdat/editor"
for f in eq$equipo.dbc; do [ -s "$juego/dbdat/editor/$f" ] || { echo "the team's record $f was not written" >&2; exit 1; }; done
if cmp -s "$cam/a/ca$equipo.gif" "$antes/a/ca$equipo.gif"; then echo "the home kit was not written" >&2; exit 1; fi
cmp "$cam/a/ca$equipo.gif" "$cam/backup/a/ca$equipo.gif" && echo "the new home kit and its clean copy are the same picture"
cp "$cam/a/ca$equipo.gif" "$salida/kit_nuevo.gif"
clic 721 578                      # back: no question, everything is saved
esperar 4;  captura 08_menu_inicio

# ---- 2. started again: a new game with the edited club ------------------------------------------
paseo_reiniciar 10_menu_inicio_otra_vez
cmp "$cam/a/ca$equipo.gif" "$salida/kit_nuevo.gif" && echo "the saved home kit is the club's kit after the restart"
prefijo_captura=11_
paseo_club_elegido                # 11_02_club_elegido .. 11_05_hub: the hub names the club
prefijo_captura=
clic 681 276                      # the market section
esperar 3
clic 735 408                      # SQUAD
esperar 3;  captura 12_plantilla
clic 200 146                      # the second row
esperar 3;  captura 13_ficha
clic 768 238                      # back
esperar 3
KLB_PASEO_CADA=1 paseo_dias "${KLB_DIAS:-4}" 14_dia   # the first days, the club's match among them
# A last day that ended on the line-up (an invalid line-up realigned) goes back to the hub first.
en_el_hub || { clic 768 238; esperar 3; }
captura 15_hub_tras_los_dias

# ---- 3. restore everything ----------------------------------------------------------------------
paseo_reiniciar 20_menu_inicio
clic 640 352                      # EDITOR
esperar 5
clic 76 76
esperar 3
clic "${KLB_EQUIPO_X:-281}" "${KLB_EQUIPO_Y:-357}"
esperar 4;  captura 21_equipo_editado
clic 258 561                      # players of ALL teams
esperar 2;  captura 22_pregunta_jugadores
clic 462 401                      # YES
esperar 3
clic 494 561                      # kits of ALL teams
esperar 2;  captura 23_pregunta_kits
clic 462 401                      # YES
esperar 4;  captura 24_restaurado
clic 721 578                      # back
esperar 4;  captura 25_menu_inicio
if ls "$juego/dbdat/editor" | grep -Ei '^(j|eq)[0-9]+\.dbc$'; then echo "edited records are left" >&2; exit 1; fi
echo "no edited record is left; the clean copies stay: $(ls "$juego/dbdat/editor" | tr '\n' ' ')"

# ---- 4. started again: the kits as they were, the original names -------------------------------
paseo_reiniciar 30_menu_inicio
for f in a/ca$equipo.gif a/da$equipo.gif b/cb$equipo.gif b/db$equipo.gif; do
  for c in "" backup/; do
    cmp "$cam/$c$f" "$antes/$c$f"
  done
done
(cd "$cam" && sha1sum a/*.gif b/*.gif backup/a/*.gif backup/b/*.gif) > "$salida/sumas_despues.txt"
diff -q "$salida/sumas_antes.txt" "$salida/sumas_despues.txt"
echo "every kit and clean copy is byte for byte what it was before the walk"
prefijo_captura=31_
paseo_club_elegido                # the hub names the club as shipped
prefijo_captura=
clic 681 276
esperar 3
clic 735 408
esperar 3;  captura 32_plantilla
