#!/usr/bin/env bash
# ./run with stand-ins for the build, the generators, the game and the package tools: what it runs
# on a first launch, on a second one, with one archive of the world missing and with the kits gone.
#
#     run_test.sh <source folder>
set -uo pipefail
fuente=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallos=0
aprobadas=0

repo=$raiz/repo
mkdir -p "$repo/tools" "$raiz/bin"
cp "$fuente/run" "$repo/run"
cp "$fuente/tools/packages.sh" "$repo/tools/packages.sh"
cp "$fuente/tools/etapas_run.sh" "$repo/tools/etapas_run.sh"
cp "$fuente/tools/clips_simgen.sh" "$repo/tools/clips_simgen.sh"
registro=$raiz/registro

# A stand-in that writes its name and arguments into the log.
suplente() {
  mkdir -p "$(dirname "$1")"
  printf '#!/usr/bin/env bash\necho "%s${*:+ $*}" >> "%s"\n%s\n' "$2" "$registro" "${3:-}" > "$1"
  chmod +x "$1"
}
suplente "$raiz/bin/cmake" cmake
suplente "$raiz/bin/apt-get" apt-get 'exit 1'
# Every package asked for is installed.
suplente "$raiz/bin/dpkg-query" dpkg-query 'for p; do case $p in -*) ;; *) echo "$p install ok installed";; esac; done'
suplente "$repo/build/release/klb" klb
suplente "$repo/build/release/tools/makeworld/makeworld" makeworld
suplente "$repo/build/release/tools/simgen/simgen" simgen
suplente "$repo/build/release/tools/notices/notices" notices
suplente "$repo/build/release/tools/sfxgen/sfxgen" sfxgen
export PATH=$raiz/bin:$PATH
export KLB_GAME_DIR=$raiz/juego
juego=$KLB_GAME_DIR

lanzar() {
  : > "$registro"
  (cd "$repo" && ./run > "$raiz/salida" 2>&1) || { echo "./run failed:"; cat "$raiz/salida"; }
}
comprobar() {  # description, then a test command
  local que=$1
  shift
  if "$@"; then
    aprobadas=$((aprobadas + 1))
  else
    fallos=$((fallos + 1))
    echo "FAILED: $que"
    grep -v '^dpkg-query' "$registro" | sed 's/^/  ran: /'
    echo "  ran dpkg-query $(grep -c '^dpkg-query' "$registro") times"
  fi
}
en_registro() { grep -qx -- "$1" "$registro"; }
no_en_registro() { ! grep -q -- "$1" "$registro"; }
no_en_salida() { ! grep -q -- "$1" "$raiz/salida"; }

# A whole world, as the generators leave it.
mundo_entero() {
  mkdir -p "$juego/dbdat/textos" "$juego/graficos/navegacion" "$juego/graficos/inicio" "$juego/simuldat/esquelanim"
  for f in est00022 ent00022 jug00022 eq00022 jug99022; do echo "$f editado" > "$juego/dbdat/$f.fdi"; done
  echo "paises editado" > "$juego/dbdat/textos/paises.22"
  touch "$juego/graficos/navegacion/abajo.jpg" "$juego/graficos/inicio/22_menu_principal_fondo.jpg" \
    "$juego/dbdat/aviso022.022" "$juego/SFX.dat" "$juego/simuldat/esquelanim/carrerabalon.asq" \
    "$juego/trivanto_demo.jpg" "$juego/trivanto_demo_dia.jpg"
  for d in a b backup/a backup/b; do
    mkdir -p "$juego/simuldat/texturas/camisetas/$d"
    touch "$juego/simuldat/texturas/camisetas/$d/k0005.gif"
  done
  mkdir -p "$juego/simuldat/texturas/camisetas/original"
  touch "$juego/simuldat/texturas/camisetas/original/ropaport01.gif" "$juego/simuldat/texturas/camisetas/.plantillas"
  for p in seco lluvia nieve; do
    mkdir -p "$juego/simuldat/cespedes/$p"
    touch "$juego/simuldat/cespedes/$p/cesped$p.bmp"
  done
  cksum < "$repo/build/release/tools/makeworld/makeworld" > "$juego/.makeworld"
  cksum < "$repo/build/release/tools/notices/notices" > "$juego/.notices"
  cksum < "$repo/build/release/tools/simgen/simgen" > "$juego/.simgen"
}

