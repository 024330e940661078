#!/usr/bin/env python3
"""Loads a game server (klb --server) on 127.0.0.1 with hostile peers while a joined client measures
how late the server's answers come.

    ataque_servidor.py <real TCP port> [seconds]

The peers, all on 127.0.0.1 and bounded in count and time: garbage senders, connections that flood
bytes before joining, connections that never say anything, and a joined peer that asks and never
reads. The joined client asks for the game options every 100 ms (and answers keep-alives); the
script prints the slowest answer and fails when one took more than a second or never came.
"""
import random
import socket
import struct
import sys
import threading
import time

CONTROL = b"KLB-ONLINE-TCP-PROVIDER-2.00-LINUX-0001"[:32]
LIMITE_ECO = 1.0


def peticion(tipo, nombre):
    return bytes([0, tipo]) + CONTROL.ljust(32, b"\0") + nombre.encode()[:255].ljust(256, b"\0")


def trama_datos(destino, carga):
    return bytes([4]) + struct.pack("<II", len(carga), destino) + carga


def pedir_opciones():
    nombre = b"CVTDAServerData"
    return trama_datos(1, bytes([1]) + struct.pack("<H", len(nombre)) + nombre)


class Enlace:
    """A joined client: frames in, keep-alives answered."""

    def __init__(self, puerto, nombre):
        self.s = socket.create_connection(("127.0.0.1", puerto), timeout=5)
        self.s.sendall(peticion(0, nombre))
        self.entrada = b""
        self.id = 0
        limite = time.monotonic() + 10
        while self.id == 0 and time.monotonic() < limite:
            for tipo, valor, carga in self.tramas(1.0):
                if tipo == 4 and not carga:
                    self.id = valor
        if self.id == 0:
            raise RuntimeError("the server did not let the client join")

    def tramas(self, espera):
        self.s.settimeout(espera)
        try:
            datos = self.s.recv(1 << 20)
        except socket.timeout:
            return []
        if not datos:
            raise RuntimeError("the server closed the joined client's link")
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


def atacar(puerto, hasta, cuentas):
    abiertos = []
    intentos = 0
    while time.monotonic() < hasta and intentos < 3000:
        intentos += 1
        tipo = intentos % 3
        try:
            s = socket.socket()
            s.setblocking(False)
            s.connect_ex(("127.0.0.1", puerto))
            abiertos.append(s)
            if tipo == 0:  # garbage
                s.send(bytes(random.getrandbits(8) for _ in range(4096)))
                cuentas["basura"] += 1
            elif tipo == 1:  # a flood before joining
                cuentas["inundacion"] += 1
                for _ in range(64):
                    s.send(b"\0" * 65536)
            else:  # silent
                cuentas["mudos"] += 1
        except OSError:
            pass
        if len(abiertos) > 150:
            viejo = abiertos.pop(0)
            viejo.close()
        time.sleep(0.005)
    for s in abiertos:
        s.close()


def sordo(puerto, hasta, cuentas):
    try:
        e = Enlace(puerto, "sordo")
    except (OSError, RuntimeError):
        return
    e.s.setblocking(False)
    resto = b""
    while time.monotonic() < hasta:
        if not resto:
            resto = pedir_opciones() * 64
            cuentas["sordo"] += 64
        try:
            resto = resto[e.s.send(resto):]  # whole frames only, however the socket takes them
        except BlockingIOError:
            time.sleep(0.01)
        except OSError:
            break  # dropped by the server: as it should
    e.s.close()


def main():
    puerto = int(sys.argv[1])
    segundos = float(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2][0].isdigit() else 12.0
    eco = Enlace(puerto, "eco")
    hasta = time.monotonic() + segundos
    cuentas = {"basura": 0, "inundacion": 0, "mudos": 0, "sordo": 0}
    hilos = [threading.Thread(target=atacar, args=(puerto, hasta, cuentas)),
             threading.Thread(target=sordo, args=(puerto, hasta, cuentas))]
    if "--sin-sordo" in sys.argv:
        hilos.pop()
    for h in hilos:
        h.start()
    peor = 0.0
    ecos = 0
    fallo = None
    while time.monotonic() < hasta and fallo is None:
        inicio = time.monotonic()
        eco.s.sendall(pedir_opciones())
        respondido = False
        while not respondido and time.monotonic() - inicio < 5:
            try:
                for tipo, _valor, carga in eco.tramas(0.5):
                    if tipo == 4 and carga[3:18] == b"CVTDAServerData":
                        respondido = True
            except RuntimeError as error:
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
    print("attack: %d garbage, %d floods, %d silent connections, %d requests never read"
          % (cuentas["basura"], cuentas["inundacion"], cuentas["mudos"], cuentas["sordo"]))
    print("joined client: %d answers, slowest %.3f s" % (ecos, peor))
    if fallo:
        print("FAILED: " + fallo)
        return 1
    if peor > LIMITE_ECO:
        print("FAILED: an answer came %.3f s late" % peor)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
