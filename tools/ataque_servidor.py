#!/usr/bin/env python3
"""Loads a game server (klb --server) on 127.0.0.1 with hostile peers while an admitted client
measures how late the server's answers come.

    ataque_servidor.py <server port> <directory port> [seconds] [--sin-sordo] [--plazo=SECONDS]

Ports are the program's own numbers, as the settings files give them (tools/servidor_local.sh:
7777 and 3600); the script turns them into the TCP ports the programs listen on. Every link runs
over TLS 1.3, as the clients' do, so that what the hostile peers send reaches the server's parser.
The script accepts any certificate: it stands for an attacker, not for a user.

The measuring client and a peer that never reads log in at the directory first (accounts
"ataque-eco-N" and "ataque-sordo-N", new at every run, registered with a login key drawn for the run) and
join with the directory's ticket, as the game does. The hostile peers, all on 127.0.0.1 and bounded
in count and time: garbage senders, links that flood bytes before joining, links that join and say
nothing more, links that never finish their handshake, links that join and ask for the clubs' list
without being admitted (the server answers admitted users only), and the admitted peer that asks and
never reads. The measuring client asks for the game options every 100 ms (and answers keep-alives); the
script prints the slowest answer and fails when one took more than a second (--plazo's seconds
instead: a test on a loaded machine asks that the client be answered, not how soon) or never came.
"""
import base64
import os
import random
import secrets
import socket
import ssl
import struct
import sys
import threading
import time

CONTROL = b"KLB-ONLINE-TCP-PROVIDER-2.00-LINUX-0001"[:32]
LIMITE_ECO = 1.0
ID_SERVIDOR = 1  # the server's id among a session's players

# Directory messages (the first byte is the type) and the sizes of its answers.
DIR_LOGIN, DIR_LOGIN_RESPUESTA, DIR_REGISTRO, DIR_REGISTRO_RESPUESTA, DIR_BILLETE = 8, 9, 13, 14, 21
TAM_RESPUESTA_DIRECTORIO = {1: 2, 3: 2, 7: 7, 9: 2, 10: 133, 12: 641, 14: 2, 16: 2, 19: 131, 20: 2,
                            21: 17, 24: 42, 27: 2}


def puerto_tcp(puerto):
    """The TCP port of a program's port number (the programs keep it unconverted)."""
    return ((puerto & 0xFF) << 8) | (puerto >> 8)


def contexto_tls():
    c = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    c.minimum_version = ssl.TLSVersion.TLSv1_3
    c.check_hostname = False
    c.verify_mode = ssl.CERT_NONE
    return c


TLS = contexto_tls()


def enlace_tls(puerto, espera=5.0):
    s = socket.create_connection(("127.0.0.1", puerto), timeout=espera)
    try:
        return TLS.wrap_socket(s)
    except (OSError, ssl.SSLError):
        s.close()
        raise


def campo(texto, tam):
    b = texto.encode()
    if len(b) > tam:
        raise ValueError("field too long")
    return b.ljust(tam, b"\0")


# The run's login key, drawn anew each time (43 base64 characters, as the game's keys are): a key
# the script could make again would let anyone who read it into the accounts it registered.
CLAVE_RUN = base64.b64encode(secrets.token_bytes(32)).decode()[:43]
# The run's own accounts, new at every run (their key is the run's).
SUFIJO_RUN = "%d-%s" % (os.getpid(), secrets.token_hex(3))


def clave_login(cuenta):
    return CLAVE_RUN


# The login links of the run's accounts, kept open while it lasts: the directory voids a ticket once
# the link of the login it was handed under closes.
_sesiones_directorio = []


def billete(puerto_directorio, cuenta):
    """Registers the account when new, logs it in and answers the directory's one-time ticket; the
    login's link stays open (see _sesiones_directorio)."""
    d = enlace_tls(puerto_directorio)
    entrada = b""

    def respuestas(tipos, espera=10.0):
        nonlocal entrada
        hasta = time.monotonic() + espera
        vistos = {}
        while time.monotonic() < hasta and not all(t in vistos for t in tipos):
            while entrada:
                tam = TAM_RESPUESTA_DIRECTORIO.get(entrada[0])
                if tam is None:
                    raise RuntimeError("unknown message %d from the directory" % entrada[0])
                if len(entrada) < tam:
                    break
                vistos[entrada[0]] = entrada[:tam]
                entrada = entrada[tam:]
            if all(t in vistos for t in tipos):
                break
            d.settimeout(max(0.05, hasta - time.monotonic()))
            try:
                datos = d.recv(65536)
            except socket.timeout:
                break
            if not datos:
                raise RuntimeError("the directory closed the link")
            entrada += datos
        return vistos

    clave = clave_login(cuenta)
    registro = bytearray(601)
    registro[0] = DIR_REGISTRO
    for desde, tam, texto in ((1, 129, cuenta), (130, 65, "N"), (195, 129, "A"), (324, 13, "1"),
                              (343, 129, "a@b.c"), (472, 129, clave)):
        registro[desde:desde + tam] = campo(texto, tam)
    registro[337:343] = struct.pack("<HHH", 1, 1, 1990)
    d.sendall(bytes(registro))
    r = respuestas([DIR_REGISTRO_RESPUESTA])
    if DIR_REGISTRO_RESPUESTA in r and r[DIR_REGISTRO_RESPUESTA][1] == 0:
        d.sendall(bytes([DIR_REGISTRO_RESPUESTA, 0]))  # the registration's second step
    # A known account's registration is refused: the login decides.
    d.sendall(bytes([DIR_LOGIN]) + campo(cuenta, 40) + campo(clave, 61))
    r = respuestas([DIR_LOGIN_RESPUESTA, DIR_BILLETE])
    _sesiones_directorio.append(d)
    if DIR_LOGIN_RESPUESTA not in r or r[DIR_LOGIN_RESPUESTA][1] == 0 or DIR_BILLETE not in r:
        raise RuntimeError("the directory did not log %s in" % cuenta)
    return r[DIR_BILLETE][1:17].hex()


