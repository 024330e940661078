#!/usr/bin/env bash
# The shared steps of the online process tests that run a directory and a game server on 127.0.0.1 on
# the small world, sourced by them with `fuente`, `programa`, `makeworld`, `directorio` and `raiz`
# set: `comprobar` counts a failed check in `fallos`; `servidor_local_arrancar NAME` makes the world
# and the settings on two free ports (the directory knowing the server by its certificate), starts
# both programs and checks that the directory takes the server as the game's. It sets `juego`,
# `puerto_directorio`, `puerto_servidor`, `salida_directorio`, `salida_servidor`, `pid_directorio`
# and `pid_servidor`, and leaves the shell in the source folder. `servidor_local_terminar` checks
# that neither program reported a sanitizer fault, ends both by SIGTERM and checks they exit 0 with
# no report at their end.
fallos=0
comprobar() {  # description, then the command
  local que=$1
  shift
  if ! "$@"; then echo "FAILED: $que"; fallos=$((fallos + 1)); fi
}

# Two ports no socket of this machine holds, as the programs' settings give them (the bytes of the
# TCP port swapped: they keep port numbers unconverted).
puertos_libres() {
  local usados=" " sl direccion p dados=0
  while read -r sl direccion _; do
    [ "$sl" = sl ] || usados+="$((16#${direccion##*:})) "
  done < <(cat /proc/net/tcp /proc/net/tcp6 2>/dev/null)
  for _ in $(seq 1 200); do
    p=$((20000 + RANDOM % 40000))
    [[ $usados == *" $p "* ]] && continue
    usados+="$p "
    echo $(( ((p & 255) << 8) | (p >> 8) ))
    dados=$((dados + 1))
    [ "$dados" -eq 2 ] && return 0
  done
  return 1
}

servidor_local_arrancar() {  # the game's name
  if [ -n "${KLB_MUNDO_PEQUENO:-}" ] && [ -f "$KLB_MUNDO_PEQUENO/listo" ]; then
    cp -r "$KLB_MUNDO_PEQUENO/juego" "$raiz/juego" || { echo "FAILED: the small world could not be copied"; exit 1; }
  else
    "$makeworld" "$raiz/juego" --small > /dev/null 2>&1 || { echo "FAILED: the small world could not be made"; exit 1; }
  fi
  local puertos
  mapfile -t puertos < <(puertos_libres)
  [ "${#puertos[@]}" -eq 2 ] || { echo "FAILED: no free ports found"; exit 1; }
  puerto_directorio=${puertos[0]}
  puerto_servidor=${puertos[1]}

  cd "$fuente" || exit 1
  source tools/partida_local.sh
  juego=$raiz/juego
  partida_local_ini "$juego" "" "$puerto_directorio" "$puerto_servidor" "$1" tls
  # The directory knows the game's server by its certificate from the start.
  local huella
  huella=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$programa" --server "$juego/online/servidor.ini" --certificado) ||
    { echo "FAILED: the server's certificate could not be made"; exit 1; }
  echo "anfitrion=$(sed -n 's/^guid=//p' "$juego/online/servidor.ini"),$huella" >> "$juego/online/directorio.ini"

  salida_directorio=$raiz/directorio.txt
  salida_servidor=$raiz/servidor.txt
  "$directorio" "$juego/online/directorio.ini" > "$salida_directorio" 2>&1 &
  pid_directorio=$!
  partida_local_esperar_directorio "$salida_directorio" "$pid_directorio"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$programa" --server "$juego/online/servidor.ini" > "$salida_servidor" 2>&1 &
  pid_servidor=$!
  for _ in $(seq 1 300); do
    grep -q "TOMA ESTE SERVIDOR POR EL DE LA PARTIDA" "$salida_servidor" 2>/dev/null && break
    kill -0 "$pid_servidor" 2>/dev/null || break
    sleep 0.2
  done
  comprobar "the server is taken by the directory as the game's" grep -q "TOMA ESTE SERVIDOR POR EL DE LA PARTIDA" "$salida_servidor"
}

sin_informe_sanitizer() {  # what is checked, then the words before the file's name
  local f
  for f in "$salida_directorio" "$salida_servidor"; do
    comprobar "no sanitizer report $1 $(basename "$f")" bash -c "! grep -Eq 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' '$f'"
  done
}

servidor_local_terminar() {
  sin_informe_sanitizer in
  local estado
  kill -TERM "$pid_servidor"
  for _ in $(seq 1 50); do kill -0 "$pid_servidor" 2>/dev/null || break; sleep 0.1; done
  wait "$pid_servidor"
  estado=$?
  pid_servidor=
  comprobar "the server ends at SIGTERM with status 0 (it gave $estado)" [ "$estado" -eq 0 ]
  kill -TERM "$pid_directorio"
  wait "$pid_directorio"
  estado=$?
  pid_directorio=
  comprobar "the directory ends at SIGTERM with status 0 (it gave $estado)" [ "$estado" -eq 0 ]
  # Each program's own leak report is written at its end.
  sin_informe_sanitizer "at the end of"
}
