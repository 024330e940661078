#!/usr/bin/env bash
# The team settings' table: tabla.py --setting plays a fixture at every value over the same seeds
# and marks a figure only where it moved beyond twice its standard error, and counts the seeds that
# played the very same match; simpartidos -S hands a club's value to the team set-up where the
# set-up reads it (the aggression through -S as through -e) and refuses a value it cannot name.
#
#     tabla_ajuste_test.sh <source folder> <simpartidos program>
set -uo pipefail
fuente=$(realpath "$1")
programa=$(realpath "$2")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
cd "$raiz"
fallos=0
fallo() {
    echo "FAILED: $*"
    fallos=$((fallos + 1))
}

# A stand-in for simpartidos: its home fouls follow -e's home value (2 far more), its shots are the
# seed's own spread, untouched by the setting, and its away goals move with -e's away value only.
cat > falso.py << 'EOF'
#!/usr/bin/env python3
import sys
a = sys.argv[1:]
n, s = int(a[a.index("-n") + 1]), int(a[a.index("-s") + 1])
e = [int(x) for x in a[a.index("-e") + 1].split(",")] if "-e" in a else [-1, -1]
for semilla in range(s, s + n):
    ruido = (semilla * 7919) % 13
    print("fila semilla=%d gl=%d gv=%d tiros=%d tirospuerta=3 paradas=2 pases=80 pasesok=60 faltas=%d amarillas=1 "
          "corners=1 bandas=4 fuerasjuego=0 penaltis=0 metros=900 minjugador=80 minutos=8 posl=50 posv=50 entradas=9 "
          "tirosl=%d faltasl=%d pasesl=40 pasesokl=30 fjl=0 trampasl=0 profl=0 tirosv=%d faltasv=2 pasesv=40 "
          "pasesokv=30 fjv=0 trampasv=0 profv=0"
          % (semilla, semilla % 3, (semilla % 4) + (1 if e[1] == 2 and semilla % 5 == 0 else 0), 10 + ruido,
             2 + ruido % 3 + 6 * (e[0] == 2), 5 + ruido, ruido % 3 + 6 * (e[0] == 2), 5 + ruido % 2))
