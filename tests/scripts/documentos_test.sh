#!/usr/bin/env bash
# The README and docs/ against the sources: every link and picture they give is there, every path
# of the sources they name exists (a script also parses), every program a command starts exists,
# every file of the game folder and every KLB_ switch they name is one the sources know, and every
# KLB_ switch a program reads is in docs/environment.md. The README stays a page a player reads:
# at most 12 KB, no line over 120 characters.
#
#     documentos_test.sh <source folder>
set -uo pipefail
export LC_ALL=C
raiz=$(realpath "$1")
cd "$raiz" || exit 1
fallos=0
falla() {
  echo "FAIL: $*"
  fallos=$((fallos + 1))
}

documentos=(README.md docs/*.md)

# The README's size and lines.
tamano=$(wc -c < README.md)
[ "$tamano" -le 12288 ] || falla "README.md is $tamano bytes (at most 12288)"
while IFS=: read -r n largo; do
  falla "README.md:$n is $largo characters long (at most 120)"
done < <(awk '{ if (length($0) > 120) print NR ":" length($0) }' README.md)

# Every word the sources hold, once (names of files, switches, format strings): what the game
# folder's files and the switches are looked up in.
vocabulario=$(mktemp)
trap 'rm -f "$vocabulario"' EXIT
find . \( -path ./build -o -path ./.git -o -path ./game -o -path ./docs -o -path ./tests/fuzz/corpus \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.txt' -o -name '*.cmake' \
  -o -name run -o -name run-tests \) -print0 | xargs -0 grep -ohE '[A-Za-z0-9_.%]+' | sort -u > "$vocabulario"

# A word the sources hold; NN stands for a slot's digits (written "%02u" in the code), a final *
# for any ending.
declare -A visto=()
en_fuentes() {
  if [ -z "${visto[$1]:-}" ]; then
    local patron
    patron=$(printf '%s' "$1" | sed -e 's/[.[^$]/\\&/g' -e 's/NN/([0-9][0-9]|%0?2[a-z]*)/g' -e 's/\*$/.*/')
    if grep -qxE -- "$patron" "$vocabulario"; then visto[$1]=si; else visto[$1]=no; fi
  fi
  [ "${visto[$1]}" = si ]
}

# The top-level entries of the sources: a path that starts with one is a path of the sources.
declare -A superior=()
for e in *; do superior[$e]=1; done
superior[.ci]=1
# The game folder ./run makes in a checkout is the player's, not the sources: its files are named
# by the program, whether or not this checkout has run the game.
unset 'superior[game]'

# A path of the sources: it exists (placeholders in capitals and * standing for any name); a shell
# script parses. A path of a build: the source folder it is built from exists. Any other path is
# one of the game folder: its last meaningful part is a name the sources hold.
comprobar_ruta() {
  local donde=$1 ruta=$2 primero patron
  ruta=${ruta#\$PWD/}
  ruta=${ruta%%[,;:)]}
  local propia=
  [[ $ruta == ./* ]] && propia=1 && ruta=${ruta#./}
  primero=${ruta%%/*}
  if [ "$primero" = build ]; then
    local resto=${ruta#build/}
    case "$resto" in
      release/* | tests/* | bench/* | fuzz/*)
        resto=${resto#*/}
        local carpeta
        carpeta=$(dirname "$resto")
        [ "$carpeta" = . ] || [ -d "$carpeta" ] || falla "$donde: $ruta: no source folder $carpeta"
        ;;
    esac
    return
  fi
  if [ -n "$propia" ] || [ -n "${superior[$primero]:-}" ]; then
    patron=$(printf '%s' "$ruta" | sed -E 's#(^|/)[A-Z][A-Z_]*(/|$)#\1*\2#g')
    # shellcheck disable=SC2086
    set -- $patron
    if [ ! -e "$1" ]; then
      falla "$donde: $ruta does not exist"
    elif [[ $1 == *.sh && -f $1 ]]; then
      bash -n "$1" 2>/dev/null || falla "$donde: $ruta does not parse"
    fi
    return
  fi
  [ "$primero" = game ] && ruta=${ruta#game/}
  local nombre parte
  nombre=
  IFS=/ read -ra partes <<< "$ruta"
  for parte in "${partes[@]}"; do
    [[ $parte =~ ^[A-Z_]+$ ]] && continue
    [ ${#parte} -ge 3 ] && nombre=$parte
  done
  [ -z "$nombre" ] || en_fuentes "$nombre" || falla "$donde: $ruta: no such name in the sources"
}

comprobar_palabra() {
  local donde=$1 p=$2
  p=${p#\`}
  p=${p%\`}
  [[ $p == *'$'* && $p != '$PWD/'* ]] && return
  if [[ $p =~ (^|[^A-Za-z0-9_])(KLB_[A-Z0-9_]*[A-Z0-9](_\*)?) ]]; then
    local switch=${BASH_REMATCH[2]}
    en_fuentes "$switch" || falla "$donde: $switch: no such switch in the sources"
    p=${p#*=}
  fi
  if [[ $p == */* && $p =~ ^[A-Za-z0-9_.$] && $p != *://* && $p != *' '* ]]; then
    comprobar_ruta "$donde" "$p"
  elif [[ $p =~ ^[A-Za-z0-9_]+\.(dat|ini|sav|tac|fdi|txt|jpg|gif|bmp|tsv)$ ]]; then
    en_fuentes "$p" || falla "$donde: $p: no such name in the sources"
  fi
}

for doc in "${documentos[@]}"; do
  carpeta=$(dirname "$doc")
  # Links and pictures.
  while IFS=: read -r n destino; do
    destino=${destino#](}
    destino=${destino%)}
    destino=${destino%%#*}
    [[ $destino == http* || -z $destino ]] && continue
    [ -e "$carpeta/$destino" ] || falla "$doc:$n: link to $destino, which does not exist"
  done < <(grep -noE '\]\([^)]+\)' "$doc")
  # Commands in code blocks (indented by four spaces): each word that is a path.
  while IFS=: read -r n linea; do
    for palabra in ${linea%%#*}; do
      comprobar_palabra "$doc:$n" "$palabra"
    done
  done < <(grep -nE '^    ' "$doc")
  # Names in backticks: every word of each.
  while IFS=: read -r n nombre; do
    nombre=${nombre//\`/}
    for palabra in $nombre; do
      comprobar_palabra "$doc:$n" "$palabra"
    done
  done < <(grep -noE '`[^`]+`' "$doc")
done

# Every switch a program reads (the tests' own aside) is documented.
while read -r switch; do
  grep -qw -- "$switch" docs/environment.md || falla "$switch is read by a program but not in docs/environment.md"
done < <(grep -rhoE 'getenv\("KLB_[A-Z0-9_]+' --include='*.cpp' --include='*.h' \
           app bench club competitions core editor online platform screens simulator texts tools |
         sed 's/getenv("//' | sort -u)

if [ "$fallos" -gt 0 ]; then
  echo "$fallos faults in the README and docs/"
  exit 1
fi
echo "README.md and docs/: every link, path, command and switch checked"
