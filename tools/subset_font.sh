#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Remakes assets/font.ttf: Liberation Sans 2 Regular (Debian's fonts-liberation2)
# cut down to printable ASCII and Latin-1, with its TrueType hinting kept so that
# text stays crisp at 12 pixels. The layout tables are dropped: the renderer
# places glyphs by their advance widths alone. The output is the same bytes on
# every run.
#
# The font's licence (SIL OFL 1.1) reserves the name "Liberation" (and "Arimo",
# the design it grew from) for the unmodified font. A subset is a modified
# version, so the cut-down font is renamed "Cindervault Sans"; the copyright,
# trademark and licence records of the name table are kept as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

source_font=${1:-/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf}
output=assets/font.ttf

# Debian's interpreter, which is the one that has python3-fonttools.
/usr/bin/python3 -m fontTools.subset "$source_font" \
  --unicodes="U+0020-007E,U+00A0-00FF" \
  --layout-features='' \
  --hinting \
  --name-IDs='*' \
  --drop-tables+=GDEF,GPOS,GSUB,MATH,FFTM \
  --output-file="$output"

/usr/bin/python3 - "$output" <<'EOF'
import sys
from fontTools.ttLib import TTFont

path = sys.argv[1]
# Keep the source's modification time: the same input gives the same bytes.
font = TTFont(path, recalcTimestamp=False)
names = font["name"]
# Family, unique id, full name, PostScript name and the typographic family:
# every place the font's own name is presented.
new_names = {
    1: "Cindervault Sans",
    3: "Cindervault Sans Regular 2.1.5",
    4: "Cindervault Sans",
    6: "CindervaultSans-Regular",
    16: "Cindervault Sans",
}
for record in names.names:
    if record.nameID in new_names:
        record.string = new_names[record.nameID]
font.save(path)
EOF
