# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Pictures for looking at the art the way the game shows it.

`sheet_preview` lays every cell out at the game's size (32-pixel cells enlarged
to 48 with nearest-texel sampling) on the game's dark background, with a
column of quarter-brightness copies, as remembered rooms show walls and doors.
`scene_preview` builds a small mock map: a lit room with the player, monsters,
hearts and items, a remembered room beside it, and a lit lair with the dragon
and its fire below.
"""

import math

from png_io import Image

CELL = 32
SHOWN = 48
GAP = 8
BACKGROUND = (26, 26, 26, 255)  # the game clears to (0.1, 0.1, 0.1)
LIT = (1.0, 1.0, 1.0, 1.0)
REMEMBERED = (0.25, 0.25, 0.25, 1.0)
HEART_CONTAINER = (0.2, 0.5, 0.8, 0.3)
HEART_FILL = (0.7, 0.05, 0.05, 1.0)
HEART_PIECES = ((0, 64), (12, 64), (0, 76), (12, 76))
CORPSE_ALPHA = 0.2
CORPSE_ANGLE = math.radians(72)


def draw(canvas, sheet, source, dest, tint=LIT, mirrored=False, angle=0.0):
    """Draws a source rectangle of the sheet into dest, like one sprite quad of the game."""
    sx, sy, sw, sh = source
    dx, dy, dw, dh = dest
    cx, cy = dx + dw / 2, dy + dh / 2
    cos_a, sin_a = math.cos(angle), math.sin(angle)
    reach = int(math.ceil(math.hypot(dw, dh) / 2)) + 1
    for py in range(int(cy) - reach, int(cy) + reach + 1):
        for px in range(int(cx) - reach, int(cx) + reach + 1):
            if not (0 <= px < canvas.width and 0 <= py < canvas.height):
                continue
            # Undo the rotation about the centre, then map into the source rectangle.
            rx, ry = px + 0.5 - cx, py + 0.5 - cy
            ux = cos_a * rx + sin_a * ry + dw / 2
            uy = -sin_a * rx + cos_a * ry + dh / 2
            if not (0 <= ux < dw and 0 <= uy < dh):
                continue
            tx = int(ux * sw / dw)
            ty = int(uy * sh / dh)
            if mirrored:
                tx = sw - 1 - tx
            texel = sheet.get(sx + tx, sy + ty)
            alpha = texel[3] / 255 * tint[3]
            if alpha < 1 / 256:
                continue
            under = canvas.get(px, py)
            mixed = [
                round(texel[c] * tint[c] * alpha + under[c] * (1 - alpha)) for c in range(3)
            ]
            canvas.set(px, py, (*mixed, 255))


def draw_hearts(canvas, sheet, tint, amount, maximum, x, y):
    """The health display over a creature, laid out as the game lays it out."""
    count = -(-amount // 4)
    if count <= 0:
        return
    full = -(-maximum // 4)
    rows = -(-full // 3)
    columns = 3 if rows > 1 else full
    size = SHOWN * 6 // 16
    left = x + SHOWN // 2 - columns * size // 2
    top = y - rows * size
    for i in range(count):
        rest = amount - 4 * i
        piece = 0 if rest >= 4 else 4 - rest
        px, py = HEART_PIECES[piece]
        dest = (left + (i % 3) * size, top + (i // 3) * size, size, size)
        draw(canvas, sheet, (px, py, 12, 12), dest, tint)


def sheet_preview(sheet):
    columns, rows = sheet.width // CELL, sheet.height // CELL
    step = SHOWN + GAP
    canvas = Image((columns + 1) * step + GAP * 3, rows * step + GAP, BACKGROUND)
    for row in range(rows):
        for column in range(columns):
            source = (column * CELL, row * CELL, CELL, CELL)
            draw(canvas, sheet, source, (GAP + column * step, GAP + row * step, SHOWN, SHOWN))
        dimmed = (GAP * 3 + columns * step, GAP + row * step, SHOWN, SHOWN)
        draw(canvas, sheet, (0, row * CELL, CELL, CELL), dimmed, REMEMBERED)
    return canvas


def _sprite(row, frame=0):
    return (frame * CELL, row * CELL, CELL, CELL)


def _room(things, x0, y0, width, height, doors):
    for x in range(x0, x0 + width):
        for y in range(y0, y0 + height):
            edge = x in (x0, x0 + width - 1) or y in (y0, y0 + height - 1)
            if edge:
                things.append((x, y, 15 if (x, y) in doors else 1, 0, False, None))


def _scene_things():
    """(cell x, cell y, sheet row, frame, mirrored, hearts (hp, max) or 'corpse')."""
    lit, remembered = [], []
    _room(lit, 0, 0, 8, 7, {(7, 3), (3, 6)})
    _room(remembered, 8, 0, 7, 7, {(11, 6)})
    lit += [
        (3, 3, 0, 0, False, (12, 12)),
        (4, 3, 3, 1, False, (10, 10)),
        (2, 4, 3, 2, False, (4, 10)),
        (5, 4, 12, 0, False, (12, 12)),
        (6, 4, 12, 1, True, (7, 12)),
        (5, 2, 3, 0, False, (10, 10)),
        (1, 1, 4, 0, False, None),
        (2, 1, 5, 0, False, None),
        (3, 1, 6, 0, False, None),
        (4, 1, 7, 0, False, None),
        (1, 2, 8, 0, False, None),
        (1, 3, 9, 0, False, None),
        (1, 4, 10, 0, False, None),
        (6, 1, 14, 0, False, None),
        (1, 5, 17, 0, False, None),
        (6, 5, 3, 0, False, "corpse"),
        (4, 5, 12, 1, True, "corpse"),
    ]
    remembered += [(10, 3, 3, 0, False, "corpse"), (12, 2, 12, 1, True, "corpse")]
    lair = []
    _room(lair, 0, 7, 15, 7, {(3, 7)})
    lair += [
        (2, 9, 13, 0, False, (36, 36)),
        (5, 9, 13, 1, False, (30, 36)),
        (8, 9, 13, 2, False, (17, 36)),
        (11, 9, 13, 3, True, (12, 36)),
        (3, 11, 16, 0, False, None),
        (4, 11, 16, 1, False, None),
        (5, 11, 16, 2, False, None),
        (6, 11, 16, 3, False, None),
        (7, 11, 16, 3, True, None),
        (8, 11, 16, 4, False, None),
        (10, 11, 11, 0, False, None),
        (12, 11, 0, 0, False, (5, 12)),
    ]
    return [(t, LIT) for t in lit + lair] + [(t, REMEMBERED) for t in remembered]


def scene_preview(sheet):
    canvas = Image(15 * SHOWN, 14 * SHOWN + SHOWN, BACKGROUND)
    top = SHOWN  # room for the hearts of the top row
    things = _scene_things()
    for want_corpse in (True, False):
        for (x, y, row, frame, mirrored, extra), tint in things:
            if (extra == "corpse") != want_corpse:
                continue
            dest = (x * SHOWN, top + y * SHOWN, SHOWN, SHOWN)
            if extra == "corpse":
                faded = (tint[0], tint[1], tint[2], CORPSE_ALPHA)
                draw(canvas, sheet, _sprite(row, frame), dest, faded, mirrored, CORPSE_ANGLE)
            else:
                draw(canvas, sheet, _sprite(row, frame), dest, tint, mirrored)
    for (x, y, _row, _frame, _mirrored, extra), _tint in things:
        if isinstance(extra, tuple):
            hp, most = extra
            sx, sy = x * SHOWN, top + y * SHOWN
            draw_hearts(canvas, sheet, HEART_CONTAINER, most, most, sx, sy)
            draw_hearts(canvas, sheet, HEART_FILL, hp, most, sx, sy)
    return canvas


def enlarge(image, factor):
    """Nearest-neighbour enlargement by a whole factor, to look at single texels."""
    out = Image(image.width * factor, image.height * factor)
    for y in range(out.height):
        for x in range(out.width):
            out.set(x, y, image.get(x // factor, y // factor))
    return out
