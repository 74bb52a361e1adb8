#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""first_frame.py COMMAND...

Starts COMMAND (the game) on $DISPLAY and prints the milliseconds from its
start until its window, titled Cindervault, shows the player's green
at-sign at the centre of the map; then ends it with SIGTERM. The window is
read with Xlib's XGetImage from this one process, so a reading costs about
a millisecond, not a program's start.
"""
import ctypes
import ctypes.util
import os
import signal
import subprocess
import sys
import time

xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XGetPixel.restype = ctypes.c_ulong
xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
xlib.XDestroyImage = None  # a macro in Xlib; the images are few and small
xlib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def window_of(pid: int) -> int | None:
    found = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name", "^Cindervault$"],
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def green_pixels(display, window: int) -> int:
    """Pixels of the row through the at-sign (y 300, x 261..308) that are its green."""
    image = xlib.XGetImage(display, window, 261, 300, 48, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 0
    count = 0
    for x in range(48):
        p = xlib.XGetPixel(image, x, 0)
        r, g, b = (p >> 16) & 255, (p >> 8) & 255, p & 255
        count += g > r + 80 and g > b + 80
    return count


def main() -> None:
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("first_frame.py: no X display")
    xlib.XSetErrorHandler(ERROR_HANDLER)  # a window not yet mapped is no error
    start = time.monotonic()
    game = subprocess.Popen(sys.argv[1:], stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    try:
        while time.monotonic() - start < 300:
            if game.poll() is not None:
                sys.exit(f"first_frame.py: the game ended with status {game.returncode} before its first frame")
            if window is None:
                window = window_of(game.pid)
            elif green_pixels(display, window) >= 3:
                print(round((time.monotonic() - start) * 1000))
                return
            time.sleep(0.002)
        sys.exit("first_frame.py: no first frame in 300 s")
    finally:
        if game.poll() is None:
            os.kill(game.pid, signal.SIGTERM)
            game.wait()


if __name__ == "__main__":
    main()
