#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Checks every #include under src/ against the layer table of
docs/architecture.md.

Each layer owns a folder and, for its public headers, an include root.
A file may include its own layer's headers (public, or private ones beside
it), the public headers of the layers its row allows, the standard library,
and the outside libraries its row names. Anything else is reported as
`file:line: message` and the exit status is 1. Standard library only.
"""

import argparse
import pathlib
import re
import sys

# How an outside library's headers are recognised in an #include.
LIBRARY_HEADERS = {
    "SDL2": re.compile(r"^SDL[_.A-Za-z0-9]*\.h$"),
    "OpenGL": re.compile(r"^GL/"),
    "FreeType": re.compile(r"^(ft2build\.h|freetype/)"),
    "libspng": re.compile(r"^spng\.h$"),
    "nlohmann-json": re.compile(r"^nlohmann/"),
}
# Every other angle-bracket header must be the standard library's: a bare
# lower-case name without an extension (<vector>, <cstdint>).
STANDARD_HEADER = re.compile(r"^[a-z_0-9]+$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TABLE_START = "<!-- layer table -->"


class Layer:
    def __init__(self, name, folder, include_root, uses, libraries):
        self.name = name
        self.folder = folder
        self.include_root = include_root
        self.uses = uses
        self.libraries = libraries


def cells(line):
    return [c.strip().strip("`") for c in line.strip().strip("|").split("|")]


def names(cell):
    return set() if cell in ("", "—", "-") else {n.strip().strip("`") for n in cell.split(",")}


def read_table(doc):
    """The layer table: the first Markdown table after the marker comment."""
    lines = doc.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(TABLE_START)
    except ValueError:
        raise SystemExit(f"{doc}: no '{TABLE_START}' marker before the layer table")
    rows = []
    for line in lines[start + 1:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        rows.append(cells(line))
    header, body = rows[0], [r for r in rows[2:]]
    want = ["layer", "folder", "include root", "may include", "libraries"]
    if [h.lower() for h in header] != want:
        raise SystemExit(f"{doc}: the layer table's columns must be {want}, not {header}")
    layers = {}
    for row in body:
        name, folder, root, uses, libraries = row
        layers[name] = Layer(name, folder, root if root not in ("", "—") else None,
                             names(uses), names(libraries))
    for layer in layers.values():
        for other in layer.uses:
            if other not in layers:
                raise SystemExit(f"{doc}: layer {layer.name} may include unknown layer {other}")
        for library in layer.libraries:
            if library not in LIBRARY_HEADERS:
                raise SystemExit(f"{doc}: layer {layer.name} names unknown library {library}")
    return layers


def owner_of(path, layers, root):
    """The layer whose folder holds `path` (the longest folder wins)."""
    rel = path.relative_to(root).as_posix()
    best = None
    for layer in layers.values():
        if rel.startswith(layer.folder.rstrip("/") + "/"):
            if best is None or len(layer.folder) > len(best.folder):
                best = layer
    return best


def public_header_owner(header, layers, root):
    for layer in layers.values():
        if layer.include_root and (root / layer.include_root / header).is_file():
            return layer
    return None


def check(root, doc):
    layers = read_table(doc)
    problems = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        layer = owner_of(path, layers, root)
        if layer is None:
            problems.append(f"{rel}:1: no layer of the table owns this folder")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, header = match.groups()
            where = f"{rel}:{number}"
            if header.startswith("cindervault/"):
                target = public_header_owner(header, layers, root)
                if target is None:
                    problems.append(f"{where}: {header} is no layer's public header")
                elif target is not layer and target.name not in layer.uses:
                    problems.append(f"{where}: layer {layer.name} may not include "
                                    f"{header} (layer {target.name})")
            elif bracket == '"':
                beside = path.parent / header
                if not beside.is_file() or owner_of(beside.resolve(), layers, root) is not layer:
                    problems.append(f"{where}: \"{header}\" is not a header of layer "
                                    f"{layer.name} beside this file; include another layer's "
                                    "public header as \"cindervault/<layer>/...\"")
            else:
                library = next((n for n, p in LIBRARY_HEADERS.items() if p.search(header)), None)
                if library is not None:
                    if library not in layer.libraries:
                        problems.append(f"{where}: layer {layer.name} may not use {library} "
                                        f"(<{header}>)")
                elif not STANDARD_HEADER.match(header):
                    problems.append(f"{where}: <{header}> is neither the standard library "
                                    "nor a library of the table")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--root", type=pathlib.Path, default=here,
                        help="the repository to check (default: this one)")
    args = parser.parse_args(argv)
    root = args.root.resolve()
    problems = check(root, root / "docs" / "architecture.md")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layer table", file=sys.stderr)
        return 1
    print("check_layers: every include under src/ follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
