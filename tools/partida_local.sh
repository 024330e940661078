# Sourced by the scripts that start a local online game (tools/servidor_local.sh and the online walks):
# the settings of the stand-in directory and of one game server, both on 127.0.0.1, and for the walks
# the two programs started and stopped.

# partida_local_puertos SERVER_PORT DIRECTORY_PORT: the walk's ports, KLB_PUERTO_SERVIDOR and
# KLB_PUERTO_DIRECTORIO, exported as the caller set them or else as given.
partida_local_puertos() {
  export KLB_PUERTO_SERVIDOR=${KLB_PUERTO_SERVIDOR:-$1}
  export KLB_PUERTO_DIRECTORIO=${KLB_PUERTO_DIRECTORIO:-$2}
}

# partida_local_juego: the build and the game folder (./run with the dummy drivers), its path in
# `game`, and the stand-in directory's address (127.0.0.1, KLB_PUERTO_DIRECTORIO) in its manager.ini.
partida_local_juego() {
  source tools/packages.sh
  klb_ensure_packages
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
  game=$(realpath -m "${KLB_GAME_DIR:-game}")
  if [ -f "$game/manager.ini" ]; then
    sed -i -e "s/^IPSERVER:.*/IPSERVER: 127.0.0.1/" -e "s/^NPORTSERVER:.*/NPORTSERVER: $KLB_PUERTO_DIRECTORIO/" \
      "$game/manager.ini"
  else
    # A fresh folder: the game started with the dummy driver opens no window and writes no settings,
    # so the file is made here with every line whose name is the same in every language (a file
    # with some of them missing is read as damaged and set aside); the others keep their defaults.
    printf 'NETMANAGER: DPLAY\r\nNETSIM: DPLAY\r\n' > "$game/manager.ini"
  fi
  grep -q "^IPSERVER:" "$game/manager.ini" 2>/dev/null || printf 'IPSERVER: 127.0.0.1\r\n' >> "$game/manager.ini"
  grep -q "^NPORTSERVER:" "$game/manager.ini" 2>/dev/null ||
    printf 'NPORTSERVER: %s\r\n' "$KLB_PUERTO_DIRECTORIO" >> "$game/manager.ini"
}

# partida_local_ini GAME SUFFIX DIRECTORY_PORT SERVER_PORT NAME [tls]: writes
# GAME/online/directorio<SUFFIX>.ini, a directory on DIRECTORY_PORT keeping its accounts in
# GAME/online/cuentas<SUFFIX>.txt and listing one game NAME on SERVER_PORT, and
# GAME/online/servidor<SUFFIX>.ini, that game's server on the world GAME, which announces itself to the
# directory. With "tls" both links run over TLS, each program's key and certificate kept in
# GAME/online/tls_directorio<SUFFIX> and tls_servidor<SUFFIX>. A caller adds its own server settings
# to servidor<SUFFIX>.ini after it.
partida_local_ini() {
  local game=$1 sufijo=$2 directorio=$3 servidor=$4 nombre=$5 tls=${6:-}
  local online=$game/online guid=00112233-4455-6677-8899-AABBCCDDEEFF
  mkdir -p "$online"
  {
    echo "puerto=$directorio"
    echo "cuentas=$online/cuentas$sufijo.txt"
    if [ "$tls" = tls ]; then echo "tls=$online/tls_directorio$sufijo"; fi
    echo "partida=127.0.0.1,$servidor,$guid,$nombre"
  } > "$online/directorio$sufijo.ini"
  {
    echo "escucha=127.0.0.1"
    echo "puerto=$servidor"
    echo "guid=$guid"
    echo "nombre=$nombre"
    echo "directorio=127.0.0.1:$directorio"
    echo "mundo=$game"
    if [ "$tls" = tls ]; then echo "tls=$online/tls_servidor$sufijo"; fi
  } > "$online/servidor$sufijo.ini"
  if [ "$tls" = tls ]; then
    mkdir -p "$online/tls_directorio$sufijo" "$online/tls_servidor$sufijo"
  fi
}

# partida_local_anfitrion GAME SUFFIX: the directory of those settings told the game server's
# certificate (its `anfitrion=guid,sha256` line, the server's key made first when missing, as
# `klb --server SETTINGS --certificado` makes it), so that it never takes another program's first
# announcement for the game's server. Run before the directory starts; a line of an earlier run is
# replaced. Status 1, said on standard error, when the server's key cannot be made or read.
partida_local_anfitrion() {
  local online=$1/online sufijo=$2 huella guid
  grep -q "^tls=" "$online/servidor$sufijo.ini" || return 0
  huella=$(build/release/klb --server "$online/servidor$sufijo.ini" --certificado) || return 1
  guid=$(sed -n 's/^guid=//p' "$online/servidor$sufijo.ini")
  sed -i '/^anfitrion=/d' "$online/directorio$sufijo.ini"
  echo "anfitrion=$guid,$huella" >> "$online/directorio$sufijo.ini"
}

# partida_local_arrancar GAME SUFFIX OUTPUT: the directory (told the server's certificate first,
# partida_local_anfitrion) and the game server of those settings run in the background (build/release's programs), their output in OUTPUT/directorio.txt and
# OUTPUT/servidor.txt, their process ids in directorio_pid and servidor_pid. The server starts once
# the directory listens (at most 20 s later): started before, its first link to the directory
# fails and it tries again only 15 s later, refusing every join meanwhile. The walk's server starts a
# new game: the one it kept at its last run's stop is deleted first.
partida_local_arrancar() {
  # A walk plays a new game: its server's game of the last run (the file a server keeps its game in
  # across a restart) goes. The game of tools/servidor_local.sh, which has no suffix, is the player's.
  if [ -n "$2" ]; then rm -f "$1/online/servidor$2.partida" "$1/online/servidor$2.partida.nuevo"; fi
  partida_local_anfitrion "$1" "$2"
  build/release/tools/directorio/directorio "$1/online/directorio$2.ini" >"$3/directorio.txt" 2>&1 &
  directorio_pid=$!
  partida_local_esperar_directorio "$3/directorio.txt" "$directorio_pid"
  build/release/klb --server "$1/online/servidor$2.ini" >"$3/servidor.txt" 2>&1 &
  servidor_pid=$!
}

# partida_local_esperar_directorio OUTPUT PID: waits until the directory of that output says it
# listens, it ends, or 20 s pass.
partida_local_esperar_directorio() {
  local _
  for _ in $(seq 1 100); do
    grep -q "escuchando en" "$1" 2>/dev/null && return 0
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.2
  done
}

# partida_local_parar_servidor: the game server told to stop and waited for. partida_local_parar: the
# same, then the directory told to stop. Every step guarded: under errexit a failed kill (a process
# already gone) would end an exit trap early and leave the other holding its port.
partida_local_parar_servidor() {
  kill -TERM "$servidor_pid" 2>/dev/null || true
  wait "$servidor_pid" 2>/dev/null || true
}
partida_local_parar() {
  partida_local_parar_servidor
  kill -TERM "$directorio_pid" 2>/dev/null || true
}