def peticion(tipo, nombre):
    return bytes([0, tipo]) + CONTROL.ljust(32, b"\0") + nombre.encode()[:255].ljust(256, b"\0")


def trama_datos(destino, carga):
    return bytes([4]) + struct.pack("<II", len(carga), destino) + carga


def mensaje(nombre, datos=b""):
    return bytes([1]) + struct.pack("<H", len(nombre)) + nombre + datos


def pedir_opciones():
    return trama_datos(ID_SERVIDOR, mensaje(b"CVTDAServerData"))


def pedir_clubes():
    return trama_datos(ID_SERVIDOR, mensaje(b"CVTDASeleccionEquipoInfo", bytes(4)))


def conexion_usuario(cuenta, texto):
    return trama_datos(ID_SERVIDOR, mensaje(b"CVTDAUserConnect", campo(cuenta, 40) + b"\0\0" + bytes([len(texto)]) +
                                            texto.encode() + bytes(16) + b"\0\0"))


class Enlace:
    """A client of the server: joined, and admitted on a ticket when given one; frames in,
    keep-alives answered."""

    def __init__(self, puerto, nombre, cuenta=None, texto_billete=None):
        self.s = enlace_tls(puerto)
        self.entrada = b""
        self.id = 0
        self.s.sendall(peticion(0, nombre))
        limite = time.monotonic() + 10
        while self.id == 0 and time.monotonic() < limite:
            for tipo, valor, carga in self.tramas(1.0):
                if tipo == 4 and not carga:
                    self.id = valor
        if self.id == 0:
            raise RuntimeError("the server did not let the client join")
        if cuenta is None:
            return
        self.s.sendall(conexion_usuario(cuenta, texto_billete))
        nombre_clase = b"CVTDAUserConnect"
        inicio = 3 + len(nombre_clase)
        limite = time.monotonic() + 20
        while time.monotonic() < limite:
            for tipo, _valor, carga in self.tramas(1.0):
                if tipo == 4 and carga[3:inicio] == nombre_clase and len(carga) >= inicio + 42:
                    # The answer's second flag says a refusal; without it the user is in.
                    if carga[inicio + 41] == 0:
                        return
                    raise RuntimeError("the server refused %s" % cuenta)
        raise RuntimeError("the server did not answer the connection of %s" % cuenta)

    def tramas(self, espera):
        self.s.settimeout(espera)
        try:
            datos = self.s.recv(1 << 20)
        except socket.timeout:
            return []
        if not datos:
            raise RuntimeError("the server closed the client's link")
        self.entrada += datos
        salida = []
        while self.entrada:
            tipo = self.entrada[0]
            if tipo == 2 and len(self.entrada) >= 273:
                self.entrada = self.entrada[273:]
                salida.append((2, 0, b""))
            elif tipo == 3 and len(self.entrada) >= 5:
                valor = struct.unpack("<I", self.entrada[1:5])[0]
                self.s.sendall(self.entrada[:5])  # keep-alive: sent back as it came
                self.entrada = self.entrada[5:]
                salida.append((3, valor, b""))
            elif tipo == 4 and len(self.entrada) >= 9:
                n, ident = struct.unpack("<II", self.entrada[1:9])
                if len(self.entrada) < 9 + n:
                    break
                salida.append((4, ident, self.entrada[9:9 + n]))
                self.entrada = self.entrada[9 + n:]
            elif tipo in (2, 3, 4):
                break
            else:
                raise RuntimeError("unknown frame type %d from the server" % tipo)
        return salida


