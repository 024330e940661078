#!/usr/bin/env python3
"""Sends a running game server and directory malformed input, one peer at a time, and checks that
each says it on its output in a line naming that peer (its address and port) and still serves.

    sondas_online.py <server port> <directory port> <server output> <directory output>

Ports are the programs' own numbers, as the settings files give them (tools/servidor_local.sh:
7777 and 3600); the outputs are the files the two programs' standard error goes to. Each probe opens
a link of its own over TLS (plain text for the probes of a peer that speaks no TLS, TLS 1.2 alone for
those of a peer downgrading the link), sends its bytes
and closes, or waits for the program to close it (a request left short past the 10 s a new link
has). Last, a flood of links from 127.0.0.2, each making the program write a line, and one link from
127.0.0.3 meanwhile: that peer's line must be written, and the flood's lines held back counted once
the second is over; then one link from 127.0.0.1 asking the directory for ticket after ticket before
its login, and another link from 127.0.0.1: that link's line must be written too. The script prints one line a probe and fails when a probe's peer was not named,
or when either program no longer completes a handshake afterwards. It uses tools/ataque_servidor.py's helpers.
"""
import os
import socket
import ssl
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ataque_servidor as A  # noqa: E402


def lineas(fichero):
    try:
        with open(fichero, errors="replace") as f:
            return f.read().splitlines()
    except OSError:
        return []


def contexto_tls_viejo():
    """A client's TLS offering only version 1.2, as a peer downgrading the link would."""
    c = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    c.minimum_version = ssl.TLSVersion.TLSv1_2
    c.maximum_version = ssl.TLSVersion.TLSv1_2
    c.check_hostname = False
    c.verify_mode = ssl.CERT_NONE
    return c


def probar(nombre, puerto, salida, envios, tls=True, espera=1.5):
    """One probe; True when a new line of `salida` names the probe's address and port. `tls` is
    True for the links' own TLS, False for plain text, or the client context to speak."""
    antes = len(lineas(salida))
    s = socket.create_connection(("127.0.0.1", puerto), timeout=5)
    local = s.getsockname()[1]
    cerrado = False
    try:
        if tls:
            s = (A.TLS if tls is True else tls).wrap_socket(s)
        for parte in envios:
            if parte is None:  # a pause between two sends
                time.sleep(0.3)
                continue
            s.sendall(parte)
        s.settimeout(espera)
        limite = time.monotonic() + espera
        while time.monotonic() < limite:
            if not s.recv(65536):
                cerrado = True
                break
    except socket.timeout:
        pass
    except (OSError, ssl.SSLError):
        cerrado = True
    try:
        s.close()
    except OSError:
        pass
    par = "127.0.0.1:%d" % local
    for _ in range(20):
        mias = [l for l in lineas(salida)[antes:] if par in l]
        if mias:
            break
        time.sleep(0.1)
    print("%-50s %-7s %s" % (nombre, "closed" if cerrado else "open", mias[0][:150] if mias else "NOT NAMED (%s)" % par))
    return bool(mias)


def enlace_desde(origen, puerto, envio):
    """A link over TLS from the loopback address `origen` that sends `envio`; its local port, and
    the socket (None when the program closed it before the send)."""
    s = socket.create_connection(("127.0.0.1", puerto), timeout=5, source_address=(origen, 0))
    local = s.getsockname()[1]
    try:
        s = A.TLS.wrap_socket(s)
        s.sendall(envio)
        return local, s
    except (OSError, ssl.SSLError):
        s.close()
        return local, None


