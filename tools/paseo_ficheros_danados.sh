#!/usr/bin/env bash
# Walks the game's data files broken as a user's disk leaves them, with a screenshot at each step:
# the options file MainOpt.dat of garbage, the start menu's background of zero bytes, the player's
# language's page of the guide a folder, the palette of the simulator cut short, the manager's own
# tactic slot 2 of another version (longer), the team archive dbdat/eq00022.fdi cut in half, and
# the fourth predefined formation cut short (chosen from PRESET TACTICS: said over the screen).
# The start menu with what it says at start-up; the guide (F1); the game started again on the
# broken options file; NEW GAME on the cut archive (no
# game starts), then the archive put back and a new game to its hub; the tactics screen's LOAD
# window (slot 2 said as damaged and kept aside); its SAVE into slot 3 on a full disk (as root, a
# small memory file system mounted over tactics/ and filled up; otherwise the folder made
# read-only) and then with the folder as it was; the hub's CONTINUE, the day played to the next
# day's hub (the match is watched in the summary, so the palette is not read: its damage is the
# tests'). Each message
# is kept and closed by its OK. At the end every file the game moved aside is compared with the
# bytes it was broken into (nothing is lost), and the game folder is put back as it was.
#
#     tools/paseo_ficheros_danados.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
juego=${KLB_GAME_DIR:-game}
# The game folder first (./run without a display makes it and ends), so that its files can be broken.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
[ -s "$juego/dbdat/eq00022.fdi" ] || { echo "$juego: no game folder (./run makes it)" >&2; exit 1; }
case "${KLB_IDIOMA_TECLA-3}" in
  3) carpeta_ayuda=ayuda/en ;; 4) carpeta_ayuda=ayuda/it ;; 5) carpeta_ayuda=ayuda/fr ;;
  6) carpeta_ayuda=ayuda/ca ;; 7) carpeta_ayuda=ayuda/de ;; *) carpeta_ayuda=ayuda ;;
esac
archivo=dbdat/eq00022.fdi
fondo=graficos/inicio/22_menu_principal_fondo.jpg
paleta=simuldat/simulklb6.pal
pagina=$carpeta_ayuda/guia.htm
tactica=tactics/usuario01.tac
predef=tactics/predef.004
opciones=MainOpt.dat

# A walk killed before it put the folder back leaves the guide's page a folder: made again first.
if [ -d "$juego/$pagina" ]; then
  rm -rf "${juego:?}/$pagina"
  build/release/tools/makeworld/makeworld "$juego" --missing >/dev/null
fi
copias=$(mktemp -d)
rotos=$(mktemp -d)
montado=
xvfb_pid=
puesto=
limpiar() {
  [ -z "$puesto" ] || return 0
  puesto=1
  [ -n "$montado" ] && umount "$juego/tactics" 2>/dev/null || true
  chmod u+w "$juego/tactics" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && paseo_terminar_comun
  # Nothing the game moved aside is lost: each kept copy holds the bytes the file was broken into.
  local f
  for f in "$tactica" "$opciones"; do
    if [ -e "$juego/$f.danado" ]; then
      cmp -s "$juego/$f.danado" "$rotos/$f" && echo "$f kept beside as $f.danado, whole" ||
        echo "$f.danado differs from the file it was" >&2
    elif [ -e "$juego/$f" ] && cmp -s "$juego/$f" "$rotos/$f"; then
      echo "$f left as it was"
    else
      echo "$f: the broken file is gone" >&2
    fi
  done
  for f in "$archivo" "$fondo" "$paleta" "$predef"; do
    [ -e "$copias/$f" ] || continue
    cmp -s "$juego/$f" "$copias/$f" || cmp -s "$juego/$f" "$rotos/$f" || echo "$f was changed by the game" >&2
  done
  [ -d "$juego/$pagina" ] || echo "$pagina is no longer a folder" >&2
  # The game folder as it was.
  rm -rf "$juego/$pagina"
  rm -f "$juego"/tactics/usuario0[12].tac* "$juego/$opciones" "$juego/$opciones".*
  for f in "$archivo" "$fondo" "$paleta" "$pagina" "$tactica" "$opciones" tactics/usuario02.tac "$predef"; do
    [ -e "$copias/$f" ] && cp -a "$copias/$f" "$juego/$f"
  done
  rm -rf "$copias" "$rotos"
}
trap limpiar EXIT
# What is there is kept aside, to be put back at the end.
for f in "$archivo" "$fondo" "$paleta" "$pagina" "$tactica" "$opciones" tactics/usuario02.tac "$predef"; do
  mkdir -p "$copias/$(dirname "$f")"
  [ -e "$juego/$f" ] && cp -a "$juego/$f" "$copias/$f"
done
rm -f "$juego"/tactics/usuario0[12].tac* "$juego/$opciones".*
python3 - "$juego" "$rotos" "$archivo" "$fondo" "$paleta" "$tactica" "$opciones" <<'EOF'
import os, random, sys
juego, rotos, archivo, fondo, paleta, tactica, opciones = sys.argv[1:]
def romper(ruta, datos):
    open(os.path.join(juego, ruta), 'wb').write(datos)
    os.makedirs(os.path.join(rotos, os.path.dirname(ruta)), exist_ok=True)
    open(os.path.join(rotos, ruta), 'wb').write(datos)
