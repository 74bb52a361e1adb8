# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Prints line and branch coverage per layer from gcovr's JSON summary.

    python3 scripts/lib/coverage_layers.py <summary.json>

A file's layer is its folder under src/ (src/render/draw/ belongs to render).
The rules, the per-frame logic and the simulator have goals; a layer below
its goal is marked, and the exit status is 3 when any is.
"""
import json
import sys
from collections import OrderedDict

# The order of the layer table in docs/architecture.md, lowest first.
LAYERS = ["base", "core", "game", "sim", "log", "assets", "render", "view", "app"]
# Lines and branches, in per cent, that a layer is expected to reach.
GOALS = {"core": (95.0, 85.0), "game": (95.0, 85.0), "sim": (90.0, None)}


def percent(covered, total):
    return 100.0 * covered / total if total else 100.0


def cell(covered, total):
    return f"{percent(covered, total):5.1f}% {covered:>5}/{total:<5}" if total else "    --"


def main(path):
    with open(path, encoding="utf-8") as f:
        summary = json.load(f)
    totals = OrderedDict((layer, [0, 0, 0, 0]) for layer in LAYERS)
    for entry in summary["files"]:
        parts = entry["filename"].split("/")
        if len(parts) < 3 or parts[0] != "src":
            continue
        row = totals.setdefault(parts[1], [0, 0, 0, 0])
        row[0] += entry["line_covered"]
        row[1] += entry["line_total"]
        row[2] += entry["branch_covered"]
        row[3] += entry["branch_total"]

    below = []
    print(f"{'layer':<8} {'lines':<19} {'branches':<19} goal (lines, branches)")
    for layer, (lc, lt, bc, bt) in totals.items():
        if lt == 0:
            continue
        goal = GOALS.get(layer)
        note = ""
        if goal:
            note = f">= {goal[0]:.0f}%" + (f", >= {goal[1]:.0f}%" if goal[1] else "")
            if percent(lc, lt) < goal[0] or (goal[1] and percent(bc, bt) < goal[1]):
                note += "  BELOW THE GOAL"
                below.append(layer)
        print(f"{layer:<8} {cell(lc, lt):<19} {cell(bc, bt):<19} {note}")
    lc, lt, bc, bt = (sum(row[i] for row in totals.values()) for i in range(4))
    print(f"{'all':<8} {cell(lc, lt):<19} {cell(bc, bt):<19}")
    return 3 if below else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1]))
