#!/usr/bin/env python3
"""The realism table of the match simulator: runs simpartidos (-t) over many seeds in parallel
for each fixture and prints every figure beside its band, with the seeds' standard error.

    tabla.py [--bin PATH] [--seeds N] [--first S] [--jobs J] [--length 0..3] [--causes] [--scores] [FIXTURE ...] [-- EXTRA ARGS]

Fixtures: iguales (a club against a copy of itself), primera (two first-division clubs), fuerte
(a strong first-division club against a median one, half the seeds at each ground), extremos (the
strongest club against the weakest that fields an eleven), or any "name=simpartidos arguments".
Arguments after "--" go to every run (a tactic setting, say). --causes adds the corners by
what gave them away and open play's fouls and challenges by the quarter of the match clock;
--scores the results' spread (matches by total goals, the drawn scores, the home side's margin). Run it from the game folder or a
temporary one: simpartidos makes its world in a temporary folder of its own.

    tabla.py [...] --setting "OPTIONS WITH {}" --values V1,V2,... [FIXTURE ...]

plays each fixture once for every value, "{}" in the options replaced by it (say --setting
"-e {},-1" --values 0,1,2 for the home side's aggression against the same opponent; a value may
be empty: --setting "{}" --values ",-T" plays without and with -T), and prints
the figures a team setting is about, each value's mean with the seeds' standard error, and each
value's difference from the first with its standard error, marked "*" beyond twice that error;
and how many seeds played the very same match (every counted figure equal) as with the first value.

    tabla.py [...] --lengths 0,1,2,3 --sets 2 [FIXTURE ...]

plays the fixtures at every length named and over as many sets of --seeds seeds (from --first on,
one set after another: 201-400 follows 1-200), and prints each table. Every run without --setting
ends with the figures that lie outside their bands (real football's, as the tables give them; the
referee 10-20 m from the ball; at the default length only, where their bands hold, the saves against
the goals, the draws and goalless matches between equals and the strong sides' wins in fuerte and
extremos), each
with where it was played and how many standard errors beyond its band's edge it lies.
"""
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

FIJOS = {
    "iguales": [["-c"]],
    "primera": [["-w"]],
    "fuerte": [["-w", "-l", "4", "-v", "17"], ["-w", "-l", "17", "-v", "4"]],
    "extremos": [["-w", "-l", "312", "-v", "106"]],
}


def correr(binario, args, primera, n):
    salida = subprocess.run([binario, "-t", "-n", str(n), "-s", str(primera)] + args, capture_output=True,
                            text=True, errors="replace", cwd=os.environ.get("TMPDIR", "/tmp"))
    filas = []
    for linea in salida.stdout.splitlines():
        if linea.startswith("fila "):
            filas.append({k: float(v) for k, v in (c.split("=") for c in linea.split()[1:])})
    if len(filas) != n:
        sys.stderr.write("simpartidos %s -s %d -n %d gave %d matches:\n%s\n" % (" ".join(args), primera, n, len(filas),
                                                                              salida.stderr[-2000:]))
    return filas


def partidos(binario, variantes, semillas, primera, trabajos):
    # Each variant (a ground) gets its share of the seeds, cut into one run per job.
    tareas = []
    por_variante = semillas // len(variantes)
    for i, args in enumerate(variantes):
        inicio = primera + i * por_variante
        trozo = max(1, math.ceil(por_variante / trabajos))
        s = 0
        while s < por_variante:
            n = min(trozo, por_variante - s)
            tareas.append((i, args, inicio + s, n))
            s += n
    resultado = [[] for _ in variantes]
    with ThreadPoolExecutor(max_workers=trabajos) as ex:
        futuros = [(i, ex.submit(correr, binario, args, p, n)) for i, args, p, n in tareas]
        for i, f in futuros:
            resultado[i].extend(f.result())
    return resultado


def media(valores):
    n = len(valores)
    if n == 0:
        return 0.0, 0.0
    m = sum(valores) / n
    if n < 2:
        return m, 0.0
    var = sum((v - m) ** 2 for v in valores) / (n - 1)
    return m, math.sqrt(var / n)


# The figures outside their bands, as the tables go: (where, figure, value, error, band's edges), and
# where the table being printed was played (its length and seeds).
FUERA = []
DONDE = ["", 1]
# Whether the table being printed holds the bands of a match's outcomes (the draws and goalless
# matches between equals, the strong sides' wins, the saves against the goals): those bands are
# the default length's. A match of another length holds as many minutes of play at real pace, so
# its rates a minute keep their bands, but its goals do not (1.5-5.5 at every length, 1.5-4.5 at
# 8 minutes), and the outcomes that follow from how many goals a match holds move with them: at 4
# minutes some 1.7 goals a match leave about one match in six goalless and a third drawn whatever
# the football, and at 20 minutes some 48 shots a match against at most 5.5 goals leave more
# saves than two and a half a goal.
POR_PARTIDO = [True]


