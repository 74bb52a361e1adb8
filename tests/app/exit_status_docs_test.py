# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The exit statuses documented where a user reads them are the game's list.

The list is the ExitStatus enumeration (exit_status.hpp); the failure tests
read their numbers from it by name. Here the manual page's EXIT STATUS
section and the README's table (after its "exit statuses" marker) must name
the same numbers in the same order, the README with the same names, each
with some text.

    exit_status_docs_test.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def header_statuses(root):
    text = (root / "src/app/include/cindervault/app/exit_status.hpp").read_text()
    body = re.search(r"enum class ExitStatus : int \{(.*?)\};", text, re.S)
    if not body:
        fail("no ExitStatus enumeration in exit_status.hpp")
    found = re.findall(r"^\s*([A-Z][A-Za-z]*) = (\d+),", body.group(1), re.M)
    if not found:
        fail("ExitStatus has no values")
    return [(name, int(number)) for name, number in found]


def manual_statuses(root):
    text = (root / "packaging/cindervault.6").read_text()
    section = re.search(r"^\.SH EXIT STATUS\n(.*?)^\.SH ", text, re.S | re.M)
    if not section:
        fail("no EXIT STATUS section in the manual page")
    entries = re.split(r"^\.TP\n", section.group(1), flags=re.M)[1:]
    statuses = []
    for entry in entries:
        match = re.match(r"\.B (\d+)\n(.+)", entry, re.S)
        if not match or not match.group(2).strip():
            fail(f"a manual entry that is not '.B <number>' with text: {entry[:40]!r}")
        statuses.append(int(match.group(1)))
    return statuses


def readme_statuses(root):
    text = (root / "README.md").read_text()
    marker = text.find("<!-- exit statuses -->")
    if marker < 0:
        fail("no '<!-- exit statuses -->' marker in the README")
    rows = []
    for line in text[marker:].splitlines()[1:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if cells[0] in ("status", "---"):
            continue
        if len(cells) != 3 or not cells[0].isdigit() or not cells[2]:
            fail(f"a README row that is not '| number | `Name` | when |': {line}")
        rows.append((cells[1].strip("`"), int(cells[0])))
    return rows


def main():
    root = Path(sys.argv[1])
    statuses = header_statuses(root)
    numbers = [number for _, number in statuses]
    if numbers != sorted(set(numbers)):
        fail(f"ExitStatus's numbers are not distinct and in order: {numbers}")
    manual = manual_statuses(root)
    if manual != numbers:
        fail(f"the manual page lists {manual}, ExitStatus has {numbers}")
    readme = readme_statuses(root)
    if readme != statuses:
        fail(f"the README lists {readme}, ExitStatus has {statuses}")
    print(f"exit statuses {numbers}: the manual page and the README agree with ExitStatus")


if __name__ == "__main__":
    main()
