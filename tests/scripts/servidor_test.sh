#!/usr/bin/env bash
# The online game server mode on the small world: it says where it listens, takes a connection,
# refuses bad settings, gives its certificate alone (--certificado), writes its records on SIGUSR1, and SIGTERM ends it within 5 seconds with
# status 0.
#
#     servidor_test.sh <klb program> <makeworld program>
set -uo pipefail
programa=$(realpath "$1")
makeworld=$(realpath "$2")
raiz=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$raiz"' EXIT
fallos=0
pasados=0
comprobar() {  # description, then the command
  local que=$1
  shift
  if "$@"; then pasados=$((pasados + 1)); else echo "FAILED: $que"; fallos=$((fallos + 1)); fi
}

# Under CTest the small world is made once a run (the mundo_pequeno test) and copied from there.
if [ -n "${KLB_MUNDO_PEQUENO:-}" ] && [ -f "$KLB_MUNDO_PEQUENO/listo" ]; then
  cp -r "$KLB_MUNDO_PEQUENO/juego" "$raiz/juego" || { echo "FAILED: the small world could not be copied"; exit 1; }
else
  "$makeworld" "$raiz/juego" --small > /dev/null 2>&1 || { echo "FAILED: the small world could not be made"; exit 1; }
fi
# A port no socket of this machine holds (the kernel's own tables, so nothing beyond bash is needed).
puerto_libre() {
  local usados=" " sl direccion p
  while read -r sl direccion _; do
    [ "$sl" = sl ] || usados+="$((16#${direccion##*:})) "
  done < <(cat /proc/net/tcp /proc/net/tcp6 2>/dev/null)
  for _ in $(seq 1 100); do
    p=$((20000 + RANDOM % 40000))
    [[ $usados == *" $p "* ]] || { echo "$p"; return 0; }
  done
  return 1
}
# The program keeps port numbers unconverted, so its setting is the port's bytes swapped.
real=$(puerto_libre) || { echo "FAILED: no free port found"; exit 1; }
puerto=$(( ((real & 255) << 8) | (real >> 8) ))

# Bad settings: an unknown key and a port out of range are refused with status 2.
printf 'puerto=%s\nclave_rara=1\n' "$puerto" > "$raiz/malo.ini"
"$programa" --server "$raiz/malo.ini" > /dev/null 2> "$raiz/err_malo"
comprobar "an unknown key is refused" [ $? -eq 2 ]
printf 'puerto=70000\n' > "$raiz/malo2.ini"
"$programa" --server "$raiz/malo2.ini" > /dev/null 2>&1
comprobar "a port out of range is refused" [ $? -eq 2 ]
printf 'puerto=%s\nvolcado=\n' "$puerto" > "$raiz/malo3.ini"
"$programa" --server "$raiz/malo3.ini" > /dev/null 2>&1
comprobar "an empty records folder is refused" [ $? -eq 2 ]
for duracion in dos -1 99999999999; do
  printf 'puerto=%s\nduracion=%s\n' "$puerto" "$duracion" > "$raiz/malo4.ini"
  "$programa" --server "$raiz/malo4.ini" > /dev/null 2>&1
  comprobar "a seasons count of '$duracion' is refused" [ $? -eq 2 ]
done

# --certificado makes the server's key in its TLS folder (the settings file's) when missing and
# writes its certificate's SHA-256 alone, the same each time and the same the server starts with, so
# that an operator can give it to the directory before the server ever announces itself. A folder
# holding the certificate without its key is refused with status 1 and left as it was.
printf 'puerto=%s\nmundo=%s\n' "$puerto" "$raiz/juego" > "$raiz/servidor.ini"
huella=$("$programa" --server "$raiz/servidor.ini" --certificado 2> "$raiz/err_cert")
comprobar "--certificado writes one SHA-256 in hex ($huella)" grep -Eqx '[0-9a-f]{64}' <<< "$huella"
comprobar "--certificado makes the key and the certificate mode 0600" \
  bash -c "[ \"\$(stat -c %a '$raiz/clave_tls.pem' '$raiz/certificado_tls.pem' | sort -u)\" = 600 ]"
