#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Writes the web app's icon of one size from the game's own icon drawings.

    make_icons.py <size> <out.png>

The install icons a browser asks for (192 and 512 pixels) are whole-number
enlargements of the 32-pixel drawing in assets/icons, made with the same
tools as the desktop's icons (tools/make_sheet/make_icons.py), so every
texel stays a crisp square.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "make_sheet"))

import make_icons  # noqa: E402
import png_io  # noqa: E402

MASTER = 32


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) % MASTER:
        print(f"usage: make_icons.py <size, a multiple of {MASTER}> <out.png>", file=sys.stderr)
        return 2
    size = int(sys.argv[1])
    masters = make_icons.read_masters(
        ROOT / "assets" / "icons", ROOT / "assets" / "sprites" / "palette.txt"
    )
    image = make_icons.enlarge(masters[MASTER], size // MASTER)
    out = pathlib.Path(sys.argv[2])
    partial = out.with_name(out.name + ".partial")
    partial.write_bytes(png_io.encode(image))
    partial.replace(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
