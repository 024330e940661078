#!/usr/bin/env bash
# Walks damaged saved games and saves that cannot be written, as a user meets them, with a
# screenshot at each step. The game folder's slot 1 holds a game saved by the game itself (as
# tools/screenshot_partidas.sh leaves it); the walk copies it into the other slots damaged by hand:
# the automatic slot with a body length too large in its header, 2 cut in half, 3 cut inside its
# header, 4 a folder, 5 emptied, 7 of another format version, 8 with one byte of its body flipped and
# its header's date flipped to a month no calendar has (the CRC left as it was: a damaged file whose
# row says its date is damaged), slot 6 left empty. Then the start menu's LOAD GAME, each damaged
# slot chosen (its message,
# closed by its OK), the load window's menu button back to the start menu, LOAD GAME again and slot 1
# loaded to its hub; the save folder made read-only (as root, which
# permissions do not stop, it is made immutable) and the hub's save into slot 6 (the message that the
# game was not saved, and why); as root also a full
# disk (a small memory file system mounted over the save folder, holding slot 1 and filled up) and
# the same save; last the folder as it was and the save written. That save has its header's date
# made a day of no calendar behind a CRC made for it (a file changed by hand): the slots are listed
# again at the end (slot 6's date said damaged) and the damaged ones compared with their copies,
# nothing the game refused was changed; slot 6 loads to its hub all the same (the body carries the
# game's own date).
#
#     tools/paseo_partidas_danadas.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
juego=${KLB_GAME_DIR:-game}
guardadas=$juego/save
[ -s "$guardadas/partida01.sav" ] ||
  { echo "$guardadas/partida01.sav: no saved game (tools/screenshot_partidas.sh saves one)" >&2; exit 1; }
rm -rf "$guardadas/partida04.sav" "$guardadas/partida06.sav"
mkdir -p "$guardadas/partida04.sav"
python3 - "$guardadas" <<'EOF'
import struct, sys
carpeta = sys.argv[1]
buena = open(carpeta + '/partida01.sav', 'rb').read()
def ranura(n, datos):
    open('%s/partida%02d.sav' % (carpeta, n), 'wb').write(datos)
largo = bytearray(buena); largo[10:14] = struct.pack('<I', 0xFFFFFFF0); ranura(0, bytes(largo))
ranura(2, buena[:len(buena) // 2])
ranura(3, buena[:50])
ranura(5, b'')
version = bytearray(buena); version[8:10] = struct.pack('<H', 99); ranura(7, bytes(version))
volteado = bytearray(buena); volteado[len(volteado) // 3] ^= 0x10
volteado[73] ^= 0x30  # the header's month: 16 and more
ranura(8, bytes(volteado))
EOF
copias=$(mktemp -d)
cp "$guardadas"/partida0[0235678].sav "$copias/"
inmutable=
montado=
limpiar() {
  [ -n "$inmutable" ] && chattr -i "$guardadas" 2>/dev/null || true
  chmod u+w "$guardadas" 2>/dev/null || true
  [ -n "$montado" ] && umount "$guardadas" 2>/dev/null || true
  rm -rf "$copias"
  paseo_terminar
}
paseo_iniciar "${1:-build/capturas_partidas_danadas}" 93
trap limpiar EXIT

fila() { echo $((165 + 36 * $1)); }     # a slot's row in the save and load windows
# cerrar_mensaje NAME: the message in front kept as NAME and closed by its OK (its place depends on
# the text's length: the usual ones tried in turn).
cerrar_mensaje() {
  local punto
  [ "$(ventana_delante)" = mensaje ] || { echo "no message in front for $1 (front: $(ventana_delante))" >&2; return 0; }
  captura "$1"
  for punto in "578 401" "560 401" "578 420" "560 420" "578 440" "400 401" "400 440"; do
    # shellcheck disable=SC2086
    clic $punto; sleep 1
    [ "$(ventana_delante)" = mensaje ] || return 0
  done
  echo "the message $1 did not close" >&2
}
# grabar_en NAME SLOT: the hub's save, the slot chosen, and the message that says how the save went
# (the hub keeps the game as its day began, so the save is written at once).
grabar_en() {
  clic 661 483; esperar 3; captura "$1_ventana"
  clic 400 "$(fila "$2")"; esperar 3
  cerrar_mensaje "$1"
  esperar 2
}

paseo_menu_inicio
clic 584 519; esperar 3; captura 02_cargar_lista          # LOAD GAME
for r in 0 2 3 4 5 7 8; do
  clic 400 "$(fila "$r")"; esperar 3
  cerrar_mensaje "03_cargar_ranura_$r"
done
# As a user gives up on the damaged games: the load window's menu button back to the start menu,
# LOAD GAME again and the sound game of slot 1 loaded to its hub.
captura 03b_cargar_tras_mensajes
clic 676 564                                               # the menu button
esperar_ventana 20030 20 || true
esperar 2; captura 03c_menu_inicio_tras_mensajes
clic 584 519; esperar 3; captura 03d_cargar_lista_otra_vez  # LOAD GAME
clic 400 "$(fila 1)"; esperar 10; captura 04_hub_cargado
en_el_hub || echo "slot 1 did not load to the hub after the start menu (in front: $(ventana_delante))" >&2

if [ "$(id -u)" = 0 ]; then
  chattr +i "$guardadas" && inmutable=1
else
  chmod a-w "$guardadas"
fi
grabar_en 05_sin_escritura 6
[ -n "$inmutable" ] && chattr -i "$guardadas" && inmutable=
chmod u+w "$guardadas"

if [ "$(id -u)" = 0 ]; then
  # The memory file system holds slot 1 and a filler that leaves it about 100 KB.
  tam=$(( $(stat -c %s "$guardadas/partida01.sav") / 1024 + 2048 ))
  fuera=$(mktemp -d)
  cp "$guardadas/partida01.sav" "$fuera/"
  if mount -t tmpfs -o size=${tam}k tmpfs "$guardadas"; then
    montado=1
    cp "$fuera/partida01.sav" "$guardadas/"
    libre=$(df -k --output=avail "$guardadas" | tail -1)
    dd if=/dev/zero of="$guardadas/relleno" bs=1k count=$((libre - 100)) status=none || true
    grabar_en 06_disco_lleno 6
    umount "$guardadas" && montado=
  fi
  rm -rf "$fuera"
fi

grabar_en 07_con_escritura 6
clic 676 564; esperar 2                                    # MEN: back to the start menu
[ "$(ventana_delante)" = mensaje ] && { clic 462 401; esperar 8; }   # YES
python3 - "$guardadas/partida06.sav" <<'EOF'
import struct, sys, zlib
ruta = sys.argv[1]
b = bytearray(open(ruta, 'rb').read())
b[72] = 31; b[73] = 2  # 31 February, in the header alone
crc = zlib.crc32(bytes(b[18:]), zlib.crc32(bytes(b[:14])))
b[14:18] = struct.pack('<I', crc)
open(ruta, 'wb').write(bytes(b))
EOF
clic 584 519; esperar 3; captura 08_cargar_lista_final
for f in "$copias"/*.sav; do
  cmp -s "$f" "$guardadas/$(basename "$f")" || echo "$(basename "$f") was changed by the game" >&2
done
[ -d "$guardadas/partida04.sav" ] || echo "partida04.sav is no longer a folder" >&2
echo "the damaged slots compared with their copies"
clic 400 "$(fila 6)"; esperar 10; captura 09_hub_fecha_danada
en_el_hub || echo "slot 6, its header's date damaged, did not load to the hub (in front: $(ventana_delante))" >&2