# First launch: configure, build, the whole world, the game (the generator talks, as it does).
suplente "$repo/build/release/tools/makeworld/makeworld" makeworld 'echo "players written: 4000"'
lanzar
comprobar "the first launch configures" grep -q -- "^cmake -S \. -B build/release" "$registro"
comprobar "the first launch builds" en_registro "cmake --build build/release"
comprobar "the first launch makes the world" en_registro "makeworld $juego --missing"
comprobar "the first launch makes the simulator data" en_registro "simgen --seed 2000 $juego"
comprobar "the game starts" en_registro "klb"
# The terminal gets one line per stage; the programs' own output goes to the log.
comprobar "one line per stage" grep -qx "world: done" "$raiz/salida"
comprobar "the build's line gives its count" grep -q "^build: " "$raiz/salida"
comprobar "the programs' output stays in the log" grep -qx "players written: 4000" "$repo/build/run.log"
comprobar "nothing of the programs reaches the terminal" no_en_salida "players written"

# A stage that fails shows its last lines and names the log.
rm -rf "$juego"
suplente "$repo/build/release/tools/makeworld/makeworld" makeworld 'echo "no room left on the disk"; exit 1'
lanzar
comprobar "a failed stage says so" grep -qx "world: failed" "$raiz/salida"
comprobar "a failed stage shows the log's last lines" grep -q "no room left on the disk" "$raiz/salida"
comprobar "a failed stage names the log" grep -q "The whole log: $repo/build/run.log" "$raiz/salida"
suplente "$repo/build/release/tools/makeworld/makeworld" makeworld

# Second launch: only the build's check and the game; dpkg asked once, apt never.
touch "$repo/build/release/build.ninja"
mundo_entero
lanzar
comprobar "a second launch does not configure" no_en_registro "cmake -S"
comprobar "a second launch does not ask apt" no_en_registro "apt-get"
comprobar "a second launch asks dpkg once" test "$(grep -c '^dpkg-query' "$registro")" -eq 1
comprobar "a second launch runs no generator" \
  test "$(grep -v '^dpkg-query' "$registro")" = "$(printf 'cmake --build build/release\nklb')"

# One archive missing: only what is missing is written; the edited archives stay.
rm "$juego/dbdat/eq00022.fdi"
lanzar
comprobar "a missing archive is made alone" en_registro "makeworld $juego --missing"
comprobar "the world is never written over" test "$(grep -c '^makeworld' "$registro")" -eq 1
comprobar "the user is told what is missing" grep -q "dbdat/eq00022.fdi" "$raiz/salida"
comprobar "the edited archives stay" test "$(cat "$juego/dbdat/jug00022.fdi")" = "jug00022 editado"

# The countries' names missing (moved away after the game named them damaged): made again alone.
mundo_entero
rm "$juego/dbdat/textos/paises.22"
lanzar
comprobar "missing countries' names are made alone" en_registro "makeworld $juego --missing"
comprobar "the user is told the countries' names are missing" grep -q "dbdat/textos/paises.22" "$raiz/salida"
comprobar "the edited archives stay beside them" test "$(cat "$juego/dbdat/eq00022.fdi")" = "eq00022 editado"

