# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Reads the sprite sheet's text source: a palette and character grids.

assets/sprites/palette.txt maps one character to one colour per line:

    <char> <rrggbb or rrggbbaa> <name...>      e.g.  k 16121c outline

The character '.' is always fully transparent and needs no entry.

Every other *.txt file in assets/sprites holds drawings. A line `cell <column>
<row>` starts a 32 x 32 grid placed in that cell of the sheet; a line `piece
<x> <y> <width> <height> [<name>]` starts a grid of that size placed at that
pixel. The grid's lines follow at once, one character per pixel. Lines starting with '#'
and blank lines between drawings are comments. Drawings may not overlap, may
not leave the sheet and may only use palette characters.

The application icons (assets/icons, see make_icons.py) use the same grids
with the header `icon <size>`: a square drawing of that many pixels a side.

The catalogue names what the game draws from the sheet (see catalogue.py):
the cells of a file form one sprite named after the file (`03_skeleton.txt`
is `skeleton`), its animation frames side by side from its first cell; a
named piece is a drawing of its own.
"""

import pathlib

from png_io import Image

CELL_PIXELS = 32
COLUMNS = 5
ROWS = 18
TRANSPARENT = "."


class SourceError(Exception):
    pass


def read_palette(path):
    palette = {TRANSPARENT: (0, 0, 0, 0)}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split()
        char, colour = fields[0], fields[1] if len(fields) > 1 else ""
        if len(char) != 1 or char in palette or len(colour) not in (6, 8):
            raise SourceError(f"{path}:{number}: bad palette entry {line!r}")
        rgba = bytes.fromhex(colour if len(colour) == 8 else colour + "ff")
        palette[char] = tuple(rgba)
    return palette


SHEET_HEADERS = ("cell", "piece")
ICON_HEADERS = ("icon",)


def _parse_header(fields, where, allowed):
    kind = fields[0] if fields[0] in allowed else None
    try:
        if kind == "cell" and len(fields) == 3:
            column, row = int(fields[1]), int(fields[2])
            return column * CELL_PIXELS, row * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS
        if kind == "piece" and len(fields) in (5, 6):
            return tuple(int(f) for f in fields[1:5])
        if kind == "icon" and len(fields) == 2 and int(fields[1]) > 0:
            return 0, 0, int(fields[1]), int(fields[1])
    except ValueError:
        pass
    forms = {"cell": "'cell C R'", "piece": "'piece X Y W H'", "icon": "'icon SIZE'"}
    raise SourceError(f"{where}: expected " + " or ".join(forms[a] for a in allowed))


def piece_name(header_line):
    """The name a `piece` header gives its drawing, or None."""
    fields = header_line.split()
    return fields[5] if fields[0] == "piece" and len(fields) == 6 else None


def read_drawings(path, allowed=SHEET_HEADERS):
    """Yields (x, y, width, height, grid lines, where) for every drawing in one
    source file whose headers are among `allowed`."""
    lines = path.read_text().splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{i}"
        x, y, width, height = _parse_header(line.split(), where, allowed)
        grid = lines[i : i + height]
        i += height
        if len(grid) != height or any(len(row) != width for row in grid):
            raise SourceError(f"{where}: the grid must be {width} x {height} characters")
        yield x, y, width, height, grid, where


def paint(image, x, y, grid, palette, where):
    """Paints one grid onto `image` at (x, y) after checking every character."""
    for dy, row in enumerate(grid):
        for dx, char in enumerate(row):
            if char not in palette:
                raise SourceError(f"{where}: unknown colour {char!r}")
            image.set(x + dx, y + dy, palette[char])


def build_sheet(sprite_dir):
    """Paints every drawing of `sprite_dir` onto a transparent sheet and returns it."""
    sprite_dir = pathlib.Path(sprite_dir)
    palette = read_palette(sprite_dir / "palette.txt")
    sheet = Image(COLUMNS * CELL_PIXELS, ROWS * CELL_PIXELS)
    owner = {}
    for path in sorted(sprite_dir.glob("*.txt")):
        if path.name == "palette.txt":
            continue
        for x, y, width, height, grid, where in read_drawings(path):
            if x < 0 or y < 0 or x + width > sheet.width or y + height > sheet.height:
                raise SourceError(f"{where}: the drawing leaves the sheet")
            for dy in range(height):
                for dx in range(width):
                    if (x + dx, y + dy) in owner:
                        raise SourceError(f"{where}: overlaps {owner[(x + dx, y + dy)]}")
                    owner[(x + dx, y + dy)] = where
            paint(sheet, x, y, grid, palette, where)
    return sheet