def rafaga(nombre, puerto, salida, envio, n=80):
    """A flood of `n` links from 127.0.0.2, each sending `envio`, then one link from 127.0.0.3: True
    when the other peer's line is written, and once the second is over, a line counts what was held
    back of the flooding peer's."""
    antes = len(lineas(salida))
    enlaces = []
    for _ in range(n):
        try:
            enlaces.append(enlace_desde("127.0.0.2", puerto, envio)[1])
        except OSError:
            pass
    local, otro = enlace_desde("127.0.0.3", puerto, envio)
    time.sleep(1.5)
    # A line after the second is over: the held-back lines are counted before it.
    _, tras = enlace_desde("127.0.0.3", puerto, envio)
    time.sleep(1.0)
    for e in enlaces + [otro, tras]:
        if e is not None:
            try:
                e.close()
            except OSError:
                pass
    nuevas = lineas(salida)[antes:]
    par = "127.0.0.3:%d" % local
    nombrado = [l for l in nuevas if par in l]
    contadas = [l for l in nuevas if "lineas mas de 127.0.0.2 " in l]
    print("%-50s %-7s %s" % (nombre, "", (nombrado[0][:80] if nombrado else "NOT NAMED (%s)" % par) + " / " +
                             (contadas[0][:70] if contadas else "NO COUNT OF THE FLOOD'S LINES")))
    return bool(nombrado) and bool(contadas)


def rafaga_enlace(nombre, puerto, salida, envio, n=40):
    """One link from 127.0.0.1 sending `envio` `n` times, then another link from 127.0.0.1 sending it
    once: True when that link's line is written (on loopback every peer is 127.0.0.1, so the log tells
    them apart by their ports)."""
    antes = len(lineas(salida))
    _, inundador = enlace_desde("127.0.0.1", puerto, envio)
    if inundador is not None:
        try:
            for _ in range(n - 1):
                inundador.sendall(envio)
        except (OSError, ssl.SSLError):
            pass
    time.sleep(0.3)
    local, otro = enlace_desde("127.0.0.1", puerto, envio)
    time.sleep(1.0)
    for e in (inundador, otro):
        if e is not None:
            try:
                e.close()
            except OSError:
                pass
    par = "127.0.0.1:%d" % local
    nombrado = [l for l in lineas(salida)[antes:] if par in l]
    print("%-50s %-7s %s" % (nombre, "", nombrado[0][:150] if nombrado else "NOT NAMED (%s)" % par))
    return bool(nombrado)


