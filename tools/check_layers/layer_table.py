# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The layer table of docs/architecture.md: reading it, checking that it is
a stack (no cycle, every folder present), and the diagram drawn from it."""

import re

# How an outside library's headers are recognised in an #include.
LIBRARY_HEADERS = {
    "SDL2": re.compile(r"^SDL[_.A-Za-z0-9]*\.h$"),
    "OpenGL": re.compile(r"^GL/"),
    "FreeType": re.compile(r"^(ft2build\.h|freetype/)"),
    "libspng": re.compile(r"^spng\.h$"),
    "nlohmann-json": re.compile(r"^nlohmann/"),
    "X11": re.compile(r"^X11/"),
    # the operating system's interface beyond the C++ library: processes,
    # signals, the dynamic loader
    "POSIX": re.compile(r"^(unistd|signal|dlfcn)\.h$|^sys/[a-z]+\.h$"),
    "Emscripten": re.compile(r"^emscripten(\.h$|/)"),
    # the Windows API and the C runtime's stream modes, for the Windows build
    "Windows": re.compile(r"^(windows|shellapi|io|fcntl)\.h$"),
}
# Libraries whose headers name their other headers with macros, as
# FreeType does (`#include FT_FREETYPE_H` after <ft2build.h>).
LIBRARY_MACROS = {
    "FreeType": re.compile(r"^FT_[A-Z0-9_]+_H$"),
}
TABLE_START = "<!-- layer table -->"
DIAGRAM_START = "<!-- layer diagram -->"
COLUMNS = ["layer", "folder", "include root", "may include", "libraries"]


class TableError(Exception):
    """The document's table or diagram cannot be used as it stands."""


class Layer:
    def __init__(self, name, folder, include_root, uses, libraries):
        self.name = name
        self.folder = folder
        self.include_root = include_root
        self.uses = uses
        self.libraries = libraries

    def owns(self, relative):
        """Whether the repository path `relative` lies in this layer's folder."""
        return relative == self.folder or relative.startswith(self.folder.rstrip("/") + "/")


def cells(line):
    return [c.strip().strip("`") for c in line.strip().strip("|").split("|")]


def names(cell):
    if cell in ("", "—", "-"):
        return []
    return [n.strip().strip("`") for n in cell.split(",")]


def read_table(doc, root=None):
    """The layers, in the table's order: the first Markdown table after the
    marker comment. With `root`, each layer's folder must exist there."""
    lines = doc.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(TABLE_START)
    except ValueError:
        raise TableError(f"{doc}: no '{TABLE_START}' marker before the layer table")
    rows = []
    for line in lines[start + 1:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        rows.append(cells(line))
    header, body = rows[0], rows[2:]
    if [h.lower() for h in header] != COLUMNS:
        raise TableError(f"{doc}: the layer table's columns must be {COLUMNS}, not {header}")
    layers = {}
    for row in body:
        name, folder, include_root, uses, libraries = row
        layers[name] = Layer(name, folder, include_root if include_root not in ("", "—") else None,
                             names(uses), names(libraries))
    for layer in layers.values():
        for other in layer.uses:
            if other not in layers:
                raise TableError(f"{doc}: layer {layer.name} may include unknown layer {other}")
        for library in layer.libraries:
            if library not in LIBRARY_HEADERS:
                raise TableError(f"{doc}: layer {layer.name} names unknown library {library}")
        if root is not None and not (root / layer.folder).is_dir():
            raise TableError(f"{doc}: layer {layer.name}'s folder {layer.folder} does not exist")
    cycle = find_cycle(layers)
    if cycle:
        raise TableError(f"{doc}: the layer table has a cycle: {' → '.join(cycle)}")
    return layers


def find_cycle(layers):
    """A list of layer names that lead back to the first one, or None."""
    done, path = set(), []

    def visit(name):
        if name in path:
            return path[path.index(name):] + [name]
        if name in done:
            return None
        path.append(name)
        for other in layers[name].uses:
            found = visit(other)
            if found:
                return found
        path.pop()
        done.add(name)
        return None

    for name in layers:
        found = visit(name)
        if found:
            return found
    return None


def owner_of(relative, layers):
    """The layer whose folder holds the repository path `relative` (the
    longest folder wins: src/render/draw is draw's, not render's)."""
    best = None
    for layer in layers.values():
        if layer.owns(relative) and (best is None or len(layer.folder) > len(best.folder)):
            best = layer
    return best


def reachable(layers, name):
    seen, todo = set(), list(layers[name].uses)
    while todo:
        other = todo.pop()
        if other not in seen:
            seen.add(other)
            todo.extend(layers[other].uses)
    return seen


def diagram(layers):
    """The stack drawn from the table: one row of layers per height, each
    with an arrow to the layers it uses directly (what those use in turn is
    left out), the layers that use no other at the bottom."""
    height = {}

    def height_of(name):
        if name not in height:
            height[name] = 1 + max((height_of(o) for o in layers[name].uses), default=-1)
        return height[name]

    for name in layers:
        height_of(name)
    order = list(layers)
    width = max(len(name) for name in layers) + 3
    rows = []
    for level in range(max(height.values()), 0, -1):
        for name in (n for n in order if height[n] == level):
            uses = layers[name].uses
            indirect = set().union(*(reachable(layers, u) for u in uses))
            direct = [u for u in order if u in uses and u not in indirect]
            rows.append(f"{name} {'─' * (width - len(name) - 1)}▶ {', '.join(direct)}")
        rows.append("")
    rows.append("   ".join(n for n in order if height[n] == 0))
    return rows


def read_diagram(doc):
    """The lines of the fenced block after the diagram marker, and where
    they start and end in the document's lines."""
    lines = doc.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(DIAGRAM_START)
    except ValueError:
        raise TableError(f"{doc}: no '{DIAGRAM_START}' marker before the layer diagram")
    if start + 1 >= len(lines) or not lines[start + 1].startswith("```"):
        raise TableError(f"{doc}: a fenced block must follow '{DIAGRAM_START}'")
    try:
        end = lines.index("```", start + 2)
    except ValueError:
        raise TableError(f"{doc}: the layer diagram's block is not closed")
    return lines, start + 2, end


def check_diagram(doc, layers):
    lines, begin, end = read_diagram(doc)
    if lines[begin:end] != diagram(layers):
        return [f"{doc.name}:{begin + 1}: the layer diagram does not match the layer table; "
                "run tools/check_layers/check_layers.py --write-diagram"]
    return []


def write_diagram(doc, layers):
    lines, begin, end = read_diagram(doc)
    lines[begin:end] = diagram(layers)
    doc.write_text("\n".join(lines) + "\n", encoding="utf-8")


# A repository path in backquotes, as the document names files and folders
# (placeholders such as <layer> and elisions are not paths).
DOCUMENT_PATH = re.compile(
    r"`((?:src|tests|tools|cmake|bench|scripts|assets|packaging|docs)/[^`<>…*\s]*)`")


def check_document_paths(root, doc):
    """Every file and folder the document names must exist, so that a move
    or a rename cannot leave the map behind."""
    problems = []
    for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), 1):
        for path in DOCUMENT_PATH.findall(line):
            if not (root / path).exists():
                problems.append(f"{doc.name}:{number}: {path} does not exist")
    return problems
