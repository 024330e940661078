#!/usr/bin/env python3
# Writes calendariosing_tablas.cpp: the fixed fixture lists of the four English divisions. Each
# list is a double round robin (the circle method; the second half replays the first with the
# venues swapped, starting from its second round) whose clubs are placed so that the named
# opening and closing fixtures come out; the tests check every rule of the lists on the written
# tables. Run once; the output is committed.
import sys

def circulo(n):
    """Rounds of a single round robin of n teams (0..n-1), each a list of (home, away)."""
    rondas = []
    m = n - 1
    for r in range(m):
        ronda = []
        # The fixed team alternates its venue round by round.
        ronda.append((r, m) if r % 2 == 0 else (m, r))
        for k in range(1, n // 2):
            a, b = (r + k) % m, (r - k) % m
            ronda.append((a, b) if k % 2 == 1 else (b, a))
        rondas.append(ronda)
    return rondas

def doble(n):
    ida = circulo(n)
    # The return rounds start from the second round of the first half, so that no club plays
    # three times running at home or away where the halves meet.
    m = n - 1
    vuelta = [[(b, a) for (a, b) in ida[(r + 1) % m]] for r in range(m)]
    return ida + vuelta

def racha_maxima(rondas, n):
    peor = 0
    for t in range(n):
        seq = []
        for ronda in rondas:
            for (a, b) in ronda:
                if a == t: seq.append('H')
                if b == t: seq.append('A')
        cur = 1
        for i in range(1, len(seq)):
            cur = cur + 1 if seq[i] == seq[i - 1] else 1
            peor = max(peor, cur)
    return peor

def etiquetar(ids, rondas, abre, cierra):
    """Places the clubs: `abre` are (home, away) pairs of the first round, `cierra` the (home,
    away) pair of the last round. Answers the rounds with club ids, the named fixtures first
    in the first round and last in the last."""
    n = len(ids)
    primera, ultima = rondas[0], rondas[-1]
    nombre = {}
    usados = set()
    for i, (h, a) in enumerate(abre):
        ah, aa = primera[i]
        nombre[ah], nombre[aa] = h, a
    for (ah, aa) in ultima:
        if ah not in nombre and aa not in nombre:
            nombre[ah], nombre[aa] = cierra
            break
    libres = [t for t in ids if t not in nombre.values()]
    for t in range(n):
        if t not in nombre:
            nombre[t] = libres.pop(0)
    salida = []
    for j, ronda in enumerate(rondas):
        pares = [(nombre[a], nombre[b]) for (a, b) in ronda]
        if j == 0:
            pares = [p for p in pares if p in abre] + [p for p in pares if p not in abre]
            pares = sorted(pares[:len(abre)], key=lambda p: abre.index(p)) + pares[len(abre):]
        if j == len(rondas) - 1:
            pares = [p for p in pares if p != cierra] + [cierra]
        salida.append(pares)
    return salida

MESES = {'Aug': 8, 'Sep': 9, 'Oct': 10, 'Nov': 11, 'Dec': 12, 'Jan': 1, 'Feb': 2, 'Mar': 3, 'Apr': 4, 'May': 5}

def fechas(texto):
    salida = []
    for f in texto.split(','):
        d, m = f.split()
        mes = MESES[m]
        salida.append((int(d), mes, 2000 if mes >= 8 else 2001))
    return salida

PREMIER = fechas("19 Aug, 22 Aug, 26 Aug, 5 Sep, 9 Sep, 16 Sep, 23 Sep, 30 Sep, 14 Oct, 21 Oct, 28 Oct, 4 Nov, 11 Nov, 18 Nov, 25 Nov, 2 Dec, 9 Dec, 16 Dec, 23 Dec, 26 Dec, 30 Dec, 1 Jan, 13 Jan, 20 Jan, 30 Jan, 3 Feb, 10 Feb, 24 Feb, 3 Mar, 17 Mar, 31 Mar, 7 Apr, 14 Apr, 16 Apr, 21 Apr, 28 Apr, 5 May, 19 May")
FIRST = fechas("12 Aug, 19 Aug, 26 Aug, 28 Aug, 2 Sep, 9 Sep, 12 Sep, 16 Sep, 23 Sep, 30 Sep, 7 Oct, 14 Oct, 17 Oct, 21 Oct, 24 Oct, 28 Oct, 4 Nov, 11 Nov, 18 Nov, 25 Nov, 2 Dec, 9 Dec, 16 Dec, 23 Dec, 26 Dec, 30 Dec, 1 Jan, 13 Jan, 20 Jan, 3 Feb, 10 Feb, 17 Feb, 20 Feb, 24 Feb, 3 Mar, 6 Mar, 10 Mar, 17 Mar, 24 Mar, 31 Mar, 7 Apr, 14 Apr, 16 Apr, 21 Apr, 28 Apr, 6 May")
LOWER = fechas("12 Aug, 19 Aug, 26 Aug, 28 Aug, 2 Sep, 9 Sep, 12 Sep, 16 Sep, 23 Sep, 30 Sep, 7 Oct, 14 Oct, 17 Oct, 21 Oct, 24 Oct, 28 Oct, 4 Nov, 11 Nov, 25 Nov, 2 Dec, 16 Dec, 23 Dec, 26 Dec, 30 Dec, 1 Jan, 6 Jan, 13 Jan, 20 Jan, 27 Jan, 3 Feb, 10 Feb, 17 Feb, 20 Feb, 24 Feb, 3 Mar, 6 Mar, 10 Mar, 17 Mar, 24 Mar, 31 Mar, 7 Apr, 14 Apr, 16 Apr, 21 Apr, 28 Apr, 5 May")

DIVISIONES = [
    ('kTablaPremierLeague', [302, 303, 305, 306, 307, 308, 309, 310, 311, 312, 313, 316, 317, 318, 319, 320, 323, 329, 332, 333],
     PREMIER, [(333, 323), (312, 311)], (310, 303)),
    ('kTablaFirstDivision', [301, 304, 314, 315, 321, 322, 325, 326, 327, 328, 331, 334, 337, 340, 342, 343, 344, 350, 353, 354, 360, 363, 365, 379],
     FIRST, [(331, 334), (301, 326)], (344, 321)),
    ('kTablaSecondDivision', [330, 335, 336, 338, 339, 341, 346, 347, 348, 349, 351, 355, 356, 357, 358, 361, 364, 366, 367, 371, 375, 386, 390, 392],
     LOWER, [(349, 346)], (367, 375)),
    ('kTablaThirdDivision', [324, 345, 352, 359, 362, 368, 369, 370, 372, 373, 376, 378, 380, 382, 383, 384, 385, 387, 389, 391, 393, 3306, 3310, 3311],
     LOWER, [(369, 362)], (368, 3310)),
]

def main():
    out = []
    out.append('// The fixed fixture lists of the four English divisions, one entry per match in date order, one')
    out.append('// block of n/2 entries per matchday (written by calendarios.py in this folder).')
    out.append('#include "competitions/inglaterra/calendariosing.h"')
    out.append('')
    out.append('namespace {')
    out.append('using E = CEntradaCalendario;')
    out.append('}  // namespace')
    for nombre, ids, fs, abre, cierra in DIVISIONES:
        n = len(ids)
        rondas = doble(n)
        assert len(rondas) == len(fs), (nombre, len(rondas), len(fs))
        print(nombre, 'longest home or away run', racha_maxima(rondas, n), file=sys.stderr)
        tabla = etiquetar(ids, rondas, abre, cierra)
        out.append('')
        out.append('const CEntradaCalendario CalendariosIng::%s[%d] = {' % (nombre, n * (n - 1)))
        for j, pares in enumerate(tabla):
            d, m, a = fs[j]
            celdas = ['E(%d, %d, CNXDate(%d, %d, %d))' % (h, v, d, m, a) for (h, v) in pares]
            for k in range(0, len(celdas), 3):
                out.append('    ' + ', '.join(celdas[k:k + 3]) + ',')
        out.append('};')
    sys.stdout.write('\n'.join(out) + '\n')

main()
