#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""make_ico.py OUTPUT PNG...

Writes a Windows icon file holding each PNG as one image, as Windows Vista
and later read them (an icon entry may be a whole PNG file). The output
depends on the images' bytes and order alone, so the build stays
reproducible.
"""
import os
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data: bytes, name: str) -> tuple[int, int]:
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if not (1 <= width <= 256 and 1 <= height <= 256):
        sys.exit(f"make_ico.py: {name} is {width}x{height}; an icon is at most 256x256")
    return width, height


def main() -> None:
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output, inputs = sys.argv[1], sys.argv[2:]
    images = []
    for name in inputs:
        with open(name, "rb") as f:
            data = f.read()
        images.append((png_size(data, name), data))

    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = len(header) + 16 * len(images)
    directory = b""
    for (width, height), data in images:
        # 256 is written as 0; no palette; one plane; 32 bits a pixel.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    with open(output + ".partial", "wb") as f:
        f.write(header + directory + b"".join(data for _, data in images))
    os.replace(output + ".partial", output)


if __name__ == "__main__":
    main()
