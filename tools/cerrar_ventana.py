#!/usr/bin/env python3
"""Asks an X window to close as a window manager's close button does: the WM_DELETE_WINDOW message
of the WM_PROTOCOLS, which the program answers as the user's close (never the window destroyed).

    DISPLAY=:63 tools/cerrar_ventana.py WINDOW_ID

The walks give it the game's window (xdotool search --pid). Through the X library the machine
already has, by ctypes: no module to install.
"""
import ctypes
import ctypes.util
import sys


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: cerrar_ventana.py WINDOW_ID", file=sys.stderr)
        return 2
    try:
        ventana = int(sys.argv[1], 0)
    except ValueError:
        print(f"cerrar_ventana: not a window id: {sys.argv[1]!r}", file=sys.stderr)
        return 2
    nombre = ctypes.util.find_library("X11")
    if not nombre:
        print("cerrar_ventana: no X library on this machine", file=sys.stderr)
        return 1
    x11 = ctypes.CDLL(nombre)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    pantalla = x11.XOpenDisplay(None)
    if not pantalla:
        print("cerrar_ventana: the display cannot be opened (DISPLAY)", file=sys.stderr)
        return 1
    protocolos = x11.XInternAtom(pantalla, b"WM_PROTOCOLS", 0)
    borrar = x11.XInternAtom(pantalla, b"WM_DELETE_WINDOW", 0)
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = ventana
    ev.xclient.message_type = protocolos
    ev.xclient.format = 32
    ev.xclient.data[0] = borrar
    ev.xclient.data[1] = 0  # CurrentTime
    enviado = x11.XSendEvent(pantalla, ventana, 0, 0, ctypes.byref(ev))
    x11.XFlush(pantalla)
    x11.XCloseDisplay(pantalla)
    if not enviado:
        print(f"cerrar_ventana: the message could not be sent to window {ventana:#x}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
