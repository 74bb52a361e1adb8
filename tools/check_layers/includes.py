# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Every inclusion under src/ against the layer table: #include and
#include_next (also through a macro, `#define H <SDL.h>` then `#include H`)
and C++20 header-unit imports, in every file the build may compile or
include, whatever its extension."""

import re

from layer_table import LIBRARY_HEADERS, LIBRARY_MACROS, owner_of

# Files under src/ that are not C or C++: the build's own and documents.
NOT_CODE_NAMES = {"CMakeLists.txt"}
NOT_CODE_SUFFIXES = {".cmake", ".md", ".txt", ".json", ".py", ".sh", ".png", ".ttf"}
# Every other angle-bracket header must be the standard library's: a bare
# lower-case name without an extension (<vector>, <cstdint>).
STANDARD_HEADER = re.compile(r"^[a-z_0-9]+$")
DIRECTIVE = re.compile(r"^\s*#\s*(include|include_next)\b\s*(.*?)\s*$")
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)(?!\()\s+(.+?)\s*$")
IMPORT = re.compile(r"^\s*(?:export\s+)?import\s+(.+?)\s*;")
HEADER_NAME = re.compile(r'^(<)([^>]+)>$|^(")([^"]+)"$')
STANDARD_MODULES = {"std", "std.compat"}


# Comments (a line comment goes on past a backslash at its end) and the
# literals that may hold comment-like text, in the order they start.
COMMENT_OR_LITERAL = re.compile(
    r"//(?:\\\n|[^\n])*|/\*.*?(?:\*/|\Z)"
    r'|\bR"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.S)


def strip_comments(text):
    """The text with comments blanked and literals kept, newlines where
    they were, so line numbers stay."""
    def blank(match):
        found = match.group(0)
        if found.startswith("//"):
            return re.sub(r"[^\n]", " ", found)
        if found.startswith("/*"):
            return " " + "\n" * found.count("\n")
        return found
    return COMMENT_OR_LITERAL.sub(blank, text)


def logical_lines(text):
    """(line number, line) pairs with comments gone and lines continued by
    a backslash joined, numbered by their first line."""
    lines = strip_comments(text).split("\n")
    result, number = [], 0
    while number < len(lines):
        first, line = number + 1, lines[number]
        while line.endswith("\\") and number + 1 < len(lines):
            number += 1
            line = line[:-1] + lines[number]
        result.append((first, line))
        number += 1
    return result


def source_files(root):
    """Every file under src/ that may be compiled or included."""
    for path in sorted((root / "src").rglob("*")):
        if path.is_file() and path.name not in NOT_CODE_NAMES \
                and path.suffix not in NOT_CODE_SUFFIXES:
            yield path


def read_source(path):
    try:
        return path.read_text(encoding="utf-8")
    except UnicodeDecodeError:
        return None


class Scan:
    """The inclusions of one file: (line, spelling) where spelling is
    `<h>`, `"h"`, a macro's name or a module's name, and the header-name
    macros the file defines."""

    def __init__(self, text):
        self.includes, self.imports, self.defines = [], [], {}
        for number, line in logical_lines(text):
            if match := DIRECTIVE.match(line):
                self.includes.append((number, match.group(2)))
            elif match := DEFINE.match(line):
                self.defines.setdefault(match.group(1), []).append(match.group(2))
            elif match := IMPORT.match(line):
                self.imports.append((number, match.group(1)))


def resolve(spelling, own, everywhere, depth=0):
    """The header names a spelling stands for: itself when it is one, the
    values of its macro otherwise (the file's own definitions first, else
    any under src/), followed through macros that name macros."""
    if HEADER_NAME.match(spelling):
        return [spelling]
    if depth > 8 or not re.fullmatch(r"[A-Za-z_]\w*", spelling):
        return []
    values = own.get(spelling) or everywhere.get(spelling, [])
    found = []
    for value in values:
        found += resolve(value, own, everywhere, depth + 1)
    return found


def check_includes(root, layers):
    files = list(source_files(root))
    scans, everywhere = {}, {}
    queue = list(files)
    while queue:
        path = queue.pop()
        if path in scans:
            continue
        text = read_source(path)
        if text is None:
            continue
        scans[path] = scan = Scan(text)
        for name, values in scan.defines.items():
            everywhere.setdefault(name, []).extend(values)
        # A file that another includes beside itself is scanned too, even
        # with an extension the list above leaves out.
        for _, spelling in scan.includes:
            match = HEADER_NAME.match(spelling)
            if match and match.group(3):
                beside = (path.parent / match.group(4)).resolve()
                if beside.is_file() and beside.is_relative_to(root / "src"):
                    queue.append(beside)

    problems = []
    for path in sorted(scans):
        rel = path.relative_to(root).as_posix()
        layer = owner_of(rel, layers)
        if layer is None:
            problems.append(f"{rel}:1: no layer of the table owns this folder")
            continue
        scan = scans[path]
        for number, spelling in scan.includes:
            where = f"{rel}:{number}"
            headers = resolve(spelling, scan.defines, everywhere)
            library = next((n for n, p in LIBRARY_MACROS.items() if p.match(spelling)), None)
            if library is not None and not headers:
                if library not in layer.libraries:
                    problems.append(f"{where}: layer {layer.name} may not use {library} "
                                    f"(#include {spelling})")
            elif not headers:
                problems.append(f"{where}: #include {spelling}: no header name, and no "
                                "#define under src/ that gives one")
            for header in headers:
                problems += check_one(root, layers, layer, path, where, header)
        for number, name in scan.imports:
            where = f"{rel}:{number}"
            if HEADER_NAME.match(name):
                problems += check_one(root, layers, layer, path, where, name)
            elif name not in STANDARD_MODULES:
                problems.append(f"{where}: import {name}: the table knows no module; "
                                "include the layer's headers")
    return problems


def public_header_owner(root, layers, header):
    for layer in layers.values():
        if layer.include_root and (root / layer.include_root / header).is_file():
            return layer
    return None


def check_one(root, layers, layer, path, where, spelled):
    """Problems with one header name, spelled with its brackets or quotes,
    included by `path` of `layer`."""
    match = HEADER_NAME.match(spelled)
    bracket = match.group(1) or match.group(3)
    header = match.group(2) or match.group(4)
    if header.startswith("cindervault/"):
        target = public_header_owner(root, layers, header)
        if target is None:
            return [f"{where}: {header} is no layer's public header"]
        if target is not layer and target.name not in layer.uses:
            return [f"{where}: layer {layer.name} may not include {header} (layer {target.name})"]
        return []
    if bracket == '"':
        beside = (path.parent / header).resolve()
        if not beside.is_file() or not beside.is_relative_to(root) \
                or owner_of(beside.relative_to(root).as_posix(), layers) is not layer:
            return [f"{where}: \"{header}\" is not a header of layer {layer.name} beside this "
                    "file; include another layer's public header as \"cindervault/<layer>/...\""]
        return []
    library = next((n for n, p in LIBRARY_HEADERS.items() if p.search(header)), None)
    if library is not None:
        if library not in layer.libraries:
            return [f"{where}: layer {layer.name} may not use {library} (<{header}>)"]
        return []
    if not STANDARD_HEADER.match(header):
        return [f"{where}: <{header}> is neither the standard library nor a library of the table"]
    return []