bueno = open(os.path.join(juego, archivo), 'rb').read()
romper(archivo, bueno[:len(bueno) // 2])
romper(fondo, b'')
romper(paleta, open(os.path.join(juego, paleta), 'rb').read()[:500])
# A slot of another version: the name, the eleven blocks and a trailer of four bytes more.
predef = open(os.path.join(juego, 'tactics/predef.001'), 'rb').read()
romper(tactica, b'Tactica antigua'.ljust(25, b'\0') + predef + b'\x02\x00\x00\x00')
EOF
rm -f "$juego/$pagina"
mkdir -p "$juego/$pagina"
# The common ending (the game and the display ended) puts the folder back too, whenever the walk ends.
eval "$(declare -f paseo_terminar | sed '1s/paseo_terminar/paseo_terminar_comun/')"
paseo_terminar() { limpiar; }
trap limpiar EXIT
paseo_iniciar "${1:-build/capturas_ficheros_danados}" 94

# cerrar_mensajes NAME: each message in front kept as NAME_1, NAME_2 ... and closed by its OK (its
# place depends on the text's length: the usual ones tried in turn).
cerrar_mensajes() {
  local punto n=0
  while [ "$(ventana_delante)" = mensaje ] && [ $n -lt 8 ]; do
    n=$((n + 1))
    captura "$1_$n"
    for punto in "578 401" "560 401" "578 420" "560 420" "578 440" "400 401" "400 440" "578 460" "400 460"; do
      # shellcheck disable=SC2086
      clic $punto; sleep 1
      [ "$(ventana_delante)" = mensaje ] || break
    done
    esperar 1
  done
  [ $n -gt 0 ] || echo "no message in front for $1 (front: $(ventana_delante))"
}

paseo_menu_inicio
cerrar_mensajes 02_arranque
DISPLAY=$pantalla_x xdotool mousemove 300 300 key F1     # the guide
esperar 3; captura 03_guia
clic 670 514; esperar 2                                  # its OK
cerrar_mensajes 03b_tras_guia
# The options file broken once the game is up (the walk's set-up starts the program once without a
# display, which would read it unseen), then the game quit and started again.
python3 - "$juego/$opciones" "$rotos/$opciones" <<'EOF'
import random, sys
random.seed(7)
basura = bytes(random.randrange(256) for _ in range(300))
for ruta in sys.argv[1:]:
    open(ruta, 'wb').write(basura)
EOF
kill "$juego_pid" 2>/dev/null || true
wait "$juego_pid" 2>/dev/null || true
paseo_arrancar_juego "the restart"
# The start-up message stands before the start menu comes up.
for _ in $(seq 1 60); do [ "$(ventana_delante)" = mensaje ] && break; sleep 1; done
cerrar_mensajes 03c_arranque_opciones
esperar_menu_inicio
captura 03d_menu_tras_reiniciar
soltar_tecla_idioma

clic 580 417; esperar 8                                  # NEW GAME on the cut archive
cerrar_mensajes 04_archivo_cortado
captura 04b_menu_tras_archivo
cp -a "$copias/$archivo" "$juego/$archivo"               # the archive made whole again

paseo_nueva_partida
cerrar_mensajes 05b_hub_mensajes
clic 735 319; esperar 3; captura 06_tacticas             # the tactics
clic 409 367; esperar 2; captura 07_cargar_tactica       # LOAD: slot 2 read
cerrar_mensajes 07b_cargar_mensajes
[ "$(ventana_delante)" = ventana ] && { clic 398 466; esperar 2; }   # its CANCEL

if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=48k tmpfs "$juego/tactics"; then
  montado=1
  libre=$(df -k --output=avail "$juego/tactics" | tail -1)
  dd if=/dev/zero of="$juego/tactics/relleno" bs=1k count=$((libre - 1)) status=none || true
  motivo=disco_lleno
else
  chmod a-w "$juego/tactics"
  motivo=carpeta_cerrada
fi
clic 422 387; esperar 2; captura 08_grabar_tactica      # SAVE
clic 400 236; esperar 3                                  # slot 3
cerrar_mensajes "08b_$motivo"
[ -n "$montado" ] && umount "$juego/tactics" && montado=
chmod u+w "$juego/tactics"
clic 422 387; esperar 2                                  # SAVE again, the folder as it was
clic 400 236; esperar 3
cerrar_mensajes 09_grabada
captura 09b_tactica_grabada
[ -s "$juego/tactics/usuario02.tac" ] && echo "slot 3 saved once the folder was as it was" ||
  echo "slot 3 was not saved with the folder as it was" >&2
# The fourth predefined formation cut short, then chosen from the chooser: said over the screen at
# once, and the tactic stays as it was.
head -c 1000 "$copias/$predef" > "$juego/$predef"
mkdir -p "$rotos/tactics" && cp "$juego/$predef" "$rotos/$predef"
clic 467 469; esperar 2; captura 09c_predefinidas         # the predefined formations
clic 519 354; esperar 3                                  # the fourth (4-4-2)
cerrar_mensajes 09d_predefinida_cortada
captura 09e_tactica_tras_predefinida
cp -a "$copias/$predef" "$juego/$predef"
clic 768 238; esperar 3                                  # back to the hub
clic 748 548; esperar 15                                 # CONTINUE: the day played
# The match information screens passed, and what the next day's start says, until the hub is back.
for vez in $(seq 1 12); do
  case "$(ventana_delante)" in
    mensaje) cerrar_mensajes "10_dia_$vez" ;;
    911|900) break ;;
    *) captura "10_paso_$vez"; clic 748 549; esperar 6 ;;
  esac
done
captura 11_hub_dia_siguiente
