#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# contents_test.sh OUT VERSION: the package that build_package.sh made in OUT
# has the right name and control fields, holds exactly the expected files,
# owned by root with sane modes, and its programs are stripped.
set -euo pipefail
out=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

deb="$out/cindervault_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cindervault ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Depends)" == *libsdl2* ]] || fail "Depends lacks SDL: $(field Depends)"
[ "$(field Description | wc -l)" -ge 5 ] || fail "the description has no long part"

id=org.cindervault.Cindervault
expected=(
  usr/games/cindervault
  usr/games/cindervault-sim
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/cindervault.6.gz
  usr/share/man/man6/cindervault-sim.6.gz
  usr/share/doc/cindervault/README.md
  usr/share/doc/cindervault/LICENSE
  usr/share/doc/cindervault/FONT-LICENSE
  usr/share/doc/cindervault/copyright
  usr/share/doc/cindervault/changelog.gz
)
for n in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${n}x${n}/apps/$id.png")
done

# Every entry of the archive: "mode owner/group size date time ./path".
listing=$(dpkg-deb -c "$deb")
actual=$(echo "$listing" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected list (< expected, > packaged)"
fi

while read -r mode owner _ _ _ path; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case "$path" in
    */) want=drwxr-xr-x ;;
    ./usr/games/*) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done <<<"$listing"

for program in cindervault cindervault-sim; do
  description=$(file -b "$out/root/usr/games/$program")
  [[ "$description" == *ELF*", stripped"* ]] || fail "$program: $description"
done

# The menu entry starts the game by its full path, which must be in the package.
exec_line=$(grep '^Exec=' "$out/root/usr/share/applications/$id.desktop")
[ "$exec_line" = "Exec=/usr/games/cindervault" ] || fail "desktop entry: $exec_line"
echo "package contents: ok (${#expected[@]} files)"