def comprobar(nombre, valor, error, minimo, maximo, formato="%.2f"):
    """Notes a figure outside [minimo, maximo] (either edge None: open that way)."""
    if (minimo is not None and valor < minimo) or (maximo is not None and valor > maximo):
        FUERA.append((DONDE[0], nombre, valor, error, minimo, maximo, formato))


def informe_fuera():
    if not FUERA:
        print("every figure in its band")
        return
    print("figures outside their bands:")
    for donde, nombre, valor, error, minimo, maximo, formato in FUERA:
        borde = maximo if maximo is not None and valor > maximo else minimo
        texto = formato % valor
        if error:
            texto += " ± %s (%.1f errors %s %s)" % (formato % error, abs(valor - borde) / error,
                                                    "over" if borde == maximo else "under", formato % borde)
        else:
            texto += " (%s %s)" % ("over" if borde == maximo else "under", formato % borde)
        print("  %s: %s %s" % (donde, nombre, texto))


def fila(nombre, valor, error, banda, formato="%.2f"):
    texto = formato % valor
    if error is not None:
        texto += " ± " + (formato % error)
    print("  %-52s %-18s %s" % (nombre, texto, banda))


def informe_marcadores(todos):
    """How the results spread: the share of matches by total goals, of each drawn score, and by the
    home side's margin, with the goals' variance beside their mean (a spread as wide as a Poisson
    count of the same mean gives a ratio near 1)."""
    n = len(todos)
    goles = [int(f["gl"] + f["gv"]) for f in todos]
    m, _ = media(goles)
    var = sum((g - m) ** 2 for g in goles) / (n - 1) if n > 1 else 0.0
    print("  goals a match: variance %.2f (%.2f times the mean); matches by total goals %%: %s" % (
        var, var / m if m else 0.0,
        " ".join("%s:%.1f" % ("%d+" % k if k == 7 else str(k),
                              100.0 * sum(1 for g in goles if (g >= k if k == 7 else g == k)) / n) for k in range(8))))
    empates = [int(f["gl"]) for f in todos if f["gl"] == f["gv"]]
    print("  drawn scores %%: %s" % " ".join(
        "%s:%.1f" % ("%d-%d+" % (k, k) if k == 3 else "%d-%d" % (k, k),
                     100.0 * sum(1 for e in empates if (e >= k if k == 3 else e == k)) / n) for k in range(4)))
    if "golcausa0" in todos[0]:
        causas = ("kick-off", "throw-in", "corner", "free kick", "goal kick", "penalty kick", "keeper's restart")
        print("  goals a match within 10 s of play resuming from a %s; from open play beyond them %.2f" % (
            ", ".join("%s %.2f" % (c, sum(f["golcausa%d" % k] for f in todos) / n) for k, c in enumerate(causas)),
            sum(f["golcausa7"] for f in todos) / n))
    margen = [int(f["gl"] - f["gv"]) for f in todos]
    print("  home margin %%: %s" % " ".join(
        "%+d:%.1f" % (k, 100.0 * sum(1 for d in margen if max(-3, min(3, d)) == k) / n) for k in range(-3, 4)) +
        " (the ends count 3 or more)")


