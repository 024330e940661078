#!/usr/bin/env bash
# Brings a game folder's animation clips up to date with a fresh set made by the generator.
#
#     clips_simgen.sh FRESH GAME
#
# The generator writes beside its clips the list of what it wrote (simuldat/esquelanim/
# animaciones.simgen: "CRC SIZE PATH" per file, as `cksum` prints them). When the fresh list differs
# from the folder's, each listed clip that differs is copied in under a temporary name and renamed
# over the folder's one, but only when the folder's file is the generator's own: its sum is the one
# the folder's list gives. A file the list does not name, or one changed since the generator wrote it,
# is a user's and stays as it is. A folder made before the list existed has its clips taken as the
# generator's, each one replaced kept beside as NAME.anterior. The fresh list is written last.
# Prints what it did; exits 1 when a clip or the list could not be written (the folder's list is then
# left as it was, so that the next launch tries again).
set -uo pipefail
fresh=$1
game=$2
lista=simuldat/esquelanim/animaciones.simgen
nueva=$fresh/$lista
vieja=$game/$lista

if [ ! -s "$nueva" ]; then
  echo "The fresh simulator data has no list of its clips; the folder's clips stay as they are."
  exit 0
fi
if [ -e "$vieja" ] && cmp -s "$nueva" "$vieja"; then
  exit 0
fi
tiene_lista=0
[ -e "$vieja" ] && tiene_lista=1

suma() { cksum < "$1" | awk '{print $1 " " $2}'; }
# Copies a fresh file over the folder's through a temporary name in the same folder.
poner() {
  local origen=$1 destino=$2 temporal=$2.nuevo.$$
  mkdir -p "$(dirname "$destino")" || return 1
  if cp "$origen" "$temporal" && mv -f "$temporal" "$destino"; then
    return 0
  fi
  rm -f "$temporal"
  return 1
}

cambiados=0
guardados=0
ajenos=()
fallos=0
while read -r crc tam ruta; do
  # Only plain paths inside the simulator data: nothing a list could name elsewhere is written.
  case $ruta in
    simuldat/*) ;;
    *) continue ;;
  esac
  case "/$ruta/" in
    */../* | */./* | *//*) continue ;;
  esac
  origen=$fresh/$ruta
  destino=$game/$ruta
  [ -f "$origen" ] || continue
  if [ -e "$destino" ]; then
    [ -f "$destino" ] && [ ! -L "$destino" ] || { ajenos+=("$ruta"); continue; }
    actual=$(suma "$destino")
    [ "$actual" = "$crc $tam" ] && continue
    if [ "$tiene_lista" -eq 1 ]; then
      anterior=$(awk -v r="$ruta" '$3 == r {print $1 " " $2; exit}' "$vieja")
      if [ -z "$anterior" ] || [ "$actual" != "$anterior" ]; then
        ajenos+=("$ruta")
        continue
      fi
    else
      if ! poner "$destino" "$destino.anterior"; then
        fallos=$((fallos + 1))
        continue
      fi
      guardados=$((guardados + 1))
    fi
  fi
  if poner "$origen" "$destino"; then
    cambiados=$((cambiados + 1))
  else
    fallos=$((fallos + 1))
  fi
done < "$nueva"

if [ "$cambiados" -gt 0 ]; then
  echo "The animation clips were brought up to date ($cambiados files)."
fi
if [ "$guardados" -gt 0 ]; then
  echo "The previous clips ($guardados files) are kept beside as *.anterior."
fi
if [ ${#ajenos[@]} -gt 0 ]; then
  echo "Clips changed since the generator wrote them were kept as they are: ${ajenos[*]}"
fi
if [ "$fallos" -gt 0 ]; then
  echo "$fallos clips could not be brought up to date; the folder keeps the ones it has."
  exit 1
fi
poner "$nueva" "$vieja" || { echo "The list of the clips could not be written."; exit 1; }
exit 0
