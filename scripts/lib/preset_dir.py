#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Prints the build folder of a configure preset of CMakePresets.json (or of
CMakeUserPresets.json), following its `inherits`, so that scripts/configure
can look at the folder before CMake does.

    preset_dir.py <source dir> <preset>
"""
import json
import sys
from pathlib import Path


def load_presets(source: Path) -> dict:
    presets = {}
    for name in ("CMakePresets.json", "CMakeUserPresets.json"):
        path = source / name
        if path.is_file():
            for preset in json.loads(path.read_text()).get("configurePresets", []):
                presets[preset["name"]] = preset
    return presets


def binary_dir(presets: dict, name: str) -> str | None:
    """The first binaryDir on the inheritance path, parents in their order."""
    preset = presets.get(name)
    if preset is None:
        return None
    if "binaryDir" in preset:
        return preset["binaryDir"]
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        found = binary_dir(presets, parent)
        if found is not None:
            return found
    return None


def main() -> int:
    source, name = Path(sys.argv[1]).resolve(), sys.argv[2]
    presets = load_presets(source)
    if name not in presets or presets[name].get("hidden"):
        visible = sorted(n for n, p in presets.items() if not p.get("hidden"))
        print(f"no configure preset '{name}'; the presets are: {', '.join(visible)}",
              file=sys.stderr)
        return 2
    found = binary_dir(presets, name)
    if found is None:
        print(f"the preset '{name}' names no build folder", file=sys.stderr)
        return 2
    print(found.replace("${sourceDir}", str(source))
          .replace("${presetName}", name)
          .replace("${sourceDirName}", source.name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