def responde(puerto):
    try:
        s = A.enlace_tls(puerto)
        s.close()
        return True
    except (OSError, ssl.SSLError):
        return False


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    servidor, directorio = A.puerto_tcp(int(sys.argv[1])), A.puerto_tcp(int(sys.argv[2]))
    salida_servidor, salida_directorio = sys.argv[3], sys.argv[4]
    union = A.peticion(0, "sonda")
    otra_version = (bytes([0, 0]) + b"KLB-ONLINE-TCP-PROVIDER-1.00-LINUX-0001"[:32].ljust(32, b"\0") +
                    b"sonda".ljust(256, b"\0"))
    sin_fin = bytes([4]) + struct.pack("<II", 0xFFFFFFFF, A.ID_SERVIDOR)
    grande = bytes([4]) + struct.pack("<II", 5 << 20, A.ID_SERVIDOR) + b"x" * 70000
    nombre_largo = A.trama_datos(A.ID_SERVIDOR, bytes([1]) + struct.pack("<H", 0xFFFF) + b"CVTDA")
    clase_rara = A.trama_datos(A.ID_SERVIDOR, A.mensaje(b"CNoExisteEstaClase"))
    texto = b"GET / HTTP/1.0\r\n\r\n"

    def peticion(tipo, n):
        return bytes([tipo]) + bytes(n - 1)

    registro_malo = bytes([A.DIR_REGISTRO]) + b"\xff" * 600
    viejo = contexto_tls_viejo()
    # The local game's own announcement (tools/partida_local.sh's GUID) from its server's address, by a
    # link that has not its server's key, then what only that server may ask.
    anuncio = bytes([25]) + b"00112233445566778899AABBCCDDEEFF".ljust(40, b"\0")
    cuenta = bytes([17]) + b"sonda".ljust(129, b"\0")
    sondas = [
        ("server: a join request cut short", servidor, salida_servidor, [union[:100]], True, 1.5),
        ("server: a data length past any frame", servidor, salida_servidor, [sin_fin], True, 1.5),
        ("server: another program's version", servidor, salida_servidor, [otra_version], True, 1.5),
        ("server: a message before the join", servidor, salida_servidor, [A.pedir_opciones()], True, 1.5),
        ("server: a frame of no type", servidor, salida_servidor, [bytes([9, 9, 9])], True, 1.5),
        ("server: joined, 5 MiB before admission", servidor, salida_servidor, [union, None, grande], True, 1.5),
        ("server: joined, a class name past its frame", servidor, salida_servidor, [union, None, nombre_largo], True, 1.5),
        ("server: joined, a class nobody has", servidor, salida_servidor, [union, None, clase_rara], True, 1.5),
        ("server: joined, the clubs before admission", servidor, salida_servidor, [union, None, A.pedir_clubes()], True, 1.5),
        ("server: joined, a made-up ticket", servidor, salida_servidor,
         [union, None, A.conexion_usuario("sonda", "00" * 16)], True, 3.0),
        ("server: plain text, no TLS", servidor, salida_servidor, [texto], False, 1.5),
        ("server: TLS 1.2 alone (a downgrade)", servidor, salida_servidor, [union], viejo, 1.5),
        ("server: a join request left short 12 s", servidor, salida_servidor, [union[:100]], True, 12.0),
        ("directory: a request of no type", directorio, salida_directorio, [bytes([200, 1, 2])], True, 1.5),
        ("directory: a login cut short", directorio, salida_directorio, [peticion(A.DIR_LOGIN, 50)], True, 1.5),
        ("directory: a ticket before login", directorio, salida_directorio, [peticion(22, 2)], True, 1.5),
        ("directory: a password change before login", directorio, salida_directorio, [peticion(26, 259)], True, 1.5),
        ("directory: a ticket check from a user's link", directorio, salida_directorio, [peticion(23, 57)], True, 1.5),
        ("directory: a presence echo with no check sent", directorio, salida_directorio,
         [bytes([10]) + bytes(132)], True, 1.5),
        ("directory: the listed game announced with no key", directorio, salida_directorio,
         [anuncio, cuenta, peticion(23, 57), peticion(2, 2)], True, 1.5),
        ("directory: a registration of fields too long", directorio, salida_directorio, [registro_malo], True, 1.5),
        ("directory: plain text, no TLS", directorio, salida_directorio, [texto], False, 1.5),
        ("directory: TLS 1.2 alone (a downgrade)", directorio, salida_directorio, [peticion(7, 7)], viejo, 1.5),
        ("directory: a login left short 12 s", directorio, salida_directorio, [peticion(A.DIR_LOGIN, 50)], True, 12.0),
    ]
    fallos = [nombre for nombre, puerto, salida, envios, tls, espera in sondas
              if not probar(nombre, puerto, salida, envios, tls, espera)]
    # One peer's flood of lines does not hold back a line about another (the log's cap is a peer's).
    for nombre, puerto, salida, envio in (
            ("server: another peer's line in a flood", servidor, salida_servidor, bytes([9, 9, 9])),
            ("directory: another peer's line in a flood", directorio, salida_directorio, bytes([200, 1, 2]))):
        if not rafaga(nombre, puerto, salida, envio):
            fallos.append(nombre)
    # Nor one link's flood a line about another link of the same address.
    if not rafaga_enlace("directory: another link's line in one link's flood", directorio, salida_directorio,
                         peticion(22, 2)):
        fallos.append("directory: another link's line in one link's flood")
    for nombre, puerto in (("the game server", servidor), ("the directory", directorio)):
        if not responde(puerto):
            fallos.append(nombre + " no longer answers")
    for f in fallos:
        print("FAILED: " + f, file=sys.stderr)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