comprobar "--certificado again gives the same SHA-256" [ "$("$programa" --server "$raiz/servidor.ini" --certificado 2>/dev/null)" = "$huella" ]
comprobar "--certificado starts no server" bash -c "! grep -q escuchando '$raiz/err_cert'"
mkdir -p "$raiz/solo_cert"
cp "$raiz/certificado_tls.pem" "$raiz/solo_cert/"
printf 'puerto=%s\ntls=%s\n' "$puerto" "$raiz/solo_cert" > "$raiz/solo_cert.ini"
"$programa" --server "$raiz/solo_cert.ini" --certificado > "$raiz/salida_cert" 2> "$raiz/err_cert"
comprobar "--certificado with the key missing ends with status 1" [ $? -eq 1 ]
comprobar "--certificado with the key missing names it and writes nothing out" \
  bash -c "grep -q 'solo_cert/clave_tls.pem' '$raiz/err_cert' && [ ! -s '$raiz/salida_cert' ] && [ ! -e '$raiz/solo_cert/clave_tls.pem' ]"

mkdir -p "$raiz/registros"
# The port was free when it was chosen, but any process of the machine may take it before the server
# binds it: a server that says it cannot listen there is started again on another free port.
for intento in 1 2 3; do
  printf 'puerto=%s\nnombre=Liga de prueba\nmundo=%s\nguid=00112233-4455-6677-8899-AABBCCDDEEFF\nvolcado=%s\n' \
    "$puerto" "$raiz/juego" "$raiz/registros" > "$raiz/servidor.ini"
  env -u DISPLAY "$programa" --server "$raiz/servidor.ini" > "$raiz/salida" 2> "$raiz/errores" &
  pid=$!
  listo=0
  for _ in $(seq 1 600); do
    grep -q "escuchando en 127.0.0.1:$puerto" "$raiz/salida" 2>/dev/null && { listo=1; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$listo" -eq 1 ] && break
  kill -0 "$pid" 2>/dev/null && break
  grep -q "no se puede escuchar en" "$raiz/errores" || break
  wait "$pid" 2>/dev/null
  echo "  port $real taken before the server bound it (try $intento): another one"
  real=$(puerto_libre) || break
  puerto=$(( ((real & 255) << 8) | (real >> 8) ))
done
comprobar "it says where it listens" [ "$listo" -eq 1 ]
comprobar "the server starts with the certificate --certificado gave" grep -q "certificado TLS $huella" "$raiz/salida"
# A server that did not come up says why (its own lines and its status), so that a failure on a
# loaded machine can be told from a fault.
if [ "$listo" -ne 1 ]; then
  kill -0 "$pid" 2>/dev/null && echo "  the server is still starting" || { wait "$pid"; echo "  the server ended with status $?"; }
  sed 's/^/  out: /' "$raiz/salida"; sed 's/^/  err: /' "$raiz/errores"
fi
# A connection is taken (and dropped again: it asks nothing).
comprobar "it takes a connection" bash -c "exec 3<>/dev/tcp/127.0.0.1/$real"

# SIGUSR1 writes the records into a new folder each time and leaves the server running.
for n in 1 2; do
  kill -USR1 "$pid"
  for _ in $(seq 1 100); do
    grep -q "registros $n escritos" "$raiz/salida" 2>/dev/null && break
    sleep 0.05
  done
  comprobar "SIGUSR1 writes records folder $n" [ -d "$raiz/registros/volcado$n" ]
done
comprobar "no half-written records folder is left" [ ! -e "$raiz/registros/volcado1.parcial" ]
comprobar "it runs on after SIGUSR1" kill -0 "$pid"

inicio=$(date +%s%N)
kill -TERM "$pid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
wait "$pid" 2>/dev/null
estado=$?
fin=$(date +%s%N)
pid=
ms=$(( (fin - inicio) / 1000000 ))
echo "SIGTERM to exit: ${ms} ms"
comprobar "SIGTERM ends it within 5 s (${ms} ms)" [ "$ms" -lt 5000 ]
comprobar "it ends with status 0 ($estado)" [ "$estado" -eq 0 ]
comprobar "it says it stopped" grep -q "parado" "$raiz/salida"
# The stop keeps the game it hosts beside its settings; started again, it goes on with it. A kept
# game that cannot be taken (a byte flipped, another game's guid) stops the server with status 1
# before it listens, the file named and left as it was.
comprobar "the stop keeps its game in servidor.partida" grep -q "partida guardada en $raiz/servidor.partida" "$raiz/salida"
comprobar "the kept game's file is whole" bash -c "[ -s '$raiz/servidor.partida' ] && [ ! -e '$raiz/servidor.partida.nuevo' ]"
cp "$raiz/servidor.partida" "$raiz/partida.bien"
for caso in volteado:danada otroguid:otra; do
  cp "$raiz/partida.bien" "$raiz/servidor.partida"
  ini="$raiz/servidor.ini"
  if [ "${caso%%:*}" = volteado ]; then
    n=$(stat -c %s "$raiz/servidor.partida")
    printf '\132' | dd of="$raiz/servidor.partida" bs=1 seek=$((n / 2)) conv=notrunc status=none
  else
    sed 's/^guid=.*/guid=99999999-4455-6677-8899-AABBCCDDEEFF/' "$raiz/servidor.ini" > "$raiz/otroguid.ini"
    cp "$raiz/servidor.partida" "$raiz/otroguid.partida"
    ini="$raiz/otroguid.ini"
  fi
  guardada="$(dirname "$ini")/$(basename "$ini" .ini).partida"
  antes=$(md5sum < "$guardada")
  timeout 120 env -u DISPLAY "$programa" --server "$ini" > "$raiz/salida_partida" 2> "$raiz/err_partida"
  comprobar "a kept game ${caso%%:*} ends the server with status 1" [ $? -eq 1 ]
  comprobar "its message names the file and says it is ${caso##*:}" \
    bash -c "grep -q 'partida guardada $guardada' '$raiz/err_partida' && grep -q '${caso##*:}' '$raiz/err_partida'"
  comprobar "it does not listen over a kept game it cannot take (${caso%%:*})" bash -c "! grep -q escuchando '$raiz/salida_partida'"
  comprobar "the kept game's file is left as it was (${caso%%:*})" [ "$antes" = "$(md5sum < "$guardada")" ]
done
rm -f "$raiz/servidor.partida" "$raiz/otroguid.partida"
# A damaged database archive (200 bytes overwritten, cut short, emptied, missing, a folder in its
# place), or the countries' names cut short or missing, is refused before the server listens, with
# status 1 and a line naming the file; the world's file is left as it was. What cannot be read is
# not said to be deleted and made anew.
danar() {  # archive, damage
  local f="$raiz/danado/dbdat/$1" n
  n=$(stat -c %s "$f")
  case $2 in
    volteado) head -c 200 /dev/zero | tr '\0' '\132' | dd of="$f" bs=1 seek=$((n / 3)) conv=notrunc status=none ;;
    cortado) truncate -s $((n / 2)) "$f" ;;
    vacio) : > "$f" ;;
    falta) rm -f "$f" ;;
    carpeta) rm -f "$f" && mkdir "$f" ;;
  esac
}
for caso in jug00022.fdi:volteado eq00022.fdi:cortado est00022.fdi:vacio ent00022.fdi:falta est00022.fdi:carpeta \
            textos/paises.22:cortado textos/paises.22:falta; do
  archivo=${caso%%:*}
  dano=${caso##*:}
  rm -rf "$raiz/danado"
  cp -r "$raiz/juego" "$raiz/danado"
  danar "$archivo" "$dano"
  antes=$(md5sum < "$raiz/danado/dbdat/$archivo" 2>/dev/null || echo falta)
  printf 'puerto=%s\nmundo=%s\n' "$puerto" "$raiz/danado" > "$raiz/danado.ini"
  timeout 120 env -u DISPLAY "$programa" --server "$raiz/danado.ini" > "$raiz/salida_danado" 2> "$raiz/err_danado"
  comprobar "a database archive $dano ($archivo) ends the server with status 1" [ $? -eq 1 ]
  comprobar "its message names dbdat/$archivo" grep -q "dbdat/$archivo" "$raiz/err_danado"
  comprobar "it does not listen on a damaged database ($archivo)" bash -c "! grep -q escuchando '$raiz/salida_danado'"
  comprobar "the archive is left as it was ($archivo)" [ "$antes" = "$(md5sum < "$raiz/danado/dbdat/$archivo" 2>/dev/null || echo falta)" ]
  if [ "$dano" = carpeta ]; then
    comprobar "a folder in its place is said as unreadable, not to be deleted ($archivo)" \
      bash -c "! grep -q './run' '$raiz/err_danado'"
    comprobar "the folder is left where it is ($archivo)" [ -d "$raiz/danado/dbdat/$archivo" ]
  fi
done

echo "server mode: $pasados passed, $fallos failed"
[ "$fallos" -eq 0 ]