def informe(nombre, por_variante, causas=False, marcadores=False):
    todos = [f for v in por_variante for f in v]
    n = len(todos)
    if n == 0:
        print("%s: no matches" % nombre)
        return
    print("%s: %d matches" % (nombre, n))
    goles = [f["gl"] + f["gv"] for f in todos]
    tiros = [f["tiros"] for f in todos]
    paradas = [f["paradas"] for f in todos]
    minutos = sum(f["minutos"] for f in todos)
    fila("goals a match", *media(goles), "1.5-4.5 (8 min); 1.5-5.5 every length")
    comprobar("goals a match", *media(goles), 1.5, 4.5 if DONDE[1] == 1 else 5.5)
    g, t, p = sum(goles), sum(tiros), sum(paradas)
    if g:
        comprobar("shots a match, times the goals", t / g, None, 2.0, None)
    fila("shots a match (times the goals)", *media(tiros), "at least 2x goals: %.2fx" % (t / g if g else 0))
    # A ratio of two sums: its error by the matches' (goals + saves) - share x shots.
    cuota = (g + p) / t if t else 0.0
    resto = [gg + pp - cuota * tt for gg, pp, tt in zip(goles, paradas, tiros)]
    error_cuota = math.sqrt(sum(r * r for r in resto) / (n - 1) / n) * n / t if n > 1 and t else 0.0
    fila("share of shots on target (goals + saves over shots) %", 100.0 * cuota, 100.0 * error_cuota, "28-45 %",
         "%.1f")
    comprobar("share of shots on target %", 100.0 * cuota, 100.0 * error_cuota, 28.0, 45.0, "%.1f")
    fila("  simulator's count of shots aimed on target %",
         100.0 * sum(f["tirospuerta"] for f in todos) / t if t else 0, None, "", "%.1f")
    fila("saves a match", *media(paradas), "at most 2.5x goals (8 min): %.2fx" % (p / g if g else 0))
    if g and POR_PARTIDO[0]:
        comprobar("saves a match, times the goals", p / g, None, None, 2.5)
    fila("matches with a save %", 100.0 * sum(1 for v in paradas if v > 0) / n, None, "most", "%.0f")
    comprobar("matches with a save %", 100.0 * sum(1 for v in paradas if v > 0) / n, None, 50.0, None, "%.0f")
    fila("matches without a shot", sum(1 for v in tiros if v == 0), None, "none", "%d")
    comprobar("matches without a shot", sum(1 for v in tiros if v == 0), None, None, 0, "%d")
    fila("penalties a match", *media([f["penaltis"] for f in todos]), "0.15-0.45")
    comprobar("penalties a match", *media([f["penaltis"] for f in todos]), 0.15, 0.45)
    metros = sum(f["metros"] for f in todos)
    minj = sum(f["minjugador"] for f in todos)
    fila("metres an outfield player runs a minute", *media([f["metros"] / f["minjugador"] for f in todos if f["minjugador"] > 0]),
         "100-135 (all: %.1f)" % (metros / minj if minj else 0), "%.1f")
    comprobar("metres an outfield player runs a minute",
              *media([f["metros"] / f["minjugador"] for f in todos if f["minjugador"] > 0]), 100.0, 135.0, "%.1f")
    if "metrosjuego" in todos[0]:
        mj = sum(f["metrosjuego"] for f in todos)
        minjj = sum(f["minjugadorjuego"] for f in todos)
        fila("  in open play, a minute of it", mj / minjj if minjj else 0, None,
             "%.0f %% of the metres in %.0f %% of the minutes" % (100.0 * mj / metros if metros else 0,
                                                               100.0 * minjj / minj if minj else 0), "%.1f")
    pases = sum(f["pases"] for f in todos)
    fila("passes a minute", *media([f["pases"] / f["minutos"] for f in todos]), "8-13")
    comprobar("passes a minute", *media([f["pases"] / f["minutos"] for f in todos]), 8.0, 13.0)
    fila("pass completion %", 100.0 * sum(f["pasesok"] for f in todos) / pases if pases else 0, None, "76-88 %", "%.1f")
    comprobar("pass completion %", 100.0 * sum(f["pasesok"] for f in todos) / pases if pases else 0, None, 76.0, 88.0,
              "%.1f")
    for clave, texto, banda in (("faltas", "fouls a minute", "0.18-0.33"), ("bandas", "throw-ins a minute", "0.38-0.6"),
                                ("corners", "corners a minute", "0.08-0.15"),
                                ("fuerasjuego", "offsides a minute", "0.03-0.065"),
                                ("amarillas", "yellow cards a minute", "0.028-0.058")):
        fila(texto, *media([f[clave] / f["minutos"] for f in todos]), banda, "%.3f")
        comprobar(texto, *media([f[clave] / f["minutos"] for f in todos]), *(float(x) for x in banda.split("-")),
                  "%.3f")
    if "rojas" in todos[0]:
        # Real football's some 0.1 straight reds in 90 minutes are one in 100 minutes of play: too
        # few for one table's seeds to hold to a band, so the counts go beside the rates.
        minutos = sum(f["minutos"] for f in todos)
        for clave, texto in (("expulsiones", "sendings-off a minute"), ("rojas", "  straight reds a minute")):
            cuenta = sum(f[clave] for f in todos)
            fila(texto, cuenta / minutos if minutos else 0.0, None,
                 "%d in %.0f minutes, %.2f in 90" % (cuenta, minutos, 90.0 * cuenta / minutos if minutos else 0.0),
                 "%.4f")
    pos = sum(f["posl"] for f in todos), sum(f["posv"] for f in todos)
    fila("possession of the home side %", 100.0 * pos[0] / sum(pos) if sum(pos) else 50, None, "about 50 between equals",
         "%.1f")
    locales = sum(1 for f in todos if f["gl"] > f["gv"])
    empates = sum(1 for f in todos if f["gl"] == f["gv"])
    visitantes = n - locales - empates
    fila("home wins / draws / away wins %", 100.0 * locales / n, None,
         "%.0f / %.0f / %.0f" % (100.0 * locales / n, 100.0 * empates / n, 100.0 * visitantes / n), "%.0f")
    fila("goalless matches %", 100.0 * sum(1 for v in goles if v == 0) / n, None, "3-12 % between equals (8 min)", "%.0f")
    if nombre == "iguales" and POR_PARTIDO[0]:
        comprobar("draws %", 100.0 * empates / n, None, 20.0, 32.0, "%.0f")
        comprobar("goalless matches %", 100.0 * sum(1 for v in goles if v == 0) / n, None, 3.0, 12.0, "%.0f")
    elif nombre == "extremos" and POR_PARTIDO[0]:
        comprobar("the strong side's wins %", 100.0 * locales / n, None, 80.0, None, "%.0f")
    margenes = [abs(f["gl"] - f["gv"]) for f in todos]
    fila("  matches by the winning margin 0 / 1 / 2 / 3+ %%: %s" % " / ".join(
        "%.0f" % (100.0 * sum(1 for m in margenes if (m >= 3 if k == 3 else m == k)) / n) for k in range(4)),
         sum(margenes) / n, None, "mean margin", "%.2f")
    if len(por_variante) == 2:
        # The first variant's home side at both grounds: its wins, the other side's.
        a = por_variante[0]
        b = por_variante[1]
        gana = sum(1 for f in a if f["gl"] > f["gv"]) + sum(1 for f in b if f["gv"] > f["gl"])
        pierde = sum(1 for f in a if f["gl"] < f["gv"]) + sum(1 for f in b if f["gv"] < f["gl"])
        fila("first club over both grounds: wins / draws / losses %", 100.0 * gana / n, None,
             "%.0f / %.0f / %.0f" % (100.0 * gana / n, 100.0 * (n - gana - pierde) / n, 100.0 * pierde / n), "%.0f")
        casa = sum(1 for f in a if f["gl"] > f["gv"])
        fila("first club at home: wins %", 100.0 * casa / len(a) if a else 0, None,
             "50-72 %, the underdog at least 8 % (8 min)", "%.0f")
        if nombre == "fuerte" and POR_PARTIDO[0]:
            comprobar("first club at home: wins %", 100.0 * casa / len(a) if a else 0, None, 50.0, 72.0, "%.0f")
            comprobar("second club's wins over both grounds %", 100.0 * pierde / n, None, 8.0, None, "%.0f")
        if "ajustel" in todos[0]:
            # Each club over both grounds (the first is the first variant's home side): which of
            # them commits the fouls and takes the bookings.
            for nombre, en_a, en_b in (("first", "l", "v"), ("second", "v", "l")):
                suyas = [(f, en_a) for f in a] + [(f, en_b) for f in b]
                fila("%s club: aggression setting" % nombre, *media([f["ajuste" + c] for f, c in suyas]), "", "%.2f")
                for clave, texto in (("faltas", "fouls committed"), ("amarillas", "yellow cards")):
                    fila("%s club: %s a minute" % (nombre, texto),
                         *media([f[clave + c] / f["minutos"] for f, c in suyas]), "", "%.3f")
    if "tirosl" in todos[0]:
        # Each side's own figures (the tactics' effects): home, then away.
        for c, lado in (("l", "home"), ("v", "away")):
            fila("%s side: shots a match" % lado, *media([f["tiros" + c] for f in todos]), "")
            fila("%s side: fouls committed a minute" % lado, *media([f["faltas" + c] / f["minutos"] for f in todos]), "",
                 "%.3f")
            if "ajuste" + c in todos[0]:
                fila("%s side: yellow cards a minute" % lado, *media([f["amarillas" + c] / f["minutos"] for f in todos]),
                     "", "%.3f")
                fila("%s side: aggression setting (0 soft, 2 hard)" % lado, *media([f["ajuste" + c] for f in todos]), "",
                     "%.2f")
            if "robos" + c in todos[0]:
                fila("%s side: balls taken from the rival a match" % lado, *media([f["quitados" + c] for f in todos]), "")
                fila("  its tackles reaching the ball a match", *media([f["robos" + c] for f in todos]), "")
                fila("  its tackles missing the ball a match", *media([f["fallidas" + c] for f in todos]), "")
                fila("  its shots within 10 s of a tackle reaching the ball", *media([f["tirosrobo" + c] for f in todos]),
                     "")
            fila("%s side: offsides against it a minute" % lado, *media([f["fj" + c] / f["minutos"] for f in todos]), "",
                 "%.3f")
            fila("%s side: offside traps sprung a match" % lado, *media([f["trampas" + c] for f in todos]), "")
            if "trampasjuego" + c in todos[0]:
                fila("  of them in open play", *media([f["trampasjuego" + c] for f in todos]), "")
                pt = sum(f["pasestrampa" + c] for f in todos)
                fila("  rival passes in their 90 ticks, a match", *media([f["pasestrampa" + c] for f in todos]), "")
                fila("  offsides judged at those passes, a match (%d of %d passes)" %
                     (sum(f["fjtrampa" + c] for f in todos), pt), *media([f["fjtrampa" + c] for f in todos]), "", "%.3f")
            fila("%s side: outfield players' mean depth (m past halfway)" % lado, *media([f["prof" + c] for f in todos]),
                 "")
            p = sum(f["pases" + c] for f in todos)
            fila("%s side: pass completion %%" % lado, 100.0 * sum(f["pasesok" + c] for f in todos) / p if p else 0, None,
                 "", "%.1f")
            # Behind in the score from the second half on (matches with a minute of it at least).
            atras = [f for f in todos if f["minperd" + c] >= 1.0]
            if atras:
                fila("%s side behind from half time: shots a minute (%d matches)" % (lado, len(atras)),
                     *media([f["tirosperd" + c] / f["minperd" + c] for f in atras]), "", "%.3f")
                fila("%s side behind from half time: mean depth (m)" % lado, *media([f["profperd" + c] for f in atras]),
                     "")
            # From the review that sends a computer club forward (type 3 or 4: behind, or level
            # late) to its next one.
            adel = [f for f in todos if f.get("minadel" + c, 0) >= 1.0]
            if adel:
                fila("%s side sent forward: shots a minute (%d matches)" % (lado, len(adel)),
                     *media([f["tirosadel" + c] / f["minadel" + c] for f in adel]), "", "%.3f")
                fila("%s side sent forward: mean depth (m)" % lado, *media([f["profadel" + c] for f in adel]),
                     "")
    if "marcados" in todos[0]:
        # The away players the home club's man-to-man pairing names (the -M figures).
        fila("away men the home pairing names (%d): shots a match" % todos[0]["marcados"],
             *media([f["tirosmarc"] for f in todos]), "")
        fila("  their balls lost a match", *media([f["perdidosmarc"] for f in todos]), "")
        fila("  their balls a team-mate took a match", *media([f["pasesmarc"] for f in todos]), "")
        if "toquesmarc" in todos[0]:
            fila("  balls they took a match", *media([f["toquesmarc"] for f in todos]), "")
            fila("  of them from a team-mate (passes received)", *media([f["recibidosmarc"] for f in todos]), "")
            con = [f["sepmarc"] / f["recibidosmarc"] for f in todos if f["recibidosmarc"] > 0]
            if con:
                fila("  nearest opponent as they received one (m)", *media(con), "")
        if "muestraspar" in todos[0]:
            # How near the home marker the pairing names keeps to his man while the away side has
            # the ball, and while the man holds it.
            dist = [f["metrospar"] / f["muestraspar"] for f in todos if f["muestraspar"] > 0]
            if dist:
                fila("  their home marker's distance, away side on the ball (m)", *media(dist), "")
                fila("  share of it within 5 m of his man %",
                     *media([100.0 * f["cercapar"] / f["muestraspar"] for f in todos if f["muestraspar"] > 0]), "")
            con = [f["metrosparbalon"] / f["muestrasparbalon"] for f in todos if f["muestrasparbalon"] > 0]
            if con:
                fila("  their home marker's distance, his man on the ball (m)", *media(con), "")
            con = [100.0 * f["presionpar"] / f["muestrasparpresion"] for f in todos if f.get("muestrasparpresion", 0) > 0]
            if con:
                fila("  his man on the ball in pressing range: marker pressing him %", *media(con), "")
    if "arbticks" in todos[0]:
        # The referee's place in open play: his diagonal keeps him 8-12 m from the middle of play
        # (the ball's place ahead, which he follows slowly), off the ball's way to the goal and out
        # of the players' paths.
        con = [f for f in todos if f["arbticks"] > 0]
        if con:
            fila("referee: metres from the ball in open play", *media([f["arbbalon"] / f["arbticks"] for f in con]),
                 "10-20", "%.1f")
            comprobar("referee: metres from the ball in open play", *media([f["arbbalon"] / f["arbticks"] for f in con]),
                      10.0, 20.0, "%.1f")
            fila("referee: metres from the nearest player", *media([f["arbjugador"] / f["arbticks"] for f in con]), "",
                 "%.1f")
            fila("referee within 3 m of a contest, % of ticks",
                 *media([100.0 * f["arbcontienda"] / f["arbticks"] for f in con]), "", "%.2f")
            if "arbcerca" in con[0]:
                fila("referee within 5 m of the ball, % of ticks",
                     *media([100.0 * f["arbcerca"] / f["arbticks"] for f in con]), "", "%.2f")
            fila("a player within 1.5 m of the referee, % of ticks",
                 *media([100.0 * f["arbestorbo"] / f["arbticks"] for f in con]), "", "%.2f")
            fila("referee on the ball's way to goal (3 m, 20 m of it), %",
                 *media([100.0 * f["arblinea"] / f["arbticks"] for f in con]), "", "%.2f")
            if "arbcruces" in con[0]:
                fila("balls played within 1 m of the referee (under 2 m up) a match",
                     *media([f["arbcruces"] for f in con]), "", "%.2f")
    if "arbcticks" in todos[0]:
        # The referee's running: a real one covers some 10-13 km in ninety minutes (110-145 m a
        # minute), walking and jogging most of it, with a sprint now and then.
        con = [f for f in todos if f["arbcticks"] > 0]
        if con:
            fila("referee: metres a minute on the pitch", *media([1800.0 * f["arbcmetros"] / f["arbcticks"] for f in con]),
                 "110-145", "%.0f")
            comprobar("referee: metres a minute on the pitch",
                      *media([1800.0 * f["arbcmetros"] / f["arbcticks"] for f in con]), 110.0, 145.0, "%.0f")
            jc = [f for f in con if f["arbcticksjuego"] > 0]
            fila("referee: metres a minute of open play",
                 *media([1800.0 * f["arbcmetrosjuego"] / f["arbcticksjuego"] for f in jc]), "", "%.0f")
            for k, nombre in enumerate(("standing", "walking", "jogging", "running")):
                fila("referee: %% of his time %s" % nombre,
                     *media([100.0 * f["arbritmo%d" % k] / f["arbcticks"] for f in con]), "", "%.1f")
            fila("referee: runs started a minute", *media([1800.0 * f["arbcarreras"] / f["arbcticks"] for f in con]),
                 "", "%.2f")
    if "juntos0_m" in todos[0]:
        # How close the players stand at the restarts' waits, pooled over the matches: with another
        # within 1.5 m, leaving out the wall's men beside each other and a marker by his man, within
        # 0.5 m (inside each other), and rivals nearer the ball than the laws allow.
        for k, nombre in enumerate(SAQUES):
            m = sum(f["juntos%d_m" % k] for f in todos)
            if m <= 0:
                continue
            r = sum(f["juntos%d_r" % k] for f in todos)
            print("  %-58s %5.1f %%   %5.1f %%   %5.2f %%   %5.2f %%" % (
                "%s: within 1.5 m / no wall, no marking / 0.5 m / rivals" % nombre,
                100.0 * sum(f["juntos%d_c" % k] for f in todos) / m, 100.0 * sum(f["juntos%d_s" % k] for f in todos) / m,
                100.0 * sum(f["juntos%d_d" % k] for f in todos) / m,
                100.0 * sum(f["juntos%d_rc" % k] for f in todos) / r if r > 0 else 0.0))
    print("  minutes of play a match: %.2f" % (minutos / n))
    if marcadores:
        informe_marcadores(todos)
    if causas and "esqsin" in todos[0]:
        informe_causas(todos)