# The kits deleted (as an old end of a game did): they are made again, alone.
mundo_entero
rm "$juego"/simuldat/texturas/camisetas/a/*.gif "$juego"/simuldat/texturas/camisetas/b/*.gif
lanzar
comprobar "missing kits are made again" en_registro "simgen --seed 2000 --kits $juego"
comprobar "only the kits are made" no_en_registro "simgen --seed 2000 $juego"

# A folder from before the goalkeepers' kits were shipped: they are added alone.
mundo_entero
rm "$juego/simuldat/texturas/camisetas/original/ropaport01.gif"
lanzar
comprobar "the shipped goalkeeper kits are added" en_registro "simgen --seed 2000 --kits $juego"
comprobar "nothing else of the data is made" no_en_registro "simgen --seed 2000 $juego"

# A folder made before the transition picture existed: the picture is made in a folder of its own
# and copied alone; nothing of the game folder is made again.
mundo_entero
rm "$juego/trivanto_demo.jpg"
lanzar
comprobar "a missing transition picture is made aside" grep -q "^simgen --seed 2000 /" "$registro"
comprobar "the simulator data is not made again" no_en_registro "simgen --seed 2000 $juego"
comprobar "the user is told the picture failed" grep -q "transition picture could not be made" "$raiz/salida"

# A folder made before the day's transition picture existed: it is made aside and copied alone, the
# night picture left as it is.
mundo_entero
rm "$juego/trivanto_demo_dia.jpg"
echo "noche del usuario" > "$juego/trivanto_demo.jpg"
lanzar
comprobar "a missing day transition picture is made aside" grep -q "^simgen --seed 2000 /" "$registro"
comprobar "the simulator data is not made again for it" no_en_registro "simgen --seed 2000 $juego"
comprobar "the night transition picture stays" test "$(cat "$juego/trivanto_demo.jpg")" = "noche del usuario"

# Notice templates written by an older tool: the new ones are made aside and replace them, the old
# file kept beside; a tool that makes nothing leaves the folder's file as it was.
mundo_entero
echo "plantillas viejas" > "$juego/dbdat/aviso022.022"
rm "$juego/.notices"
lanzar
comprobar "changed notice templates are made aside" grep -q "^notices /" "$registro"
comprobar "they are not written over the folder's file" no_en_registro "notices $juego"
comprobar "a tool that makes nothing keeps the old templates" \
  test "$(cat "$juego/dbdat/aviso022.022")" = "plantillas viejas"
suplente "$repo/build/release/tools/notices/notices" notices \
  'mkdir -p "$1/dbdat" && echo "plantillas nuevas" > "$1/dbdat/aviso022.022" && echo "new notices" > "$1/dbdat/aviso022.en"'
mundo_entero
echo "plantillas viejas" > "$juego/dbdat/aviso022.022"
echo "0 0" > "$juego/.notices"   # the stamp of an older tool
lanzar
comprobar "the new templates replace the old" test "$(cat "$juego/dbdat/aviso022.022")" = "plantillas nuevas"
comprobar "the old templates are kept beside" \
  test "$(cat "$juego/dbdat/aviso022.022.anterior")" = "plantillas viejas"
comprobar "a language's texts the folder lacked are added" test "$(cat "$juego/dbdat/aviso022.en")" = "new notices"
comprobar "and leave nothing beside" test ! -e "$juego/dbdat/aviso022.en.anterior"
lanzar
comprobar "templates made by the same tool are not made again" no_en_registro "notices"

# Figures made by an older generator: the meshes and the kits' shading are made aside and copied
# over, the old files kept beside; the kits, the rest of the data and an unchanged file stay.
suplente "$repo/build/release/tools/simgen/simgen" simgen \
  '[ "$3" = --kits ] && exit 0  # the kits a folder lacks: none here
   d=${!#}; mkdir -p "$d/simuldat/texturas/camisetas/a" "$d/simuldat/texturas/otros"
   echo "malla nueva" > "$d/simuldat/jugador.mpp"; echo "portero igual" > "$d/simuldat/portero.mpp"
   echo "sombras nuevas" > "$d/simuldat/texturas/camisetas/sombras.gif"
   echo "bota nueva" > "$d/simuldat/texturas/otros/bota.bmp"
   mkdir -p "$d/simuldat/Estadios/generico"
   echo "grada nueva" > "$d/simuldat/Estadios/generico/largaE01.bsp"
   echo "suelo nuevo" > "$d/simuldat/Estadios/generico/explanada.gif"
   mkdir -p "$d/simuldat/cespedes"; echo "cielo cerrado" > "$d/simuldat/cespedes/cielo.bsp"
   echo "estadio de noche" > "$d/trivanto_demo.jpg"
   mkdir -p "$d/simuldat/menus"; echo "tira nueva" > "$d/simuldat/menus/marcador.gif"
   echo "kit nuevo" > "$d/simuldat/texturas/camisetas/a/k0005.gif"
   echo "estadio nuevo" > "$d/simuldat/estadio.o3d"'
mundo_entero
echo "malla vieja" > "$juego/simuldat/jugador.mpp"
echo "portero igual" > "$juego/simuldat/portero.mpp"
echo "kit del patrocinador" > "$juego/simuldat/texturas/camisetas/a/k0005.gif"
echo "estadio viejo" > "$juego/simuldat/estadio.o3d"
mkdir -p "$juego/simuldat/Estadios/generico"
echo "grada vieja" > "$juego/simuldat/Estadios/generico/largaE01.bsp"
echo "degradado" > "$juego/trivanto_demo.jpg"
mkdir -p "$juego/simuldat/menus"
echo "tira vieja" > "$juego/simuldat/menus/marcador.gif"
echo "0 0" > "$juego/.simgen"   # the stamp of an older generator
lanzar
comprobar "figures of an older generator are made aside" grep -q "^simgen --seed 2000 /" "$registro"
comprobar "the simulator data is not made again in the folder" no_en_registro "simgen --seed 2000 $juego"
comprobar "the kits a newer generator gives teams are added alone" en_registro "simgen --seed 2000 --kits $juego"
comprobar "a changed mesh is replaced" test "$(cat "$juego/simuldat/jugador.mpp")" = "malla nueva"
comprobar "the old mesh is kept beside" test "$(cat "$juego/simuldat/jugador.mpp.anterior")" = "malla vieja"
comprobar "an unchanged mesh gets no copy beside" test ! -e "$juego/simuldat/portero.mpp.anterior"
comprobar "the kits' shading the folder lacked is added" \
  test "$(cat "$juego/simuldat/texturas/camisetas/sombras.gif")" = "sombras nuevas"
comprobar "the boot picture is added" test "$(cat "$juego/simuldat/texturas/otros/bota.bmp")" = "bota nueva"
comprobar "a generic stand is replaced" test "$(cat "$juego/simuldat/Estadios/generico/largaE01.bsp")" = "grada nueva"
comprobar "the old stand is kept beside" \
  test "$(cat "$juego/simuldat/Estadios/generico/largaE01.bsp.anterior")" = "grada vieja"
comprobar "the stadium ground's picture is added" \
  test "$(cat "$juego/simuldat/Estadios/generico/explanada.gif")" = "suelo nuevo"
comprobar "the new sky dome is copied in" test "$(cat "$juego/simuldat/cespedes/cielo.bsp")" = "cielo cerrado"
comprobar "the transition picture is replaced" test "$(cat "$juego/trivanto_demo.jpg")" = "estadio de noche"
comprobar "the old transition picture is kept beside" test "$(cat "$juego/trivanto_demo.jpg.anterior")" = "degradado"
comprobar "the scoreboard's strip is replaced" test "$(cat "$juego/simuldat/menus/marcador.gif")" = "tira nueva"
comprobar "the old scoreboard's strip is kept beside" \
  test "$(cat "$juego/simuldat/menus/marcador.gif.anterior")" = "tira vieja"
comprobar "the teams' kits stay" \
  test "$(cat "$juego/simuldat/texturas/camisetas/a/k0005.gif")" = "kit del patrocinador"
comprobar "the rest of the data stays" test "$(cat "$juego/simuldat/estadio.o3d")" = "estadio viejo"
comprobar "the new generator's stamp is kept" \
  test "$(cat "$juego/.simgen")" = "$(cksum < "$repo/build/release/tools/simgen/simgen")"
lanzar
comprobar "figures made by the same generator are not made again" no_en_registro "simgen"
suplente "$repo/build/release/tools/simgen/simgen" simgen 'exit 1'
mundo_entero
echo "malla vieja" > "$juego/simuldat/jugador.mpp"
echo "0 0" > "$juego/.simgen"
lanzar
comprobar "a generator that fails keeps the folder's meshes" \
  test "$(cat "$juego/simuldat/jugador.mpp")" = "malla vieja"
comprobar "the user is told the meshes were kept" grep -q "meshes could not be made again" "$raiz/salida"

# Kits of a folder from before the kits' present layout (no mark): each working kit and clean copy
# still as shipped is made again from the fresh set, a kit the editor saved stays, the shipped copies
# are replaced with the old ones kept beside; a folder with the mark keeps its kits.
suplente "$repo/build/release/tools/simgen/simgen" simgen \
  '[ "$3" = --kits ] && exit 0  # the kits a folder lacks: none here
   k=${!#}/simuldat/texturas/camisetas; mkdir -p "$k/a" "$k/b" "$k/backup/a" "$k/original/a" "$k/original/b"
   for f in a/ca0005.gif b/cb0005.gif backup/a/ca0005.gif original/a/ca0005.gif original/b/cb0005.gif \
            ropaport01.gif original/ropaport01.gif; do echo "nuevo" > "$k/$f"; done'
kits_viejos() {
  mundo_entero
  local k=$juego/simuldat/texturas/camisetas
  mkdir -p "$k/original/a" "$k/original/b"
  for f in a/ca0005.gif backup/a/ca0005.gif original/a/ca0005.gif original/b/cb0005.gif ropaport01.gif \
           original/ropaport01.gif; do echo "viejo" > "$k/$f"; done
  echo "editado" > "$k/b/cb0005.gif"
  rm -f "$k/.plantillas"
  echo "0 0" > "$juego/.simgen"
}
kits_viejos
lanzar
k=$juego/simuldat/texturas/camisetas
comprobar "a kit as shipped takes the new layout" test "$(cat "$k/a/ca0005.gif")" = "nuevo"
comprobar "and its clean copy" test "$(cat "$k/backup/a/ca0005.gif")" = "nuevo"
comprobar "and a goalkeeper's kit" test "$(cat "$k/ropaport01.gif")" = "nuevo"
comprobar "a kit saved in the editor stays" test "$(cat "$k/b/cb0005.gif")" = "editado"
comprobar "the shipped kit is replaced" test "$(cat "$k/original/b/cb0005.gif")" = "nuevo"
comprobar "the old shipped kit is kept beside" test "$(cat "$k/original/b/cb0005.gif.anterior")" = "viejo"
comprobar "the folder is marked" test -e "$k/.plantillas"
# The same with the game folder named from the repository, as a first ./run names it.
kits_viejos
KLB_GAME_DIR=../juego lanzar
comprobar "a relative game folder's kit as shipped takes the new layout" test "$(cat "$k/a/ca0005.gif")" = "nuevo"
comprobar "and its shipped copy" test "$(cat "$k/original/b/cb0005.gif")" = "nuevo"
comprobar "and the folder is marked" test -e "$k/.plantillas"
kits_viejos
cksum < "$repo/build/release/tools/simgen/simgen" > "$juego/.simgen"
lanzar
comprobar "kits of the present generator's folder without the mark are made again" \
  test "$(cat "$k/a/ca0005.gif")" = "nuevo"
kits_viejos
touch "$k/.plantillas"
lanzar
comprobar "a marked folder keeps its kits" test "$(cat "$k/a/ca0005.gif")" = "viejo"

# Clips made by an older generator: a fresh set whose list of clips differs brings the generator's own
# clips up to date (under a temporary name, renamed); a clip a user changed, a file the generator did not
# make and a path outside the data stay; a folder whose clips are current is left alone.
suplente "$repo/build/release/tools/simgen/simgen" simgen \
  '[ "$3" = --kits ] && exit 0  # the kits a folder lacks: none here
   d=${!#}; mkdir -p "$d/simuldat/esquelanim"
   echo "andar nuevo" > "$d/simuldat/esquelanim/0001.asq"; echo "trote nuevo" > "$d/simuldat/esquelanim/0002.asq"
   echo "giro igual" > "$d/simuldat/esquelanim/0003.asq"; echo "editado nuevo" > "$d/simuldat/esquelanim/0004.asq"
   echo "ajeno nuevo" > "$d/simuldat/esquelanim/0005.asq"; echo "esqueleto nuevo" > "$d/simuldat/esqbiped.fsq"
   echo "fuera" > "$d/fuera.asq"
   (cd "$d" && for f in simuldat/esqbiped.fsq simuldat/esquelanim/000?.asq; do echo "$(cksum < "$f") $f"; done
    echo "$(cksum < fuera.asq) ../fuera.asq"; echo "$(cksum < fuera.asq) simuldat/../fuera.asq") \
     > "$d/simuldat/esquelanim/animaciones.simgen"'
clips_viejos() {  # the folder as the older generator left it, with its list
  mundo_entero
  local c=$juego/simuldat/esquelanim
  echo "andar viejo" > "$c/0001.asq"; echo "trote viejo" > "$c/0002.asq"; echo "giro igual" > "$c/0003.asq"
  echo "editado viejo" > "$c/0004.asq"; echo "esqueleto viejo" > "$juego/simuldat/esqbiped.fsq"
  (cd "$juego" && for f in simuldat/esqbiped.fsq simuldat/esquelanim/000[1-4].asq; do echo "$(cksum < "$f") $f"; done) \
    > "$c/animaciones.simgen"
  echo "editado por el usuario" > "$c/0004.asq"   # changed after the generator wrote it
  echo "del usuario" > "$c/0005.asq"                # a file the older generator did not make
  echo "mia" > "$c/propia.asq"
  echo "0 0" > "$juego/.simgen"
}
clips_viejos
touch -d '2001-01-01' "$juego/simuldat/esquelanim/0003.asq"
lanzar
c=$juego/simuldat/esquelanim
comprobar "an older walk clip is brought up to date" test "$(cat "$c/0001.asq")" = "andar nuevo"
comprobar "an older jog clip is brought up to date" test "$(cat "$c/0002.asq")" = "trote nuevo"
comprobar "the skeleton is brought up to date" test "$(cat "$juego/simuldat/esqbiped.fsq")" = "esqueleto nuevo"
comprobar "the generator's own old clip is not kept beside" test ! -e "$c/0001.asq.anterior"
comprobar "an unchanged clip is not written" test "$(stat -c %Y "$c/0003.asq")" = "$(date -d 2001-01-01 +%s)"
comprobar "a clip the user changed stays" test "$(cat "$c/0004.asq")" = "editado por el usuario"
comprobar "a file the older generator did not make stays" test "$(cat "$c/0005.asq")" = "del usuario"
comprobar "a file the generator never makes stays" test "$(cat "$c/propia.asq")" = "mia"
comprobar "the user is told which clips were kept" grep -q "kept as they are: .*0004.asq.*0005.asq" "$raiz/salida"
comprobar "nothing is written outside the data" test ! -e "$juego/fuera.asq" -a ! -e "$raiz/fuera.asq"
comprobar "no temporary file is left" test -z "$(find "$juego" -name '*.nuevo.*')"
comprobar "the new list of clips is kept" grep -q "simuldat/esquelanim/0001.asq" "$c/animaciones.simgen"
comprobar "the list names the new clip's sum" \
  test "$(awk '$3 == "simuldat/esquelanim/0001.asq" {print $1 " " $2}' "$c/animaciones.simgen")" = \
       "$(cksum < "$c/0001.asq")"
comprobar "the generator's stamp is kept" \
  test "$(cat "$juego/.simgen")" = "$(cksum < "$repo/build/release/tools/simgen/simgen")"
# Current clips: a newer generator binary whose clips are the same leaves every clip alone.
echo "0 0" > "$juego/.simgen"
touch -d '2001-01-01' "$c/0001.asq" "$c/0002.asq"
lanzar
comprobar "current clips are left alone" \
  test "$(stat -c %Y "$c/0001.asq") $(stat -c %Y "$c/0002.asq")" = "$(date -d 2001-01-01 +%s) $(date -d 2001-01-01 +%s)"
comprobar "a user's clip stays when the clips are current" test "$(cat "$c/0004.asq")" = "editado por el usuario"
# A folder made before the list existed: the clips of the generator's names are replaced, each kept beside.
clips_viejos
rm "$c/animaciones.simgen"
lanzar
comprobar "clips of a folder without a list are brought up to date" test "$(cat "$c/0001.asq")" = "andar nuevo"
comprobar "the previous clip is kept beside" test "$(cat "$c/0001.asq.anterior")" = "andar viejo"
comprobar "a file the generator never makes stays there too" test "$(cat "$c/propia.asq")" = "mia"
comprobar "the list is written" test -s "$c/animaciones.simgen"
# A clip that cannot be written (its folder is a file in the game folder): the folder's list and the
# generator's stamp stay, so that the next launch tries again.
suplente "$repo/build/release/tools/simgen/simgen" simgen \
  '[ "$3" = --kits ] && exit 0  # the kits a folder lacks: none here
   d=${!#}; mkdir -p "$d/simuldat/esquelanim/bloque"
   echo "andar nuevo" > "$d/simuldat/esquelanim/0001.asq"; echo "otro" > "$d/simuldat/esquelanim/bloque/0009.asq"
   (cd "$d" && for f in simuldat/esquelanim/0001.asq simuldat/esquelanim/bloque/0009.asq; do
      echo "$(cksum < "$f") $f"; done) > "$d/simuldat/esquelanim/animaciones.simgen"'
clips_viejos
echo "un fichero" > "$c/bloque"
cp "$c/animaciones.simgen" "$raiz/lista_vieja"
lanzar
comprobar "a clip that cannot be written is told" grep -q "could not be brought up to date" "$raiz/salida"
comprobar "the folder's list stays" cmp -s "$c/animaciones.simgen" "$raiz/lista_vieja"
comprobar "the generator's stamp stays, to try again" test "$(cat "$juego/.simgen")" = "0 0"
comprobar "the other clips are still brought up to date" test "$(cat "$c/0001.asq")" = "andar nuevo"

# A session with no display named is told so before the build, which goes on; a windowless run
# asked for (SDL's dummy driver, as the walks make the folder) or a display named is not.
: > "$registro"
(cd "$repo" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./run > "$raiz/salida" 2>&1)
comprobar "no display named is told" grep -q "^No display is named.*xvfb-run" "$raiz/salida"
comprobar "told before the build" test "$(grep -n -m1 "^No display is named" "$raiz/salida" | cut -d: -f1)" -lt \
  "$(grep -n -m1 "^build" "$raiz/salida" | cut -d: -f1)"
comprobar "the build and the game go on" en_registro "klb"
for entorno in "SDL_VIDEODRIVER=dummy" "DISPLAY=:0"; do
  (cd "$repo" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$entorno" ./run > "$raiz/salida" 2>&1)
  comprobar "$entorno: no notice" no_en_salida "No display is named"
done

echo "run: $aprobadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
