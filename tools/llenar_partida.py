#!/usr/bin/env python3
"""Fills every player's place of a running game server, as that many users on hosts of their own
would, and holds the places until it is stopped.

    llenar_partida.py <server port> <directory port> [places] [--hasta=SECONDS]

Ports are the programs' own numbers, as the settings files give them (tools/servidor_local.sh:
7777 and 3600). Each place is an account, new at every run, registered and logged in at the
directory and admitted by the game server on the directory's ticket, every one from an address of
its own (127.0.1.1, 127.0.1.2 ...; the loopback network answers them all): a full game takes the
place of the address that holds the most, so a newcomer from one more address (the game's window on
127.0.0.1) is refused only when each address holds one. The script prints "full: N places" once all
are admitted, answers the server's keep-alives and reads what it sends, and ends on SIGTERM or
SIGINT (or after --hasta's seconds), status 0; 1 when a place could not be taken or a link was
dropped meanwhile, said on standard error with the account.
"""
import os
import select
import signal
import socket
import ssl
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ataque_servidor as A  # noqa: E402

PLAZAS = 64


def direccion(i):
    return "127.0.1.%d" % (i + 1)


def enlace_desde(origen, puerto, espera=10.0):
    crudo = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    crudo.settimeout(espera)
    try:
        crudo.bind((origen, 0))
        crudo.connect(("127.0.0.1", puerto))
        return A.TLS.wrap_socket(crudo)
    except (OSError, ssl.SSLError):
        crudo.close()
        raise


class Plaza(A.Enlace):
    """A user admitted from an address of its own: the login at the directory (held until the server
    has answered, as the game does), then the join on its ticket."""

    def __init__(self, puerto, puerto_directorio, cuenta, origen):
        original = A.enlace_tls
        A.enlace_tls = lambda p, espera=10.0: enlace_desde(origen, p, espera)
        try:
            billete = A.billete(puerto_directorio, cuenta)
            A.Enlace.__init__(self, puerto, "plaza", cuenta, billete)
        finally:
            A.enlace_tls = original
            while A._sesiones_directorio:
                A._sesiones_directorio.pop().close()
        self.cuenta = cuenta


def leer(enlaces, espera):
    """What the links have for reading within `espera` seconds read, keep-alives answered; a link
    the server dropped raises RuntimeError naming its account."""
    try:
        listos, _, _ = select.select([e.s for e in enlaces], [], [], espera)
    except InterruptedError:
        return
    for e in enlaces:
        if e.s in listos or e.s.pending():
            try:
                e.tramas(0.01)
            except (RuntimeError, OSError, ssl.SSLError) as error:
                raise RuntimeError("%s's link: %s" % (e.cuenta, error))


def main():
    argumentos = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(argumentos) < 2:
        print(__doc__)
        return 2
    puerto = A.puerto_tcp(int(argumentos[0]))
    puerto_directorio = A.puerto_tcp(int(argumentos[1]))
    plazas = int(argumentos[2]) if len(argumentos) > 2 else PLAZAS
    hasta = None
    for a in sys.argv[1:]:
        if a.startswith("--hasta="):
            hasta = time.monotonic() + float(a[len("--hasta="):])
    parar = []
    signal.signal(signal.SIGTERM, lambda *_: parar.append(1))
    signal.signal(signal.SIGINT, lambda *_: parar.append(1))

    enlaces = []
    for i in range(plazas):
        cuenta = "plaza-%d-%s" % (i + 1, A.SUFIJO_RUN)
        try:
            enlaces.append(Plaza(puerto, puerto_directorio, cuenta, direccion(i)))
            leer(enlaces, 0.0)
        except (RuntimeError, OSError, ssl.SSLError) as error:
            print("FAILED: place %d (%s from %s): %s" % (i + 1, cuenta, direccion(i), error), file=sys.stderr)
            return 1
        # What the server sent meanwhile is read, its keep-alives answered.
        leer(enlaces, 0.0)
    print("full: %d places" % len(enlaces), flush=True)

    while not parar and (hasta is None or time.monotonic() < hasta):
        try:
            leer(enlaces, 1.0)
        except RuntimeError as error:
            print("FAILED: %s" % error, file=sys.stderr)
            return 1
    for e in enlaces:
        e.s.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
