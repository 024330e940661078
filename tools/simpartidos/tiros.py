#!/usr/bin/env python3
"""Where the shots end, by the shooter's distance from the goal, the pressure on him and his
accuracy: runs simpartidos -t -X over many seeds in parallel for each fixture and counts each
shot's end (goal, save, keeper gathering it with no save, blocked by an outfield player, over the
bar, wide, other).

    tiros.py [--bin PATH] [--seeds N] [--first S] [--jobs J] [--length 0..3] [FIXTURE ...] [-- EXTRA ARGS]

The fixtures are tabla.py's. "On target" is a goal or a save or a ball the keeper gathered
between the posts' lines under the bar (it crossed no line: the share counts it apart).
"""
import os
import sys
from concurrent.futures import ThreadPoolExecutor
import subprocess

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tabla import FIJOS  # noqa: E402

FINES = ["goal", "save", "keeper, no save", "blocked", "over", "wide", "other"]


def correr(binario, args, primera, n):
    salida = subprocess.run([binario, "-t", "-X", "-n", str(n), "-s", str(primera)] + args, capture_output=True,
                            text=True, errors="replace", cwd=os.environ.get("TMPDIR", "/tmp"))
    tiros = []
    for linea in salida.stdout.splitlines():
        if linea.startswith("tiro "):
            campos = linea[5:].split(" fin=")
            t = {k: float(v) for k, v in (c.split("=") for c in campos[0].split())}
            t["fin"] = campos[1].strip()
            tiros.append(t)
    return tiros


def jugar(binario, variantes, semillas, primera, trabajos):
    tareas = []
    por_variante = semillas // len(variantes)
    for i, args in enumerate(variantes):
        inicio = primera + i * por_variante
        trozo = max(1, -(-por_variante // trabajos))
        s = 0
        while s < por_variante:
            n = min(trozo, por_variante - s)
            tareas.append((args, inicio + s, n))
            s += n
    tiros = []
    with ThreadPoolExecutor(max_workers=trabajos) as ex:
        for f in [ex.submit(correr, binario, a, p, n) for a, p, n in tareas]:
            tiros.extend(f.result())
    return tiros


def fila(nombre, grupo, partidos):
    n = len(grupo)
    if not n:
        return
    cuenta = {k: 0 for k in FINES}
    for t in grupo:
        cuenta[t["fin"] if t["fin"] in cuenta else "other"] += 1
    sobre = sum(1 for t in grupo if t["fin"] in ("goal", "save"))
    print("  %-24s %6d %5.2f |" % (nombre, n, n / partidos) + "".join(" %5.1f" % (100.0 * cuenta[k] / n) for k in FINES)
          + " | %5.1f" % (100.0 * sobre / n))


def informe(nombre, tiros, partidos):
    print("%s: %d shots in %d matches" % (nombre, len(tiros), partidos))
    print("  %-24s %6s %5s |" % ("", "shots", "/match") + "".join(" %5s" % k[:5] for k in FINES) + " | on target")
    bandas = [(0, 12), (12, 18), (18, 24), (24, 30), (30, 99)]
    for a, b in bandas:
        fila("%g-%g m" % (a, b), [t for t in tiros if a <= t["d"] < b], partidos)
    largos = [t for t in tiros if 18 <= t["d"] < 30]
    fila("18-30 m, rival within 2 m", [t for t in largos if t["presion"] < 2], partidos)
    fila("18-30 m, rival 2-5 m", [t for t in largos if 2 <= t["presion"] < 5], partidos)
    fila("18-30 m, rival 5 m on", [t for t in largos if t["presion"] >= 5], partidos)
    for a, b in [(0, 70), (70, 80), (80, 90), (90, 101)]:
        fila("18-30 m, accuracy %d-%d" % (a, b - 1), [t for t in largos if a <= t["prec"] < b], partidos)
    fila("18-30 m, from the ground", [t for t in largos if t["z0"] < 0.05], partidos)
    fila("18-30 m, ball off it", [t for t in largos if t["z0"] >= 0.05], partidos)
    if largos:
        alto = sum(1 for t in largos if t["cz"] > 2.44)
        print("  18-30 m crossing their goal line above the bar's height, between the posts' lines or wide of them: %.1f %%"
              % (100.0 * alto / len(largos)))
    cruzan = [t for t in largos if t["cz"] >= 0 and abs(t["cy"]) < 3.66]
    if cruzan:
        alturas = sorted(t["cz"] for t in cruzan)
        print("  18-30 m crossing between the posts' lines: %d, height median %.2f m, quartiles %.2f / %.2f"
              % (len(alturas), alturas[len(alturas) // 2], alturas[len(alturas) // 4], alturas[3 * len(alturas) // 4]))
        objz = sorted(t["objz"] for t in largos)
        print("  18-30 m aim's height at its (pulled-back) target: median %.2f m; target's distance median %.1f m"
              % (objz[len(objz) // 2], sorted(t["objd"] for t in largos)[len(largos) // 2]))


def main():
    binario = "build/tests/tools/simpartidos/simpartidos"
    semillas, primera, trabajos, largo = 200, 1, 4, None
    nombres, extra = [], []
    args = sys.argv[1:]
    if "--" in args:
        extra = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    i = 0
    while i < len(args):
        a = args[i]
        if a in ("--bin", "--seeds", "--first", "--jobs", "--length") and i + 1 < len(args):
            v = args[i + 1]
            if a == "--bin":
                binario = v
            elif a == "--seeds":
                semillas = int(v)
            elif a == "--first":
                primera = int(v)
            elif a == "--jobs":
                trabajos = int(v)
            else:
                largo = int(v)
            i += 2
            continue
        nombres.append(a)
        i += 1
    binario = os.path.abspath(binario)
    if largo is not None:
        extra = ["-d", str(largo)] + extra
    todos = []
    for nombre in nombres or list(FIJOS):
        if nombre in FIJOS:
            variantes = FIJOS[nombre]
        elif "=" in nombre:
            nombre, opciones = nombre.split("=", 1)
            variantes = [opciones.split()]
        else:
            sys.exit("unknown fixture: " + nombre)
        tiros = jugar(binario, [v + extra for v in variantes], semillas, primera, trabajos)
        informe(nombre, tiros, semillas)
        todos.extend(tiros)
    if len(nombres or FIJOS) > 1:
        informe("all fixtures", todos, semillas * len(nombres or FIJOS))


if __name__ == "__main__":
    main()