SAQUES = ("kick-off", "throw-in", "corner", "free kick", "goal kick", "penalty kick")
TOQUES = ("keeper's dive pushed it", "keeper's body", "keeper's kick", "keeper's other touch", "off a body", "tackle",
          "kick from his feet", "first time", "aimed behind his line", "other")
PREVIOS = ("shot", "cross", "pass", "other")


def informe_causas(todos):
    """The corners by the defending side's last touch and the rival's touch before it (a minute of
    play), and open play's fouls and challenges by the quarter of the match clock."""
    minutos = sum(f["minutos"] for f in todos)
    print("  corners a minute by the defending side's last touch; the rival's touch before it: %s" % ", ".join(PREVIOS))
    for t, nombre in enumerate(TOQUES):
        celdas = [sum(f["esq%d_%d" % (t, p)] for f in todos) / minutos for p in range(len(PREVIOS))]
        print("    %-26s %s   all %.4f" % (nombre, " ".join("%.4f" % c for c in celdas), sum(celdas)))
    print("    %-26s %.4f" % ("without a defending touch", sum(f["esqsin"] for f in todos) / minutos))
    if "esquinasl" in todos[0]:
        # Which side gave them away: each side's corners won, and the defending side's touches.
        print("  corners won a minute: home side %.4f, away side %.4f" % tuple(
            sum(f["esquinas" + c] for f in todos) / minutos for c in ("l", "v")))
        for c, lado in (("l", "home"), ("v", "away")):
            print("  corners a minute given away by the %s side, by its last touch; the rival's touch before it" % lado)
            for t, nombre in enumerate(TOQUES):
                celdas = [sum(f["esq%s%d_%d" % (c, t, p)] for f in todos) / minutos for p in range(len(PREVIOS))]
                if sum(celdas) > 0:
                    print("    %-26s %s   all %.4f" % (nombre, " ".join("%.4f" % v for v in celdas), sum(celdas)))
    print("  open play by the quarter of the match clock, a minute of it: corners, fouls, standing tackles, slides, "
          "slides meeting the man; share in a keeper's hands; outfield energy")
    for q in range(4):
        m = sum(f["qmin%d" % q] for f in todos)
        if m <= 0:
            continue
        tasas = [sum(f[k % q] for f in todos) / m for k in ("esqc%d", "qfaltas%d", "qpie%d", "qsuelo%d", "qcontacto%d")]
        print("    %d: %.1f min a match, %s, %.1f %%, %.3f" % (
            q + 1, m / len(todos), " ".join("%.3f" % v for v in tasas), 100.0 * sum(f["qmanos%d" % q] for f in todos) / m,
            sum(f["qenergia%d" % q] * f["qmin%d" % q] for f in todos) / m))


