#!/usr/bin/env python3
"""Writes the linker's order of the hot functions (cmake/orden_codigo.txt) from callgrind profiles.

    orden_codigo.py [--programa NAME] [--minimo SHARE] PROFILE... > cmake/orden_codigo.txt

Each PROFILE is a callgrind output file of a Release program built from the same sources, made with
mangled names (valgrind's --demangle=no: the list names the functions' sections, which carry the
mangled names), for example the quick match and the season of the benchmarks:

    valgrind --tool=callgrind --demangle=no --toggle-collect='*CPartido5Jugar*' \\
        --callgrind-out-file=partido.out build/release/bench/bench_competitions \\
        --benchmark_filter=BM_PartidoRapido
    valgrind --tool=callgrind --demangle=no --collect-atstart=no \\
        --toggle-collect='*BM_TemporadaDiezPaises*' --toggle-collect='*BenchTemporada6CMundoC*' \\
        --callgrind-out-file=temporada.out build/release/bench/bench_competitions \\
        --benchmark_filter=BM_TemporadaDiezPaises

The functions of a profile are laid out along their calls: taking the functions from the one with
the most instructions of its own down, each one's chain goes right after the chain of the caller
that calls it most, so that code that runs in turn lies together and a step of the match does not
evict its own lines. The chains follow one another from the one with the most instructions down.
The first profile's functions come first, then those of the next profile not yet listed, and so
on. A function whose own instructions are below SHARE of its profile's (default 1e-5) is left out:
it runs too little for its place to matter. The cold blocks GCC moves out of line
(.text.unlikely.*), the start-up and the exit code come last, away from the code that runs. Only
the program's own code is listed (--programa, default bench_competitions): the shared libraries are
laid out by their makers.
"""
import argparse
import collections
import re
import sys

CLAVES = {'ob': 'ob', 'cob': 'ob', 'fl': 'fl', 'fi': 'fl', 'fe': 'fl', 'cfi': 'fl', 'cfl': 'fl',
          'fn': 'fn', 'cfn': 'fn'}
LINEA_NOMBRE = re.compile(r'(ob|fl|fi|fe|fn|cob|cfi|cfl|cfn)=(.*)')
COMPRIMIDO = re.compile(r'\((\d+)\)\s*(.*)')


class Perfil:
    """A profile's functions of one program: their own instructions (Ir) and their calls."""

    def __init__(self, ruta, programa):
        self.propias = collections.Counter()
        self.llamadas = collections.defaultdict(collections.Counter)  # callee -> caller -> calls
        self.total = 0
        nombres = {'ob': {}, 'fl': {}, 'fn': {}}
        posiciones = 1
        columna = None
        objeto = funcion = None
        objeto_llamado = funcion_llamada = None
        llamadas = None  # calls of the call whose cost line comes next
        es_programa = lambda o: o is not None and o.rsplit('/', 1)[-1] == programa
        with open(ruta, encoding='utf-8', errors='replace') as f:
            for linea in f:
                linea = linea.rstrip('\n')
                if not linea:
                    continue
                c = linea[0]
                if c.isdigit() or c in '+-*':
                    if llamadas is not None:
                        # The call's cost line: the callee's whole cost, not the caller's own.
                        llamado = objeto_llamado if objeto_llamado is not None else objeto
                        if es_programa(objeto) and es_programa(llamado) and funcion_llamada != funcion:
                            self.llamadas[funcion_llamada][funcion] += llamadas
                        llamadas = None
                        objeto_llamado = None
                        continue
                    if columna is None:
                        sys.exit('%s: no "events:" line before the costs' % ruta)
                    campos = linea.split()
                    ir = int(campos[columna]) if len(campos) > columna else 0
                    self.total += ir
                    if es_programa(objeto):
                        self.propias[funcion] += ir
                    continue
                if linea.startswith('positions:'):
                    posiciones = len(linea.split()) - 1
                    continue
                if linea.startswith('events:'):
                    eventos = linea.split()[1:]
                    if 'Ir' not in eventos:
                        sys.exit('%s: the profile has no Ir counts' % ruta)
                    columna = posiciones + eventos.index('Ir')
                    continue
                if linea.startswith('calls='):
                    llamadas = int(linea[len('calls='):].split()[0])
                    continue
                m = LINEA_NOMBRE.match(linea)
                if not m:
                    continue
                clave, valor = m.group(1), m.group(2)
                tabla = nombres[CLAVES[clave]]
                mc = COMPRIMIDO.match(valor)
                if mc:
                    if mc.group(2):
                        tabla[mc.group(1)] = mc.group(2)
                    valor = tabla.get(mc.group(1), valor)
                if clave == 'ob':
                    objeto = valor
                elif clave == 'fn':
                    funcion = valor
                elif clave == 'cob':
                    objeto_llamado = valor
                elif clave == 'cfn':
                    funcion_llamada = valor

    def orden(self, minimo):
        """The functions along their calls, the chains from the one with the most instructions."""
        funciones = [f for f, ir in self.propias.items()
                     if ir > 0 and ir >= minimo * self.total and not f.startswith('0x')]
        funciones.sort(key=lambda f: (-self.propias[f], f))
        cadena = {f: [f] for f in funciones}  # a chain, under its first function
        cabeza = {f: f for f in funciones}
        for f in funciones:
            llamantes = [(n, g) for g, n in self.llamadas[f].items() if g in cabeza]
            if not llamantes:
                continue
            _, g = max(llamantes, key=lambda ng: (ng[0], self.propias[ng[1]], ng[1]))
            a, b = cabeza[g], cabeza[f]
            if a == b:
                continue
            for h in cadena[b]:
                cabeza[h] = a
            cadena[a] += cadena.pop(b)
        peso = {a: sum(self.propias[h] for h in c) for a, c in cadena.items()}
        orden = []
        for a in sorted(cadena, key=lambda a: (-peso[a], a)):
            orden += cadena[a]
        return orden


def seccion(funcion):
    """The section GCC's -ffunction-sections gives the function's code."""
    if funcion.endswith('.cold'):
        return '.text.unlikely.' + funcion[:-len('.cold')]
    return '.text.' + funcion


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    p.add_argument('--programa', default='bench_competitions')
    p.add_argument('--minimo', type=float, default=1e-5)
    p.add_argument('perfiles', nargs='+')
    args = p.parse_args()
    salida = ['# The hot functions\' sections in the order the linker lays them out (see',
              '# cmake/ordencodigo.cmake). Made by tools/orden_codigo.py from callgrind profiles of',
              '# ' + args.programa + ': ' + ', '.join(r.rsplit('/', 1)[-1] for r in args.perfiles) + '.',
              '# A function missing from a program (renamed, removed) is passed over.']
    listadas = set()
    for ruta in args.perfiles:
        perfil = Perfil(ruta, args.programa)
        if not perfil.propias:
            sys.exit('%s: no function of %s in the profile' % (ruta, args.programa))
        if not any(f.startswith('_Z') for f in perfil.propias):
            sys.exit('%s: the names are not mangled (profile with valgrind --demangle=no)' % ruta)
        for funcion in perfil.orden(args.minimo):
            s = seccion(funcion)
            if s not in listadas:
                listadas.add(s)
                salida.append(s)
    salida += ['.text.unlikely.*', '.text.startup.*', '.text.exit.*']
    print('\n'.join(salida))


if __name__ == '__main__':
    main()
