#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Checks the code's shape against the layer table of docs/architecture.md.

Each layer owns a folder and, for its public headers, an include root. A
file may include its own layer's headers (public, or private ones beside
it), the public headers of the layers its row allows, the standard library,
and the outside libraries its row names (includes.py). With --graph, every
link between the build's targets must follow the same rows (link_graph.py).
The table must have no cycle, the document's diagram must be the one drawn
from the table (layer_table.py; --write-diagram redraws it), and every file
the document names must exist.
Anything else is reported as `file:line: message` and the exit status is 1.
Standard library only.
"""

import argparse
import pathlib
import sys

from includes import check_includes
from layer_table import (TableError, check_diagram, check_document_paths, read_table,
                         write_diagram)
from link_graph import check_links, load


def check(root, doc, graph=None):
    """Every problem with the tree at `root`, and with the link graph the
    build wrote when `graph` names it."""
    try:
        layers = read_table(doc, root)
        problems = check_diagram(doc, layers) + check_document_paths(root, doc)
    except TableError as error:
        return [str(error)]
    problems += check_includes(root, layers)
    if graph is not None:
        problems += check_links(load(graph), layers)
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--root", type=pathlib.Path, default=here,
                        help="the repository to check (default: this one)")
    parser.add_argument("--graph", type=pathlib.Path,
                        help="the link graph a configured build folder holds "
                             "(<build>/cindervault-link-graph.json)")
    parser.add_argument("--write-diagram", action="store_true",
                        help="redraw the document's layer diagram from its table")
    args = parser.parse_args(argv)
    root = args.root.resolve()
    doc = root / "docs" / "architecture.md"
    if args.write_diagram:
        try:
            write_diagram(doc, read_table(doc, root))
        except TableError as error:
            print(error, file=sys.stderr)
            return 1
        return 0
    problems = check(root, doc, args.graph)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} problem(s) against the layer table", file=sys.stderr)
        return 1
    what = "include and link" if args.graph else "include"
    print(f"check_layers: every {what} under src/ follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