# The figures a team setting is about: (name, per-match value from a row, or None when the row
# lacks its keys). Rates are a minute of play.
def _rate(clave):
    return lambda f: f[clave] / f["minutos"] if f["minutos"] > 0 else 0.0


def _tasa_pases(c):
    return lambda f: 100.0 * f["pasesok" + c] / f["pases" + c] if f["pases" + c] > 0 else None


CIFRAS_AJUSTE = [
    ("goals a match", lambda f: f["gl"] + f["gv"]),
    ("home goals", lambda f: f["gl"]),
    ("away goals", lambda f: f["gv"]),
    ("home wins %", lambda f: 100.0 if f["gl"] > f["gv"] else 0.0),
    ("penalties a match", lambda f: f["penaltis"]),
    ("yellow cards a minute", _rate("amarillas")),
    ("fouls a minute", _rate("faltas")),
    ("home possession %", lambda f: 100.0 * f["posl"] / (f["posl"] + f["posv"]) if f["posl"] + f["posv"] else None),
]
for _c, _lado in (("l", "home"), ("v", "away")):
    CIFRAS_AJUSTE += [
        ("%s shots a match" % _lado, lambda f, c=_c: f["tiros" + c]),
        ("%s fouls a minute" % _lado, lambda f, c=_c: f["faltas" + c] / f["minutos"] if f["minutos"] > 0 else 0.0),
        ("%s yellow cards a minute" % _lado,
         lambda f, c=_c: f["amarillas" + c] / f["minutos"] if f["minutos"] > 0 else 0.0),
        ("%s offsides against it a minute" % _lado, lambda f, c=_c: f["fj" + c] / f["minutos"] if f["minutos"] > 0 else 0.0),
        ("%s offside traps a match" % _lado, lambda f, c=_c: f["trampas" + c]),
        ("%s mean depth (m)" % _lado, lambda f, c=_c: f["prof" + c]),
        ("%s pass completion %%" % _lado, _tasa_pases(_c)),
        # Over the matches in which its club's in-match rule sent it forward for a minute or more.
        ("%s sent forward: shots a minute" % _lado,
         lambda f, c=_c: f["tirosadel" + c] / f["minadel" + c] if f["minadel" + c] >= 1.0 else None),
        ("%s sent forward: mean depth (m)" % _lado,
         lambda f, c=_c: f["profadel" + c] if f["minadel" + c] >= 1.0 else None),
    ]
