#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Remakes assets/font.ttf: DejaVu Sans (Debian's fonts-dejavu-core) cut down to
# printable ASCII and Latin-1, with its TrueType hinting kept so that text stays
# crisp at 12 pixels. The layout tables are dropped: the renderer places glyphs
# by their advance widths alone. The output is the same bytes on every run.
set -euo pipefail
cd "$(dirname "$0")/.."

source_font=${1:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}

# Debian's interpreter, which is the one that has python3-fonttools.
/usr/bin/python3 -m fontTools.subset "$source_font" \
  --unicodes="U+0020-007E,U+00A0-00FF" \
  --layout-features='' \
  --hinting \
  --drop-tables+=GDEF,GPOS,GSUB,MATH,FFTM \
  --output-file=assets/font.ttf
