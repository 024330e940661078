#!/usr/bin/env python3
"""Tries a running game server and directory with the directory's tickets as an outsider would
use them, and checks that none lets a peer in.

    billetes_online.py <server port> <directory port>

Ports are the programs' own numbers, as the settings files give them (tools/servidor_local.sh:
7777 and 3600). Two accounts, new at every run, register and log in at the directory from
127.0.0.5 (so that the registrations of the other scripts' accounts from 127.0.0.1 leave them
room). Then, in turn: the first account joins the game on its login's ticket (it must be admitted);
a second link claims that player's place with a ticket of a second login of the account while the
first plays; once the first link has gone, its spent ticket is shown again; the second account's
ticket is shown under the first account's name; a ticket of a login whose link closed (the user
logged out) is shown; and last a ticket of a login still open lets the account in again, which
shows that the refusals before were the tickets'. Each refused join must be answered as a refusal
(never a silence); the script prints one line a step and fails on any other outcome.
"""
import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ataque_servidor as A  # noqa: E402

ORIGEN = "127.0.0.5"


class Login:
    """An account registered when new and logged in at the directory from ORIGEN: its link, kept
    open until closed, and the ticket it was handed."""

    def __init__(self, puerto_directorio, cuenta):
        crudo = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        crudo.settimeout(5.0)
        crudo.bind((ORIGEN, 0))
        crudo.connect(("127.0.0.1", puerto_directorio))
        self.d = A.TLS.wrap_socket(crudo)
        self.entrada = b""
        clave = A.clave_login(cuenta)
        registro = bytearray(601)
        registro[0] = A.DIR_REGISTRO
        for desde, tam, texto in ((1, 129, cuenta), (130, 65, "N"), (195, 129, "A"), (324, 13, "1"),
                                  (343, 129, "a@b.c"), (472, 129, clave)):
            registro[desde:desde + tam] = A.campo(texto, tam)
        registro[337:343] = b"\x01\x00\x01\x00\xc6\x07"
        self.d.sendall(bytes(registro))
        r = self.respuestas([A.DIR_REGISTRO_RESPUESTA])
        if A.DIR_REGISTRO_RESPUESTA in r and r[A.DIR_REGISTRO_RESPUESTA][1] == 0:
            self.d.sendall(bytes([A.DIR_REGISTRO_RESPUESTA, 0]))
        self.d.sendall(bytes([A.DIR_LOGIN]) + A.campo(cuenta, 40) + A.campo(clave, 61))
        r = self.respuestas([A.DIR_LOGIN_RESPUESTA, A.DIR_BILLETE])
        if A.DIR_LOGIN_RESPUESTA not in r or r[A.DIR_LOGIN_RESPUESTA][1] == 0 or A.DIR_BILLETE not in r:
            raise RuntimeError("the directory did not log %s in" % cuenta)
        self.billete = r[A.DIR_BILLETE][1:17].hex()

    def respuestas(self, tipos, espera=10.0):
        hasta = time.monotonic() + espera
        vistos = {}
        while time.monotonic() < hasta and not all(t in vistos for t in tipos):
            while self.entrada:
                tam = A.TAM_RESPUESTA_DIRECTORIO.get(self.entrada[0])
                if tam is None:
                    raise RuntimeError("unknown message %d from the directory" % self.entrada[0])
                if len(self.entrada) < tam:
                    break
                vistos[self.entrada[0]] = self.entrada[:tam]
                self.entrada = self.entrada[tam:]
            if all(t in vistos for t in tipos):
                break
            self.d.settimeout(max(0.05, hasta - time.monotonic()))
            try:
                datos = self.d.recv(65536)
            except socket.timeout:
                break
            if not datos:
                raise RuntimeError("the directory closed the link")
            self.entrada += datos
        return vistos

    def cerrar(self):
        try:
            self.d.close()
        except OSError:
            pass


def unirse(puerto, cuenta, billete):
    """'admitted' with the link, 'refused', or what else happened."""
    try:
        return "admitted", A.Enlace(puerto, "billete", cuenta, billete)
    except RuntimeError as error:
        return ("refused" if "refused" in str(error) else str(error)), None
    except OSError as error:
        return "link failed: %s" % error, None


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    puerto = A.puerto_tcp(int(sys.argv[1]))
    puerto_directorio = A.puerto_tcp(int(sys.argv[2]))
    uno, otra = "billete-uno-" + A.SUFIJO_RUN, "billete-otra-" + A.SUFIJO_RUN
    fallos = []

    def paso(nombre, esperado, resultado):
        print("%s: %s" % (nombre, resultado))
        if resultado != esperado:
            fallos.append("%s: %s, not %s" % (nombre, resultado, esperado))

    primero = Login(puerto_directorio, uno)
    ajeno = Login(puerto_directorio, otra)
    resultado, enlace = unirse(puerto, uno, primero.billete)
    paso("the account's own ticket", "admitted", resultado)
    if enlace is None:
        print("FAILED: " + "; ".join(fallos))
        return 1

    segundo = Login(puerto_directorio, uno)
    paso("another link claiming the place of the player who plays", "refused",
         unirse(puerto, uno, segundo.billete)[0])

    enlace.s.close()
    time.sleep(1.0)  # the server drops the closed link
    paso("the spent ticket shown again", "refused", unirse(puerto, uno, primero.billete)[0])
    paso("another account's ticket", "refused", unirse(puerto, uno, ajeno.billete)[0])
    salido = Login(puerto_directorio, uno)
    salido.cerrar()  # the user logs out: the login's tickets are void
    time.sleep(0.5)
    paso("the ticket of a login that ended", "refused", unirse(puerto, uno, salido.billete)[0])

    # The account itself is not shut out: a ticket of an open login lets it in (after the link
    # that played has counted as gone).
    resultado = "not tried"
    hasta = time.monotonic() + 30
    while time.monotonic() < hasta:
        vuelta = Login(puerto_directorio, uno)
        resultado, enlace = unirse(puerto, uno, vuelta.billete)
        vuelta.cerrar()
        if resultado == "admitted":
            enlace.s.close()
            break
        time.sleep(2.0)
    paso("a ticket of an open login, once more", "admitted", resultado)
    for login in (primero, ajeno, segundo):
        login.cerrar()
    if fallos:
        print("FAILED: " + "; ".join(fallos))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
