#!/usr/bin/env bash
# A capture of a whole online session on loopback, searched for what must not travel in clear. The
# online walk (tools/screenshot_login_online.sh: a new user registers at the stand-in directory, logs
# in, lists and joins the local game, chooses a club, reaches the hub and sends a chat line) runs
# while tcpdump records every packet of the directory's and the game server's ports on lo. Then the
# capture is searched for the account name, the password, the login key the client sends in its
# place, the registration's personal data, the manager's name, the chat line, the game's name and
# the links' own plain markers (the TCP provider's check string and the names of the session's
# message classes, which every game message carries). Each is reported with the times it was found;
# the exit status is 1 when any was, 2 when the session or the capture could not be made.
#
#     tools/captura_online.sh [output folder]
#
# Needs root (or the capture capability) for tcpdump; the display and ports: see the walk.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
klb_ensure_packages tcpdump xvfb xdotool
salida=$(realpath -m "${1:-build/captura_online}")
mkdir -p "$salida"
export KLB_PUERTO_SERVIDOR=${KLB_PUERTO_SERVIDOR:-7797}
export KLB_PUERTO_DIRECTORIO=${KLB_PUERTO_DIRECTORIO:-7798}
export KLB_ONLINE_CUENTA=${KLB_ONLINE_CUENTA:-captura$$}
export KLB_NOMBRE_MANAGER=${KLB_NOMBRE_MANAGER:-Ramiro}
# The links keep the program's port numbers unconverted: on the wire each is byte-swapped.
en_cable() { echo $(( (($1 & 0xFF) << 8) | ($1 >> 8) )); }
p_servidor=$(en_cable "$KLB_PUERTO_SERVIDOR")
p_directorio=$(en_cable "$KLB_PUERTO_DIRECTORIO")
pcap="$salida/sesion.pcap"
rm -f "$pcap"
tcpdump -i lo -U -s 0 -w "$pcap" "tcp port $p_servidor or tcp port $p_directorio" 2>"$salida/tcpdump.txt" &
tcpdump_pid=$!
trap 'kill "$tcpdump_pid" 2>/dev/null || true' EXIT
sleep 1
if ! tools/screenshot_login_online.sh "$salida/paseo" >"$salida/paseo.txt" 2>&1; then
  echo "the online walk failed: see $salida/paseo.txt" >&2
  exit 2
fi
sleep 1
kill -INT "$tcpdump_pid" 2>/dev/null || true
wait "$tcpdump_pid" 2>/dev/null || true
trap - EXIT
[ -s "$pcap" ] || { echo "nothing was captured: see $salida/tcpdump.txt" >&2; exit 2; }

game=$(realpath -m "${KLB_GAME_DIR:-game}")
# The login key the client sent, as login.dat keeps it ("Recordar contraseña" was marked).
clave=$(python3 - "$game/login.dat" <<'PY'
import sys
b = open(sys.argv[1], 'rb').read()
i = b.index(b'\n') + 1
n = b[i] | (b[i + 1] << 8)
mascara = b[i + 2]
print(bytes(x ^ mascara for x in b[i + 4:i + 4 + n]).decode())
PY
)
paquetes=$(tcpdump -r "$pcap" 2>/dev/null | wc -l)
datos=$(tcpdump -r "$pcap" -q 2>/dev/null | awk '{ n += $NF } END { print n + 0 }')
echo "captured $paquetes packets, $datos bytes of TCP payload, directory port $KLB_PUERTO_DIRECTORIO (wire $p_directorio), server port $KLB_PUERTO_SERVIDOR (wire $p_servidor)"
buscados=("$KLB_ONLINE_CUENTA" "clave-del-paseo" "$clave" "Pardo Gil" "ramiro@ejemplo.es" "12345678Z"
  "$KLB_NOMBRE_MANAGER" "Hola a todos" "Liga local" "KLB-ONLINE-TCP" "CVTDA")
fallos=0
for t in "${buscados[@]}"; do
  n=$(grep -a -o -F -- "$t" "$pcap" | wc -l || true)
  printf '  %-45s %s\n' "\"$t\"" "$( [ "$n" -eq 0 ] && echo "not found" || echo "FOUND $n times")"
  [ "$n" -eq 0 ] || fallos=1
done
# TLS records by kind, as a check that the session went through the capture: handshakes and
# application data (content types 22 and 23 of version 3.3).
echo "  TLS record starts: handshake $(grep -a -o -P '\x16\x03[\x01\x03]' "$pcap" | wc -l), application data $(grep -a -o -P '\x17\x03\x03' "$pcap" | wc -l)"
exit $fallos
