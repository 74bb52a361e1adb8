#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Runs one apt-get command (for the web build, `apt-get source`) with
# Debian's source packages known to it, without changing apt's configuration
# or its state: the deb-src entries are copies of the Debian archive entries
# this machine already uses (same mirror, suites, components and signing
# key), written to a sources folder of our own in the build's cache
# (${XDG_CACHE_HOME:-~/.cache}/cindervault/apt-src/), with its own package
# lists beside it; apt reads them for this one call only. Nothing under
# /etc/apt or /var/lib/apt is written, and no root rights are needed.
#   scripts/lib/apt-deb-src.sh source -qq zlib=1:1.2.13.dfsg-1
set -euo pipefail

root=${CINDERVAULT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindervault}/apt-src
mkdir -p "$root/sources.list.d" "$root/lists/partial" "$root/cache/archives/partial"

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
  echo "apt-deb-src: no Debian archive found in apt's sources" >&2
  exit 1
fi
printf '# Source packages for the web build (scripts/lib/apt-deb-src.sh): copies of the Debian deb entries of this machine.\n%s\n' "$entries" \
  >"$root/sources.list.d/debian-src.sources"
: >"$root/sources.list"

private=(
  -o "Dir::Etc::SourceList=$root/sources.list"
  -o "Dir::Etc::SourceParts=$root/sources.list.d"
  -o "Dir::State::Lists=$root/lists"
  -o "Dir::Cache=$root/cache"
)
# As root, apt downloads as its own user _apt, who cannot enter root's home
# where the cache is; apt would then fetch as root anyway, with a warning.
# The files are checked against the archive's signed index either way.
if [ "$(id -u)" -eq 0 ]; then
  private+=(-o APT::Sandbox::User=root)
fi
# The lists are brought up to date on every call (apt fetches only what
# changed), so the source of a package version the archive has just
# published is found.
# One call at a time: the browser's and Windows' libraries are fetched side
# by side (scripts/test), and apt refuses lists another apt is writing.
exec 9>"$root/lock"
flock 9
apt-get "${private[@]}" update -qq
apt-get "${private[@]}" "$@"
