#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Builds the sprite sheet PNG and its catalogue from their text source
(standard library only).

    make_sheet.py [--source DIR] [--out FILE] [--header FILE] [--preview DIR]

By default it reads assets/sprites and writes assets/sprites.png and the
catalogue header src/core/include/cindervault/core/world/sheet.hpp. With
--preview it also writes sheet.png and scene.png into DIR: the art as the game
shows it, to look at while drawing.
"""

import argparse
import pathlib
import sys

import catalogue
import png_io
import preview
import sheet_source

ROOT = pathlib.Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=ROOT / "assets" / "sprites")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "assets" / "sprites.png")
    parser.add_argument("--header", type=pathlib.Path, default=ROOT / catalogue.HEADER)
    parser.add_argument("--preview", type=pathlib.Path, help="folder for the preview pictures")
    parser.add_argument("--zoom", type=int, default=2, help="enlargement of sheet.png")
    args = parser.parse_args()
    try:
        sheet = sheet_source.build_sheet(args.source)
        sprites, pieces = catalogue.read_catalogue(args.source)
    except sheet_source.SourceError as error:
        print(f"make_sheet: {error}", file=sys.stderr)
        return 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(png_io.encode(sheet))
    args.header.parent.mkdir(parents=True, exist_ok=True)
    args.header.write_text(catalogue.header_text(sprites, pieces))
    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        sheet_picture = preview.enlarge(preview.sheet_preview(sheet), args.zoom)
        (args.preview / "sheet.png").write_bytes(png_io.encode(sheet_picture))
        (args.preview / "scene.png").write_bytes(png_io.encode(preview.scene_preview(sheet)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