def atacar(puerto, hasta, cuentas, cerrojo):
    abiertos = []
    intentos = 0
    while time.monotonic() < hasta and intentos < 1500:
        intentos += 1
        tipo = intentos % 5
        with cerrojo:
            cuentas[("basura", "inundacion", "mudos", "sin_tls", "curiosos")[tipo]] += 1
        try:
            if tipo == 3:  # a link that never starts its handshake
                s = socket.create_connection(("127.0.0.1", puerto), timeout=1.0)
            else:
                s = enlace_tls(puerto, 1.0)
                s.settimeout(1.0)
                if tipo == 0:  # garbage
                    s.sendall(bytes(random.getrandbits(8) for _ in range(4096)))
                elif tipo == 1:  # a flood before joining (the server takes 64 KiB, then cuts it)
                    for _ in range(64):
                        s.sendall(b"\0" * 65536)
                elif tipo == 2:  # joined, then silent
                    s.sendall(peticion(0, "mudo"))
                else:  # joined, then asks for the clubs' list, never admitted and never reading
                    s.sendall(peticion(0, "curioso") + pedir_clubes() * 64)
            abiertos.append(s)
        except (OSError, ssl.SSLError):
            with cerrojo:
                cuentas["cortados"] += 1  # refused or dropped by the server: as it may
        if len(abiertos) > 150:
            abiertos.pop(0).close()
        time.sleep(0.005)
    for s in abiertos:
        s.close()


def sordo(e, hasta, cuentas, cerrojo):
    e.s.setblocking(False)
    resto = b""
    while time.monotonic() < hasta:
        if not resto:
            resto = pedir_opciones() * 64
            with cerrojo:
                cuentas["sordo"] += 64
        try:
            resto = resto[e.s.send(resto):]  # whole frames only, however the link takes them
        except (BlockingIOError, ssl.SSLWantWriteError, ssl.SSLWantReadError):
            time.sleep(0.01)
        except (OSError, ssl.SSLError):
            break  # dropped by the server: as it should
    e.s.close()


def main():
    argumentos = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(argumentos) < 2:
        print(__doc__)
        return 2
    puerto = puerto_tcp(int(argumentos[0]))
    puerto_directorio = puerto_tcp(int(argumentos[1]))
    segundos = float(argumentos[2]) if len(argumentos) > 2 else 12.0
    limite = LIMITE_ECO
    for a in sys.argv[1:]:
        if a.startswith("--plazo="):
            limite = float(a[len("--plazo="):])
    cuenta_eco, cuenta_sordo = "ataque-eco-" + SUFIJO_RUN, "ataque-sordo-" + SUFIJO_RUN
    eco = Enlace(puerto, "eco", cuenta_eco, billete(puerto_directorio, cuenta_eco))
    # Admitted before the attack: once it runs, links from this address beyond the server's cap
    # are cut, a real user's join among them.
    con_sordo = "--sin-sordo" not in sys.argv
    if con_sordo:
        lector_sordo = Enlace(puerto, "sordo", cuenta_sordo, billete(puerto_directorio, cuenta_sordo))
    hasta = time.monotonic() + segundos
    cuentas = {"basura": 0, "inundacion": 0, "mudos": 0, "sin_tls": 0, "curiosos": 0, "cortados": 0, "sordo": 0}
    cerrojo = threading.Lock()
    hilos = [threading.Thread(target=atacar, args=(puerto, hasta, cuentas, cerrojo)) for _ in range(3)]
    if con_sordo:
        hilos.append(threading.Thread(target=sordo, args=(lector_sordo, hasta, cuentas, cerrojo)))
    for h in hilos:
        h.start()
    peor = 0.0
    ecos = 0
    fallo = None
    while time.monotonic() < hasta and fallo is None:
        inicio = time.monotonic()
        eco.s.sendall(pedir_opciones())
        respondido = False
        while not respondido and time.monotonic() - inicio < max(5.0, limite):
            try:
                for tipo, _valor, carga in eco.tramas(0.5):
                    if tipo == 4 and carga[3:18] == b"CVTDAServerData":
                        respondido = True
            except (RuntimeError, OSError, ssl.SSLError) as error:
                fallo = str(error)
                break
        tardanza = time.monotonic() - inicio
        if not respondido and fallo is None:
            fallo = "an answer never came"
        peor = max(peor, tardanza)
        ecos += 1
        time.sleep(0.1)
    for h in hilos:
        h.join()
    print("attack: %d garbage, %d floods, %d silent joined links, %d links without a handshake, "
          "%d joined links asking for the clubs' list unadmitted (%d of them cut by the server at once), "
          "%d requests never read"
          % (cuentas["basura"], cuentas["inundacion"], cuentas["mudos"], cuentas["sin_tls"], cuentas["curiosos"],
             cuentas["cortados"], cuentas["sordo"]))
    print("admitted client: %d answers, slowest %.3f s" % (ecos, peor))
    if fallo:
        print("FAILED: " + fallo)
        return 1
    if peor > limite:
        print("FAILED: an answer came %.3f s late" % peor)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
