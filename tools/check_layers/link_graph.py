# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The build's link graph against the layer table. The build writes the
graph (cmake/LinkGraph.cmake): each target, the folder whose CMakeLists.txt
declares it, and its link items as target_link_libraries left them.

A target belongs to the layer whose folder declares it (its checked twin
too). A layer's target may link the targets of its own layer, of the layers
its row allows, and the build's settings declared in the top-level
CMakeLists.txt (such as the warning set); never a test's, a benchmark's or
a tool's. Targets outside every layer (tests, benchmarks, tools) may link
any layer."""

import json
import re

from layer_table import owner_of

# Pieces of a link item that may name a target: generator expressions are
# split at their punctuation, `$<LINK_ONLY:name>` gives `name`.
PIECES = re.compile(r"[$<>,;]")


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))["targets"]


def linked_names(item, known):
    """The project's targets a link item names, generator expressions
    included (both branches of a choice count)."""
    found = []
    for piece in PIECES.split(item):
        if "::" not in piece and ":" in piece:
            piece = piece.rsplit(":", 1)[1]
        if piece in known and piece not in found:
            found.append(piece)
    return found


def check_links(targets, layers):
    by_name = {t["name"]: t for t in targets}
    problems = []
    for target in targets:
        folder = target["folder"]
        layer = owner_of(folder, layers) if folder else None
        if layer is None:
            if folder.startswith("src/"):
                problems.append(f"{folder}/CMakeLists.txt: {target['name']}: no layer of the "
                                "table owns this folder")
            continue
        for item in target["links"]:
            for name in linked_names(item, by_name):
                other = by_name[name]["folder"]
                used = owner_of(other, layers) if other else None
                where = f"{folder}/CMakeLists.txt: {target['name']} links {name}"
                if used is None:
                    if other:
                        problems.append(f"{where} ({other}), which is in no layer: a layer links "
                                        "only layers and the build's settings")
                elif used is not layer and used.name not in layer.uses:
                    problems.append(f"{where}: layer {layer.name} may not use layer {used.name}")
    return sorted(set(problems))
