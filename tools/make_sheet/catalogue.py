# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The sprite sheet's catalogue: the sheet's size and where each named
drawing lies, written as the C++ header the game reads it from.

The cells of one source file form one sprite named after the file without its
number (`12_zombie.txt` is `zombie`); they must lie side by side in one row,
its animation frames from the first. A `piece` with a name is a drawing of its
own. Both become constants of the header, `kZombie` and `kHeartHalf`.
"""

import re

import sheet_source
from sheet_source import CELL_PIXELS, COLUMNS, ROWS, SourceError

# Where the header lives: the lowest layer that draws from the sheet's cells
# (the rules give each entity its sprite).
HEADER = "src/core/include/cindervault/core/world/sheet.hpp"

NAME = re.compile(r"[a-z][a-z0-9_]*\Z")


def _constant(name, where):
    if not NAME.match(name):
        raise SourceError(f"{where}: a drawing's name is lower case letters, digits and '_'")
    return "k" + "".join(part.capitalize() for part in name.split("_"))


def read_catalogue(sprite_dir):
    """Returns (sprites, pieces): sprites as (constant, x, y, frames) and pieces
    as (constant, x, y, width, height), in the order of the source files."""
    sprites, pieces, seen = [], [], {}
    for path in sorted(sprite_dir.glob("*.txt")):
        if path.name == "palette.txt":
            continue
        lines = path.read_text().splitlines()
        cells = []
        for x, y, width, height, _grid, where in sheet_source.read_drawings(path):
            header = lines[int(where.rsplit(":", 1)[1]) - 1]
            if header.split()[0] == "cell":
                cells.append((x, y))
                continue
            name = sheet_source.piece_name(header)
            if name is not None:
                pieces.append((_constant(name, where), x, y, width, height))
                seen.setdefault(pieces[-1][0], []).append(where)
        if not cells:
            continue
        cells.sort()
        first_x, first_y = cells[0]
        if cells != [(first_x + k * CELL_PIXELS, first_y) for k in range(len(cells))]:
            raise SourceError(f"{path}: the cells of a sprite must lie side by side in one row")
        constant = _constant(re.sub(r"^\d+_", "", path.stem), path)
        sprites.append((constant, first_x, first_y, len(cells)))
        seen.setdefault(constant, []).append(str(path))
    for constant, places in seen.items():
        if len(places) > 1:
            raise SourceError(f"{places[1]}: {constant} is named twice")
    return sprites, pieces


def header_text(sprites, pieces):
    """The catalogue as a C++ header, formatted as the house style does."""
    lines = [
        # Split so that the licence tools read only this file's own header.
        "// SPDX-" "FileCopyrightText: 2026 The Cindervault developers",
        "// SPDX-" "License-Identifier: MIT",
        "// The sprite sheet's catalogue: its size and where each drawing lies.",
        "// Made by tools/make_sheet/make_sheet.py from assets/sprites, with the",
        "// sheet itself; edit the drawings and make both again, never this file.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        '#include "cindervault/core/world/rect.hpp"',
        "",
        "namespace cinder::sheet {",
        "",
        f"inline constexpr std::int32_t kCellPixels = {CELL_PIXELS};",
        f"inline constexpr std::int32_t kWidth = {COLUMNS * CELL_PIXELS};",
        f"inline constexpr std::int32_t kHeight = {ROWS * CELL_PIXELS};",
        "",
        "// A drawing of whole cells: its first frame, and how many frames lie side",
        "// by side from it.",
        "struct Sprite {",
        "  Rect first;",
        "  std::int32_t frames;",
        "};",
        "",
    ]
    for constant, x, y, frames in sprites:
        lines.append(
            f"inline constexpr Sprite {constant}{{{{{x}, {y}, {CELL_PIXELS}, {CELL_PIXELS}}}, {frames}}};"
        )
    if pieces:
        lines += ["", "// Drawings of their own size."]
        for constant, x, y, width, height in pieces:
            lines.append(f"inline constexpr Rect {constant}{{{x}, {y}, {width}, {height}}};")
    lines += ["", "}  // namespace cinder::sheet", ""]
    return "\n".join(lines)
