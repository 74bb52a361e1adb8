#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Makes Debian's source packages known to apt, so `apt-get source` can fetch
# the libraries the web build compiles with emcc. The deb-src entries are
# copies of the Debian archive entries this machine already uses (same
# mirror, suites, components and signing key), written to a file of our own;
# nothing else in apt's configuration changes. Does nothing when apt already
# knows a source package.
set -euo pipefail

if apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:'; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

target=/etc/apt/sources.list.d/cindervault-deb-src.sources
entries=$(
  python3 - <<'EOF'
import glob, re

def debian_archive(text):
    return "debian-archive-keyring" in text or re.search(r"/debian(-security)?/?(\s|$)", text)

stanzas = []
# deb822 files: every enabled stanza of type deb that points at Debian's archive.
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    if path.endswith("/cindervault-deb-src.sources"):
        continue
    with open(path) as f:
        for block in re.split(r"\n\s*\n", f.read()):
            lines = [l for l in block.splitlines() if l.strip() and not l.lstrip().startswith("#")]
            fields = {l.split(":", 1)[0].strip().lower(): l for l in lines if ":" in l and not l[0].isspace()}
            if "types" not in fields or "deb" not in fields["types"].split(":", 1)[1].split():
                continue
            if "enabled" in fields and fields["enabled"].split(":", 1)[1].strip().lower() == "no":
                continue
            if not debian_archive(block):
                continue
            stanzas.append("\n".join("Types: deb-src" if l is fields["types"] else l for l in lines))
# one-line sources.list entries of type deb that point at Debian's archive.
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        with open(path) as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line.startswith("deb ") and debian_archive(line):
                    parts = line.split()[1:]
                    options = []
                    if parts and parts[0].startswith("["):
                        while not parts[0].endswith("]"):
                            options.append(parts.pop(0))
                        options.append(parts.pop(0))
                    opts = " ".join(options).strip("[] ")
                    stanza = ["Types: deb-src", "URIs: " + parts[0], "Suites: " + parts[1],
                              "Components: " + " ".join(parts[2:])]
                    m = re.search(r"signed-by=(\S+)", opts)
                    if m:
                        stanza.append("Signed-By: " + m.group(1))
                    stanzas.append("\n".join(stanza))
    except FileNotFoundError:
        pass
print("\n\n".join(stanzas))
EOF
)
if [ -z "$entries" ]; then
  echo "apt-deb-src: no Debian archive found in apt's sources; add a deb-src entry by hand" >&2
  exit 1
fi
printf '# Source packages for the web build (scripts/lib/apt-deb-src.sh): copies of the Debian deb entries of this machine.\n%s\n' "$entries" |
  "${sudo_cmd[@]}" tee "$target" >/dev/null
"${sudo_cmd[@]}" apt-get update -qq
