#!/usr/bin/env bash
# simpartidos -X follows every shot to its end: as many `tiro` lines as the match counted shots,
# no more goals or saves among them than the match had, each end one of the named ones, a shot
# over the bar crossing the goal line above it between the posts' lines and one wide crossing it
# elsewhere or not at all; and -X changes no match (the `fila` lines are those of a run without it).
#
#     simpartidos_tiros_test.sh <simpartidos program>
set -uo pipefail
programa=$(realpath "$1")
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
cd "$raiz"
fallos=0
for modo in "-c -d 0" "-w -d 0"; do
    read -ra opciones <<< "$modo"
    "$programa" "${opciones[@]}" -t -X -n 3 -s 7 > con 2> errores || { echo "FAILED: $modo -X ended with an error:"; cat errores; fallos=$((fallos + 1)); continue; }
    "$programa" "${opciones[@]}" -t -n 3 -s 7 > sin 2> errores || { echo "FAILED: $modo ended with an error:"; cat errores; fallos=$((fallos + 1)); continue; }
    if ! diff <(grep '^fila ' con) <(grep '^fila ' sin) > /dev/null; then
        echo "FAILED: $modo: the matches played with -X differ from those without it"
        fallos=$((fallos + 1))
    fi
    if ! python3 - con "$modo" <<'PY'
import re, sys
lineas = open(sys.argv[1], errors="replace").read().splitlines()
modo = sys.argv[2]
fines = {"goal", "save", "keeper, no save", "blocked", "over", "wide", "other"}
partidos, tiros, mal = {}, {}, []
for l in lineas:
    if l.startswith("fila "):
        c = dict(x.split("=") for x in l.split()[1:])
        partidos[c["semilla"]] = c
    elif l.startswith("tiro "):
        campos, fin = l[5:].split(" fin=")
        t = {k: float(v) for k, v in (x.split("=") for x in campos.split())}
        t["fin"] = fin
        tiros.setdefault(str(int(t["semilla"])), []).append(t)
        if fin not in fines:
            mal.append("an end not named: " + l)
        if fin == "over" and not (t["cz"] > 2.44 and abs(t["cy"]) < 3.66):
            mal.append("over the bar without crossing above it: " + l)
        if fin == "wide" and t["cz"] > 2.44 and abs(t["cy"]) < 3.66:
            mal.append("wide but crossing above the bar: " + l)
if len(partidos) != 3:
    mal.append("%d matches instead of 3" % len(partidos))
for s, c in partidos.items():
    ts = tiros.get(s, [])
    if len(ts) != int(c["tiros"]):
        mal.append("seed %s: %d shots followed, %s counted" % (s, len(ts), c["tiros"]))
    goles = sum(1 for t in ts if t["fin"] == "goal")
    if goles > int(c["gl"]) + int(c["gv"]):
        mal.append("seed %s: %d shots scored, %d goals" % (s, goles, int(c["gl"]) + int(c["gv"])))
    if sum(1 for t in ts if t["fin"] == "save") > int(c["paradas"]):
        mal.append("seed %s: more saves followed than counted" % s)
if not any(tiros.values()):
    mal.append("no shot followed")
for m in mal:
    print("FAILED: %s: %s" % (modo, m))
sys.exit(1 if mal else 0)
PY
    then
        fallos=$((fallos + 1))
    fi
done
[ "$fallos" -eq 0 ] && echo "simpartidos -X: every shot followed to its end" && exit 0
exit 1
