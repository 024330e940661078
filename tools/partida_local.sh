# Sourced by the scripts that start a local online game (tools/servidor_local.sh and the online walks):
# the settings of the stand-in directory and of one game server, both on 127.0.0.1.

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