CIFRAS_AJUSTE += [
    ("home pairing's men: shots a match", lambda f: f["tirosmarc"]),
    ("home pairing's men: balls lost a match", lambda f: f["perdidosmarc"]),
    ("home pairing's men: passes received a match", lambda f: f["recibidosmarc"]),
    ("home pairing's men: balls taken a match", lambda f: f["toquesmarc"]),
    ("home pairing's men: nearest opponent at a pass (m)",
     lambda f: f["sepmarc"] / f["recibidosmarc"] if f["recibidosmarc"] > 0 else None),
    ("home pairing: marker to man, away ball (m)",
     lambda f: f["metrospar"] / f["muestraspar"] if f["muestraspar"] > 0 else None),
    ("home pairing: within 5 m, away ball %",
     lambda f: 100.0 * f["cercapar"] / f["muestraspar"] if f["muestraspar"] > 0 else None),
    ("home pairing: marker to man, man on ball (m)",
     lambda f: f["metrosparbalon"] / f["muestrasparbalon"] if f["muestrasparbalon"] > 0 else None),
    ("home pairing: marker pressing, man in range %",
     lambda f: 100.0 * f["presionpar"] / f["muestrasparpresion"] if f["muestrasparpresion"] > 0 else None),
]


def valores_cifra(filas, fn):
    out = []
    for f in filas:
        try:
            v = fn(f)
        except KeyError:
            return None
        if v is not None:
            out.append(v)
    return out


