#!/usr/bin/python3
"""Presses a key on the X display as xdotool does (XTest), and prints the moment
the key went down, as Orca's debug log stamps its lines: seconds since local
midnight.

The moment is taken right before the key's press is sent, after the program has
started, opened the display and looked up the keys, so that none of that counts
as the screen reader's time. Modifiers go down first and up last; the moment is
the press of the last key, which is what the program acts on.

Usage: press_key.py KEY   (Down, ctrl+t, ctrl+shift+t: xdotool's names)
"""

import ctypes
import ctypes.util
import sys
from datetime import datetime

MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}


def library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        sys.exit("press_key.py: no lib%s" % name)
    return ctypes.CDLL(path)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    x11 = library("X11")
    xtst = library("Xtst")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("press_key.py: cannot open the display")
    names = [MODIFIERS.get(part, part) for part in sys.argv[1].split("+")]
    codes = []
    for name in names:
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit("press_key.py: no key %s" % name)
        codes.append(code)

    for code in codes[:-1]:
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
    x11.XSync(display, 0)
    now = datetime.now()
    xtst.XTestFakeKeyEvent(display, codes[-1], 1, 0)
    x11.XFlush(display)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)
    print("%.6f" % (now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
