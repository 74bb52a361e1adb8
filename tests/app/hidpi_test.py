#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The game on a display of scale 2, as on a high-DPI screen.

weston runs in the virtual X server that with_x.sh made (its X11 backend: the
headless one offers no seat, and SDL's Wayland driver needs one) with output
scale 2 and the kiosk shell, so the game's 800x600 window fills the whole
output and the X window shows its 1600x1200 device pixels one for one. Then:

- the probe (the game's own start-up and frames) reports a 1600x1200
  drawable for the 800x600 window;
- the real game's text is rasterised at device pixels: it has detail finer
  than 2x2 blocks (an enlarged 1x bitmap has none) and hard edges (a
  smoothly enlarged one has none);
- a map cell of 48 logical pixels is 96 device pixels and each of the
  sprite's 32 texels is a 3x3 block of one colour (nearest texels);
- SIGTERM still ends the game with status 0.

Run under with_x.sh with a screen of at least 1600x1200; the arguments are
the game and app_hidpi_probe.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LOGICAL_W, LOGICAL_H = 800, 600
SCALE = 2
DEVICE_W, DEVICE_H = LOGICAL_W * SCALE, LOGICAL_H * SCALE

# Where things are drawn in a fresh game at 800x600, in logical pixels: the
# player's cell at the centre of the map area, and the side panel's text.
# weston draws its pointer where the X server's pointer starts, the middle of
# the screen (about 425, 325 logical), away from both.
PLAYER_CELL = (261, 276, 48)
PANEL_TEXT = (565, 15, 150, 90)
CLEAR_GREY = 26


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Shot:
    """A screenshot as 8-bit RGB rows."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def luminance(self, x, y):
        r, g, b = self.rgb(x, y)
        return (r * 299 + g * 587 + b * 114) // 1000


def screenshot(window):
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                         capture_output=True, check=True).stdout
    # P6, width, height, maximum, then the pixels after one white space.
    fields = ppm.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("the screenshot is no 8-bit binary PPM")
    return Shot(int(fields[1]), int(fields[2]), fields[4])


def wait_for(what, condition, seconds=90):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    fail(f"waited {seconds} s for {what}")


def x_window(wm_class):
    found = subprocess.run(["xdotool", "search", "--class", wm_class],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def settled(window):
    """A screenshot once two taken a moment apart are the same."""
    previous = screenshot(window)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        time.sleep(0.25)
        current = screenshot(window)
        if current.data == previous.data:
            return current
        previous = current
    fail("waited 60 s for the picture to stop changing")


def check_text(shot):
    x0, y0, w, h = (v * SCALE for v in PANEL_TEXT)
    # Hard edges: a luminance step of 160 or more between neighbours. White
    # on the panel's near-black spans 252; a smooth 2x enlargement halves
    # every step, so it has none.
    hard = sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w - 1)
               if abs(shot.luminance(x + 1, y) - shot.luminance(x, y)) >= 160)
    if hard < 200:
        fail(f"the panel's text has {hard} hard edges, expected at least 200: "
             "it looks enlarged, not rasterised at device pixels")
    # Detail finer than 2x2: a nearest 2x enlargement is made of 2x2 blocks
    # of one colour, however the blocks are aligned.
    for ox in (0, 1):
        for oy in (0, 1):
            inked = mixed = 0
            for y in range(y0 + oy, y0 + h - 1, 2):
                for x in range(x0 + ox, x0 + w - 1, 2):
                    block = [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
                    if any(shot.luminance(*p) > 60 for p in block):
                        inked += 1
                        mixed += len({shot.rgb(*p) for p in block}) > 1
            if inked < 100:
                fail(f"only {inked} 2x2 blocks of the panel hold text")
            if mixed < inked * 0.3:
                fail(f"{mixed} of {inked} 2x2 blocks of text mix colours (offset {ox},{oy}): "
                     "the text looks like an enlarged 1x bitmap")


def blocks(shot, x0, y0, size, n):
    """How many aligned n x n blocks of a square hold more than one colour."""
    return sum(1 for by in range(y0, y0 + size, n) for bx in range(x0, x0 + size, n)
               if len({shot.rgb(bx + i, by + j) for i in range(n) for j in range(n)}) > 1)


def check_sprite(shot):
    x0, y0, size = (v * SCALE for v in PLAYER_CELL)
    texel = size // 32  # the sheet's cells are 32 texels wide
    if texel != 3:
        fail(f"a map cell is {size} device pixels, expected 96")
    colours = {shot.rgb(x, y) for y in range(y0, y0 + size) for x in range(x0, x0 + size)}
    green = sum(1 for y in range(y0, y0 + size) for x in range(x0, x0 + size)
                if (lambda r, g, b: g > r + 80 and g > b + 80)(*shot.rgb(x, y)))
    if green < 800:
        fail(f"{green} green pixels in the player's cell, expected the at-sign")
    if len(colours) < 3:
        fail(f"the player's cell has {len(colours)} colours, too few to tell texels apart")
    mixed = blocks(shot, x0, y0, size, texel)
    if mixed:
        fail(f"{mixed} of the player's 3x3 texel blocks mix colours: not nearest texels "
             "at device pixels")
    if blocks(shot, x0, y0, size, 2 * texel) == 0:
        fail("the player's sprite is made of 6x6 blocks: texels are not 3 device pixels")


def main():
    game, probe = sys.argv[1], sys.argv[2]
    runtime = tempfile.mkdtemp(prefix="cindervault-hidpi-")
    os.chmod(runtime, 0o700)
    socket = "cindervault-hidpi-0"
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    processes = []

    def cleanup():
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    try:
        # The X server that with_x.sh started answers before weston connects.
        wait_for("the X server", lambda: subprocess.run(
            ["xdpyinfo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
        weston_log = open(os.path.join(runtime, "weston.log"), "w")
        # weston's X11 backend used to fail now and then on a busy machine
        # ("failed to create compositor backend"): it connected while the X
        # server reset after the last client had gone. with_x.sh's server
        # never resets, so a weston that exits is a failure, not retried.
        weston = subprocess.Popen(
            ["weston", "--no-config", "--backend=x11-backend.so", "--shell=kiosk-shell.so",
             "--use-pixman", f"--scale={SCALE}", f"--width={LOGICAL_W}",
             f"--height={LOGICAL_H}", f"--socket={socket}", "--idle-time=0"],
            env=env, stdout=weston_log, stderr=subprocess.STDOUT)
        processes.append(weston)
        output = wait_for("weston's window",
                          lambda: x_window("^Weston Compositor$") or weston.poll() is not None)
        if output is True:  # weston exited
            weston_log.flush()
            with open(os.path.join(runtime, "weston.log")) as log:
                fail("weston exited before showing its window:\n" + log.read())
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime, socket)))

        # The game's clients see only the Wayland display.
        client_env = {k: v for k, v in env.items() if k != "DISPLAY"}
        client_env.update(SDL_VIDEODRIVER="wayland", WAYLAND_DISPLAY=socket)

        sizes = subprocess.run([probe], env=client_env, capture_output=True, text=True,
                               timeout=60)
        expected = f"window {LOGICAL_W}x{LOGICAL_H} drawable {DEVICE_W}x{DEVICE_H}"
        if sizes.returncode != 0 or sizes.stdout.strip() != expected:
            fail(f"the probe said {sizes.stdout.strip()!r} (status {sizes.returncode}), "
                 f"expected {expected!r}\n{sizes.stderr}")

        game_log = open(os.path.join(runtime, "game.log"), "w")
        game_process = subprocess.Popen([game], env=client_env, stderr=game_log)
        processes.append(game_process)

        def game_shows():
            if game_process.poll() is not None:
                fail(f"the game exited with status {game_process.returncode}")
            shot = screenshot(output)
            return shot.rgb(40, 40) == (CLEAR_GREY,) * 3
        wait_for("the game's first frame", game_shows)
        shot = settled(output)
        if (shot.width, shot.height) != (DEVICE_W, DEVICE_H):
            fail(f"weston's output is {shot.width}x{shot.height}, expected {DEVICE_W}x{DEVICE_H}")
        if "KEEP_SHOT" in os.environ:
            subprocess.run(["import", "-window", output, os.environ["KEEP_SHOT"]], check=True)
        check_text(shot)
        check_sprite(shot)

        game_process.send_signal(signal.SIGTERM)
        status = game_process.wait(timeout=30)
        if status != 0:
            fail(f"the game exited with status {status} after SIGTERM")
        print("high-DPI test passed")
    except SystemExit:
        for name in ("game.log", "weston.log"):
            path = os.path.join(runtime, name)
            if os.path.exists(path):
                print(f"--- {name}:", file=sys.stderr)
                with open(path, encoding="utf-8", errors="replace") as log:
                    sys.stderr.write(log.read())
        raise
    finally:
        cleanup()


if __name__ == "__main__":
    main()