def mismo_partido(a, b):
    return a.keys() == b.keys() and all(a[k] == b[k] for k in a)


def informe_ajuste(nombre, ajuste, valores, por_valor):
    """Each value's figures beside the first value's: mean ± error, then the difference ± its error."""
    valores = [v if v else "(none)" for v in valores]
    print("%s, %s over %s:" % (nombre, ajuste, ", ".join(valores)))
    base = por_valor[0]
    por_semilla = {f["semilla"]: f for f in base}
    cabecera = "  %-52s" % "figure" + "".join("%-36s" % ("%s" % v) for v in valores)
    print(cabecera)
    for texto, fn in CIFRAS_AJUSTE:
        series = [valores_cifra(filas, fn) for filas in por_valor]
        if any(s is None for s in series):
            continue
        m0, e0 = media(series[0])
        celdas = ["%.3f ± %.3f" % (m0, e0)]
        for s in series[1:]:
            m, e = media(s)
            d = m - m0
            ed = math.sqrt(e * e + e0 * e0)
            marca = "*" if abs(d) > 2 * ed else " "
            celdas.append("%.3f ± %.3f (%+.3f ± %.3f)%s" % (m, e, d, ed, marca))
        print("  %-52s" % texto + "".join("%-36s" % c for c in celdas))
    iguales = []
    for v, filas in zip(valores[1:], por_valor[1:]):
        n = sum(1 for f in filas if f["semilla"] in por_semilla and mismo_partido(f, por_semilla[f["semilla"]]))
        iguales.append("%s %d of %d" % (v, n, len(filas)))
    print("  the same match as with %s, seed for seed: %s" % (valores[0], ", ".join(iguales)))
    print("  matches: %s" % ", ".join("%s %d" % (v, len(f)) for v, f in zip(valores, por_valor)))