EOF
chmod +x falso.py
tabla() { python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/falso.py" --jobs 3 "$@"; }

salida=$(tabla --seeds 60 --setting "-e {},-1" --values 0,1,2 ninguno="-w" 2>&1) || fallo "tabla.py --setting ended with an error: $salida"
fila_de() { grep -E "^  $1 " <<< "$salida"; }
# The home side's fouls: value 1 as value 0 (nothing moves), value 2 six more a match.
fouls=$(fila_de "home fouls a minute")
[ "$(grep -o '\*' <<< "$fouls" | wc -l)" -eq 1 ] || fallo "home fouls should move at value 2 alone: '$fouls'"
grep -qE '\(\+0\.750 ± 0\.[0-9]+\)\*' <<< "$fouls" || fallo "home fouls: value 2's difference 6 fouls in 8 minutes: '$fouls'"
shots=$(fila_de "home shots a match")
! grep -q '\*' <<< "$shots" || fallo "home shots do not move with the setting: '$shots'"
grep -q "the same match as with 0, seed for seed: 1 60 of 60, 2 0 of 60" <<< "$salida" ||
    fallo "same matches counted wrong: $(grep 'same match' <<< "$salida")"
# The away side's value: a goal more on one seed in five, 0.2 a match against a spread of about 1.1
# a seed, stays within twice the error of 60 seeds (about 0.4); the other 48 seeds play the same.
salida=$(tabla --seeds 60 --setting "-e -1,{}" --values 0,2 ninguno="-w" 2>&1) || fallo "away sweep ended with an error"
goles=$(fila_de "away goals")
! grep -q '\*' <<< "$goles" || fallo "away goals' small move marked: '$goles'"
grep -q "2 48 of 60" <<< "$salida" || fallo "away sweep: the seeds without the extra goal are the same match: $(grep 'same match' <<< "$salida")"
# Wrong use: no "{}", one value.
python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/falso.py" --setting "-e 2,2" --values 0,2 x="-w" > /dev/null 2>&1 &&
    fallo "a setting without {} was taken"
python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/falso.py" --setting "-e {},1" --values 2 x="-w" > /dev/null 2>&1 &&
    fallo "a single value was taken"

# A fixture at both grounds: each club's bookings and setting follow the club, not the ground. The
# stand-in's club 4 plays hard (setting 2) and takes 3 bookings a match, club 17 soft (0) and 1,
# whichever ground they play at; the home side's figures mix the two.
cat > lados.py << 'EOF'
#!/usr/bin/env python3
import sys
a = sys.argv[1:]
n, s, l = int(a[a.index("-n") + 1]), int(a[a.index("-s") + 1]), int(a[a.index("-l") + 1])
duro = l == 4
for semilla in range(s, s + n):
    print("fila semilla=%d gl=1 gv=0 tiros=12 tirospuerta=3 paradas=2 pases=80 pasesok=60 faltas=6 amarillas=4 "
          "corners=1 bandas=4 fuerasjuego=0 penaltis=0 metros=900 minjugador=80 minutos=8 posl=50 posv=50 entradas=9 "
          "ajustel=%d amarillasl=%d tirosl=6 faltasl=%d pasesl=40 pasesokl=30 fjl=0 trampasl=0 profl=0 minperdl=0 "
          "ajustev=%d amarillasv=%d tirosv=6 faltasv=%d pasesv=40 pasesokv=30 fjv=0 trampasv=0 profv=0 minperdv=0"
          % (semilla, 2 if duro else 0, 3 if duro else 1, 4 if duro else 2,
             0 if duro else 2, 1 if duro else 3, 2 if duro else 4))
EOF
chmod +x lados.py
salida=$(python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/lados.py" --jobs 3 --seeds 40 fuerte 2>&1) ||
    fallo "tabla.py fuerte ended with an error: $salida"
for esperado in "first club: aggression setting +2.00" "first club: yellow cards a minute +0.375" \
    "first club: fouls committed a minute +0.500" "second club: aggression setting +0.00" \
    "second club: yellow cards a minute +0.125" "home side: yellow cards a minute +0.250" \
    "away side: aggression setting \(0 soft, 2 hard\) +1.00"; do
    grep -qE "^  $esperado " <<< "$salida" || fallo "fuerte's table lacks '$esperado': $(grep -E 'club:|side: (yellow|aggr)' <<< "$salida")"
done

# The score's spread and the tackles: a stand-in whose seeds cycle through 0-0, 1-0, 1-3 and 5-1
# (margins 0, 1, 2 and 4), whose home side's tackles reach the ball 30 times and miss 6, with 4 of
# its shots in the 10 s after one, and whose away side's 20, 10 and 1.
cat > marcas.py << 'EOF'
#!/usr/bin/env python3
import sys
a = sys.argv[1:]
n, s = int(a[a.index("-n") + 1]), int(a[a.index("-s") + 1])
for semilla in range(s, s + n):
    gl, gv = [(0, 0), (1, 0), (1, 3), (5, 1)][semilla % 4]
    print("fila semilla=%d gl=%d gv=%d tiros=12 tirospuerta=3 paradas=2 pases=80 pasesok=60 faltas=6 amarillas=0 "
          "corners=1 bandas=4 fuerasjuego=0 penaltis=0 metros=900 minjugador=80 minutos=8 posl=50 posv=50 entradas=9 "
          "tirosl=6 faltasl=3 pasesl=40 pasesokl=30 fjl=0 trampasl=0 profl=0 minperdl=0 quitadosl=40 robosl=30 "
          "fallidasl=6 tirosrobol=4 tirosv=6 faltasv=3 pasesv=40 pasesokv=30 fjv=0 trampasv=0 profv=0 minperdv=0 "
          "quitadosv=25 robosv=20 fallidasv=10 tirosrobov=1" % (semilla, gl, gv))
EOF
chmod +x marcas.py
# The fixture table over a stand-in (its program, seeds, what it stands for): every row expected in it.
filas_esperadas() {
    local programa=$1 semillas=$2 que=$3 salida esperado
    shift 3
    salida=$(python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/$programa" --jobs 3 --seeds "$semillas" x="-w" 2>&1) ||
        fallo "tabla.py over $que ended with an error: $salida"
    for esperado in "$@"; do
        grep -qE "^ +$esperado" <<< "$salida" || fallo "the table over $que lacks '$esperado': $salida"
    done
}
filas_esperadas marcas.py 40 "the stand-in's scores" \
    "matches by the winning margin 0 / 1 / 2 / 3\\+ %: 25 / 25 / 25 / 25 +1\\.75 " \
    "home side: balls taken from the rival a match +40\\.00 " "its tackles reaching the ball a match +30\\.00 " \
    "its tackles missing the ball a match +6\\.00 " "its shots within 10 s of a tackle reaching the ball +4\\.00 " \
    "away side: balls taken from the rival a match +25\\.00 " "its tackles missing the ball a match +10\\.00 " \
    "its shots within 10 s of a tackle reaching the ball +1\\.00 "

# The home pairing's markers: a stand-in whose marker keeps 10 m from his man on average without
# -M and 6 m with it (a metre either way by the seed), within 5 m a tenth and a quarter of the
# time, and 8 m and 3 m off while the man holds the ball, on the seeds where the man ever holds it
# (not one in seven), when he holds it within the pressing range a quarter and three quarters of
# that time pressed by his marker.
cat > parejas.py << 'EOF2'
#!/usr/bin/env python3
import sys
a = sys.argv[1:]
n, s = int(a[a.index("-n") + 1]), int(a[a.index("-s") + 1])
marca = "-M" in a and a[a.index("-M") + 1].split(",")[0] == "1"
for semilla in range(s, s + n):
    d = (6 if marca else 10) + (semilla % 3 - 1)
    conbalon = 0 if semilla % 7 == 0 else 50
    print("fila semilla=%d gl=1 gv=1 tiros=12 tirospuerta=3 paradas=2 pases=80 pasesok=60 faltas=6 amarillas=0 "
          "corners=1 bandas=4 fuerasjuego=0 penaltis=0 metros=900 minjugador=80 minutos=8 posl=50 posv=50 entradas=9 "
          "marcados=4 tirosmarc=5 perdidosmarc=3 pasesmarc=9 minmarc=1 toquesmarc=16 recibidosmarc=14 sepmarc=112 "
          "muestraspar=1000 metrospar=%d cercapar=%d muestrasparbalon=%d metrosparbalon=%d muestrasparpresion=%d "
          "presionpar=%d" % (semilla, 1000 * d, 250 if marca else 100, conbalon, conbalon * (3 if marca else 8),
                             20 if conbalon else 0, (15 if marca else 5) if conbalon else 0))
EOF2
chmod +x parejas.py
filas_esperadas parejas.py 42 "the pairing's stand-in" \
    "their home marker's distance, away side on the ball \(m\) +10\.00 ± 0\.13 " \
    "share of it within 5 m of his man % +10\.00 ± 0\.00 " \
    "their home marker's distance, his man on the ball \(m\) +8\.00 " \
    "nearest opponent as they received one \(m\) +8\.00 " \
    "his man on the ball in pressing range: marker pressing him % +25\.00 "
salida=$(python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/parejas.py" --jobs 3 --seeds 42 --setting "-M {},0" \
    --values 0,1 x="-w" 2>&1) || fallo "the pairing's sweep ended with an error: $salida"
fila_de() { grep -E "^  $1 " <<< "$salida"; }
grep -qE '\(-4\.000 ± 0\.[0-9]+\)\*' <<< "$(fila_de "home pairing: marker to man, away ball \(m\)")" ||
    fallo "the marker's distance: 4 m nearer with -M 1: '$(fila_de "home pairing: marker to man, away ball")'"
grep -qE '\(\+15\.000 ± 0\.000\)' <<< "$(fila_de "home pairing: within 5 m, away ball %")" ||
    fallo "within 5 m: 15 points more with -M 1: '$(fila_de "home pairing: within 5 m")'"
grep -qE '\(-5\.000 ± 0\.000\)' <<< "$(fila_de "home pairing: marker to man, man on ball \(m\)")" ||
    fallo "the marker with his man on the ball: 5 m nearer: '$(fila_de "home pairing: marker to man, man on ball")'"
grep -qE '\(\+50\.000 ± 0\.000\)\*' <<< "$(fila_de "home pairing: marker pressing, man in range %")" ||
    fallo "the marker pressing his man: 50 points more with -M 1: '$(fila_de "home pairing: marker pressing")'"
shots=$(fila_de "home pairing's men: shots a match")
! grep -q '\*' <<< "$shots" || fallo "the marked men's shots do not move in the stand-in: '$shots'"

# The sweep over lengths and sets of seeds, and the figures out of their bands: a stand-in in every
# band at 8 minutes (its scores cycle every ten seeds: 2.5 goals, three draws and one goalless
# match in ten) whose bookings at 4 minutes alternate 1 and 2 a match, 0.1875 a minute ± 0.0143
# over twenty seeds (the seeds' spread 0.0641 over the root of 20), 9.0 errors over the band's
# 0.058; each length and set is played and named.
cat > bandas.py << 'EOF3'
#!/usr/bin/env python3
import sys
a = sys.argv[1:]
n, s, d = int(a[a.index("-n") + 1]), int(a[a.index("-s") + 1]), int(a[a.index("-d") + 1])
for semilla in range(s, s + n):
    gl, gv = [(1, 0), (2, 1), (1, 1), (0, 2), (3, 1), (2, 2), (1, 2), (0, 0), (2, 0), (1, 3)][semilla % 10]
    amarillas = 1 + semilla % 2 if d == 0 else (1 if semilla % 3 == 0 else 0)
    print("fila semilla=%d gl=%d gv=%d tiros=12 tirospuerta=6 paradas=2 pases=80 pasesok=64 faltas=2 amarillas=%d "
          "corners=1 bandas=4 fuerasjuego=%d penaltis=%d metros=900 minjugador=8 minutos=8 posl=50 posv=50"
          % (semilla, gl, gv, amarillas, semilla % 2, 1 if semilla % 10 < 3 else 0))
EOF3
chmod +x bandas.py
salida=$(python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/bandas.py" --jobs 3 --seeds 20 --lengths 0,1 --sets 2 \
    iguales 2>&1) || fallo "the sweep ended with an error: $salida"
[ "$(grep -cE '^length [01] \((4|8) minutes\), 20 seeds from (1|21)$' <<< "$salida")" -eq 4 ] ||
    fallo "the sweep should play 4 and 8 minutes over seeds 1-20 and 21-40: $(grep '^length' <<< "$salida")"
fuera=$(sed -n '/^figures outside their bands:$/,$p' <<< "$salida")
for semillas in 1-20 21-40; do
    grep -qxF "  4 minutes, seeds $semillas, iguales: yellow cards a minute 0.188 ± 0.014 (9.0 errors over 0.058)" \
        <<< "$fuera" || fallo "the 4-minute bookings on seeds $semillas not listed out of band: '$fuera'"
done
[ "$(wc -l <<< "$fuera")" -eq 3 ] || fallo "only the 4-minute bookings lie out of band: '$fuera'"
salida=$(python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/bandas.py" --jobs 3 --seeds 20 --length 1 iguales 2>&1)
[ "$(tail -n 1 <<< "$salida")" = "every figure in its band" ] || fallo "8 minutes is in every band: $(tail -n 5 <<< "$salida")"
python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/bandas.py" --lengths 0,1 --setting "-e {},1" --values 0,2 \
    iguales > /dev/null 2>&1 && fallo "a setting over two lengths was taken"
python3 "$fuente/tools/simpartidos/tabla.py" --bin "$raiz/bandas.py" --lengths 0,4 iguales > /dev/null 2>&1 &&
    fallo "a length 4 was taken"

# The real program: the aggression setting through -S is the one -e sets (the fourth style value is
# the set-up's last), and it changes the match; a name or value it cannot hand is refused.
fila_real() { "$programa" -t -d 0 -n 1 -s 4 -w "$@" 2> errores | grep '^fila ' || { cat errores; echo none; }; }
por_e=$(fila_real -e 2,-1)
por_s=$(fila_real -S 0:estilo4=2)
blando=$(fila_real -S 0:estilo4=0)
[ "$por_e" != none ] && [ "$por_e" = "$por_s" ] || fallo "-S 0:estilo4=2 is not -e 2,-1: '$por_s' against '$por_e'"
[ "$por_s" != "$blando" ] || fallo "the home aggression 0 and 2 played the same match"
# Each side's row carries the setting its players took.
grep -qE ' ajustel=2 .* ajustev=0 ' <<< " $(fila_real -e 2,0) " || fallo "-e 2,0 not in the row: '$(fila_real -e 2,0)'"
# Each side's bookings add up to the match's.
"$programa" -t -d 0 -n 3 -s 1 -w -e 2,2 2> errores | grep '^fila ' > filas || cat errores
[ "$(wc -l < filas)" -eq 3 ] || fallo "three matches gave $(wc -l < filas) rows"
while read -r linea; do
    t=$(grep -oE ' amarillas=[0-9]+' <<< "$linea" | cut -d= -f2)
    l=$(grep -oE ' amarillasl=[0-9]+' <<< "$linea" | cut -d= -f2)
    v=$(grep -oE ' amarillasv=[0-9]+' <<< "$linea" | cut -d= -f2)
    [ -n "$t" ] && [ -n "$l" ] && [ -n "$v" ] && [ $((l + v)) -eq "$t" ] || fallo "bookings by side $l + $v, of the match $t"
    # A side's shots after its tackles are some of its own shots, and its tackles reaching the ball
    # some of the balls it took from the rival.
    for c in l v; do
        tiros=$(grep -oE " tiros$c=[0-9]+" <<< "$linea" | cut -d= -f2)
        tras=$(grep -oE " tirosrobo$c=[0-9]+" <<< "$linea" | cut -d= -f2)
        robos=$(grep -oE " robos$c=[0-9]+" <<< "$linea" | cut -d= -f2)
        quitados=$(grep -oE " quitados$c=[0-9]+" <<< "$linea" | cut -d= -f2)
        [ -n "$tiros" ] && [ -n "$tras" ] && [ "$tras" -le "$tiros" ] && [ -n "$robos" ] && [ -n "$quitados" ] &&
            [ "$robos" -le "$quitados" ] ||
            fallo "side $c: shots $tiros, after a tackle $tras; tackles reaching the ball $robos, balls taken $quitados"
    done
    # The pairing's samples: within 5 m and with the man on the ball some of all of them, and a
    # marker never further from his man on average than the pitch is long.
    par=$(grep -oE ' (muestras|cerca|metros|presion)par(balon|presion)?=[0-9.]+' <<< "$linea" | tr '\n' ' ')
    python3 - "$par" << 'EOF2' || fallo "the pairing's samples do not add up: '$par'"
import sys
v = {k: float(x) for k, x in (c.split("=") for c in sys.argv[1].split())}
assert v["muestraspar"] > 0, v
assert 0 <= v["cercapar"] <= v["muestraspar"] and 0 <= v["muestrasparbalon"] <= v["muestraspar"], v
assert 0 < v["metrospar"] / v["muestraspar"] < 110, v
assert v["metrosparbalon"] <= 110 * v["muestrasparbalon"], v
assert 0 <= v["presionpar"] <= v["muestrasparpresion"] <= v["muestrasparbalon"], v
EOF2
done < filas
for malo in "0:estilo8=1" "2:estilo1=1" "0:defensa=455" "0:estilo1=256" "0:ataque" "0:estilo4=1x"; do
    "$programa" -t -d 0 -n 1 -w -S "$malo" > /dev/null 2>&1
    [ $? -eq 2 ] || fallo "-S $malo was not refused with the usage"
done
echo "team settings' table: $fallos failed"
[ "$fallos" -eq 0 ]
