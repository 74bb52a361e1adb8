#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Builds the application icons from their text source (standard library only).

    make_icons.py [--source DIR] [--palette FILE] [--out DIR] [--compare DIR]

The small sizes are drawn by hand, one grid each, in assets/icons/<N>.txt
(header `icon <N>`, colours from the sprite sheet's palette). The large sizes
are whole-number enlargements of one of them with nearest-neighbour sampling,
so every texel stays a crisp square. By default it writes assets/icons/<N>.png.
With --compare it also checks that the PNGs in that folder show exactly what
was just made, and fails naming the ones that differ.
"""

import argparse
import pathlib
import sys

import png_io
import sheet_source

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Every size the desktop asks for, and the drawing it is made from: size ->
# (master size, enlargement). A size whose master is itself is drawn by hand.
SIZES = {
    16: (16, 1),
    22: (22, 1),
    24: (24, 1),
    32: (32, 1),
    48: (24, 2),
    64: (32, 2),
    128: (32, 4),
    256: (32, 8),
    512: (32, 16),
}


def enlarge(image, factor):
    """Nearest-neighbour enlargement by a whole factor: each texel becomes a square."""
    if factor == 1:
        return image
    out = png_io.Image(image.width * factor, image.height * factor)
    stride = image.width * 4
    for y in range(image.height):
        row = bytearray()
        for x in range(image.width):
            row += image.pixels[y * stride + x * 4 : y * stride + x * 4 + 4] * factor
        for copy in range(factor):
            start = (y * factor + copy) * len(row)
            out.pixels[start : start + len(row)] = row
    return out


def read_masters(source_dir, palette_path):
    """The hand-drawn icons of `source_dir`, by size, painted with the palette."""
    palette = sheet_source.read_palette(palette_path)
    masters = {}
    for path in sorted(pathlib.Path(source_dir).glob("*.txt")):
        for _x, _y, size, _h, grid, where in sheet_source.read_drawings(
            path, sheet_source.ICON_HEADERS
        ):
            if size in masters:
                raise sheet_source.SourceError(f"{where}: a second {size}-pixel icon")
            image = png_io.Image(size, size)
            sheet_source.paint(image, 0, 0, grid, palette, where)
            masters[size] = image
    return masters


def build_icons(source_dir, palette_path):
    """Returns {size: Image} for every size in SIZES."""
    masters = read_masters(source_dir, palette_path)
    icons = {}
    for size, (master, factor) in SIZES.items():
        if master not in masters:
            raise sheet_source.SourceError(f"{source_dir}: no {master}-pixel icon to make {size}")
        icons[size] = enlarge(masters[master], factor)
    return icons


def differing(icons, folder):
    """Names of the PNGs in `folder` that are missing or show other pixels than `icons`."""
    wrong = []
    for size, image in icons.items():
        path = pathlib.Path(folder) / f"{size}.png"
        try:
            committed = png_io.decode(path.read_bytes())
        except (OSError, ValueError):
            wrong.append(path.name)
            continue
        if (committed.width, committed.height, committed.pixels) != (
            image.width,
            image.height,
            image.pixels,
        ):
            wrong.append(path.name)
    return wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    icons_dir = ROOT / "assets" / "icons"
    parser.add_argument("--source", type=pathlib.Path, default=icons_dir)
    parser.add_argument(
        "--palette", type=pathlib.Path, default=ROOT / "assets" / "sprites" / "palette.txt"
    )
    parser.add_argument("--out", type=pathlib.Path, default=icons_dir)
    parser.add_argument("--compare", type=pathlib.Path, help="folder of committed icons to check")
    args = parser.parse_args()
    try:
        icons = build_icons(args.source, args.palette)
    except sheet_source.SourceError as error:
        print(f"make_icons: {error}", file=sys.stderr)
        return 1
    args.out.mkdir(parents=True, exist_ok=True)
    for size, image in icons.items():
        (args.out / f"{size}.png").write_bytes(png_io.encode(image))
    if args.compare:
        wrong = differing(icons, args.compare)
        if wrong:
            print(
                f"make_icons: out of date in {args.compare}: {', '.join(wrong)}; "
                "run tools/make_sheet/make_icons.py",
                file=sys.stderr,
            )
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