def main():
    args = sys.argv[1:]
    extra = []
    if "--" in args:
        extra = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    binario = "build/tests/tools/simpartidos/simpartidos"
    semillas, primera, trabajos, largos, tandas = 200, 1, 5, [1], 1
    ajuste, valores = None, None
    causas = False
    marcadores = False
    nombres = []
    i = 0
    while i < len(args):
        a = args[i]
        if a == "--causes":
            causas = True
            i += 1
            continue
        if a == "--scores":
            marcadores = True
            i += 1
            continue
        if a in ("--bin", "--seeds", "--first", "--jobs", "--length", "--lengths", "--sets", "--setting",
                 "--values") and i + 1 < len(args):
            v = args[i + 1]
            i += 2
            if a == "--bin":
                binario = v
            elif a == "--setting":
                ajuste = v
            elif a == "--values":
                valores = v.split(",")
            elif a == "--seeds":
                semillas = int(v)
            elif a == "--first":
                primera = int(v)
            elif a == "--jobs":
                trabajos = int(v)
            elif a == "--sets":
                tandas = int(v)
            elif a == "--lengths":
                largos = [int(x) for x in v.split(",")]
            else:
                largos = [int(v)]
            continue
        nombres.append(a)
        i += 1
    if (ajuste is None) != (valores is None) or (ajuste is not None and ("{}" not in ajuste or len(valores) < 2)):
        sys.exit("tabla.py: --setting needs \"{}\" in its options and --values at least two values")
    if any(l not in (0, 1, 2, 3) for l in largos) or tandas < 1:
        sys.exit("tabla.py: the lengths are 0 to 3, and --sets at least 1")
    if ajuste is not None and (len(largos) > 1 or tandas > 1):
        sys.exit("tabla.py: --setting plays one length over one set of seeds")
    binario = os.path.abspath(binario)
    if not nombres:
        nombres = ["iguales", "primera", "fuerte", "extremos"]
    for largo in largos:
        for tanda in range(tandas):
            tablas(binario, nombres, largo, semillas, primera + tanda * semillas, trabajos, extra, ajuste, valores,
                   causas, marcadores)
    if ajuste is None:
        informe_fuera()


def tablas(binario, nombres, largo, semillas, primera, trabajos, extra, ajuste, valores, causas, marcadores):
    """Every fixture's table at one length over one set of seeds."""
    minutos = ("4", "8", "12", "20")[largo]
    print("length %d (%s minutes), %d seeds from %d%s" % (largo, minutos, semillas, primera,
                                                          (", with " + " ".join(extra)) if extra else ""))
    for nombre in nombres:
        DONDE[0] = "%s minutes, seeds %d-%d, %s" % (minutos, primera, primera + semillas - 1, nombre.split("=")[0])
        DONDE[1] = largo
        POR_PARTIDO[0] = largo == 1
        if "=" in nombre:
            nombre, resto = nombre.split("=", 1)
            variantes = [resto.split()]
        elif nombre in FIJOS:
            variantes = FIJOS[nombre]
        else:
            sys.exit("tabla.py: unknown fixture %s" % nombre)
        variantes = [v + ["-d", str(largo)] + extra for v in variantes]
        if ajuste is None:
            informe(nombre, partidos(binario, variantes, semillas, primera, trabajos), causas, marcadores)
        else:
            # Every value over the same seeds and grounds; a ground's rows follow the other's.
            por_valor = []
            for valor in valores:
                otras = [v + ajuste.replace("{}", valor).split() for v in variantes]
                por_valor.append([f for lado in partidos(binario, otras, semillas, primera, trabajos) for f in lado])
            informe_ajuste(nombre, ajuste, valores, por_valor)
        sys.stdout.flush()


if __name__ == "__main__":
    main()
