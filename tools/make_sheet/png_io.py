# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Minimal PNG writing and reading for 8-bit RGBA images (standard library only).

The writer emits exactly the signature, IHDR, one IDAT and IEND, with filter
type 0 on every scanline, so the same pixels always give the same bytes for a
given zlib. The reader understands what the writer makes plus the other filter
types, which is all the preview needs.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOUR_TYPE_RGBA = 6
BIT_DEPTH = 8


class Image:
    """An RGBA8 image: `pixels` holds width * height * 4 bytes, rows top to bottom."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(fill) * (width * height))

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i : i + 4])

    def set(self, x, y, rgba):
        i = (y * self.width + x) * 4
        self.pixels[i : i + 4] = bytes(rgba)


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode(image):
    """Returns the PNG file bytes of `image` (colour type 6, depth 8, not interlaced)."""
    ihdr = struct.pack(">IIBBBBB", image.width, image.height, BIT_DEPTH, COLOUR_TYPE_RGBA, 0, 0, 0)
    stride = image.width * 4
    raw = bytearray()
    for y in range(image.height):
        raw.append(0)  # filter type None: keeps the output independent of any heuristics
        raw += image.pixels[y * stride : (y + 1) * stride]
    return (
        SIGNATURE
        + _chunk(b"IHDR", ihdr)
        + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + _chunk(b"IEND", b"")
    )


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    """Decodes an 8-bit RGBA, non-interlaced PNG into an Image."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None or header[2:5] != (BIT_DEPTH, COLOUR_TYPE_RGBA, 0) or header[6] != 0:
        raise ValueError("only 8-bit RGBA non-interlaced PNG files are read")
    width, height = header[0], header[1]
    raw = zlib.decompress(bytes(idat))
    stride = width * 4
    image = Image(width, height)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            predictor = (0, left, up, (left + up) // 2, _paeth(left, up, corner))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        image.pixels[y * stride : (y + 1) * stride] = line
        previous = line
    return image
