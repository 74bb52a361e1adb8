#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# metadata_test.sh ROOT: every data file of the unpacked package passes its
# format's validator with nothing to say: the desktop entry, the AppStream
# metadata (its one pedantic note, an upper-case letter in the required id,
# is allowed), the manual pages under groff and man, and the icons have the
# sizes their folders name.
set -euo pipefail
root=$1
id=org.cindervault.Cindervault
fail() { echo "FAIL: $*" >&2; exit 1; }

said=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"

said=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $said"
if echo "$said" | grep -E '^[EWI]:'; then fail "appstreamcli has more to say: $said"; fi

for page in "$root"/usr/share/man/man6/*.6.gz; do
  said=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$said" ] || fail "groff on $page: $said"
  said=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$said" ] || fail "man on $page: $said"
  zcat "$page" | grep -q '^\.SH EXIT STATUS' || fail "$page has no EXIT STATUS"
done

for n in 16 22 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [[ "$(file -b "$icon")" == "PNG image data, $n x $n,"* ]] || fail "$icon: $(file -b "$icon")"
done
echo "package metadata: ok"
