# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Checks of the sheet generator: what it paints and the mistakes it refuses."""

import pathlib
import tempfile
import unittest

import catalogue
import png_io
import sheet_source

PALETTE = "# test colours\nk 1b1520 outline\nR c0303a red\nh ff000080 half-transparent red\n"


def grid(rows):
    return "\n".join(rows) + "\n"


def read_source(drawings, reader):
    """Writes the test palette and `drawings` (file name: text) into a fresh
    folder and returns what `reader` makes of it."""
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        (folder / "palette.txt").write_text(PALETTE)
        for name, text in drawings.items():
            (folder / name).write_text(text)
        return reader(folder)


class BuildSheetTest(unittest.TestCase):
    def build(self, drawings):
        return read_source(drawings, sheet_source.build_sheet)

    def test_paints_cells_and_pieces_where_they_belong(self):
        cell = "cell 1 2\n" + grid(["R" + "." * 31] + ["." * 31 + "k"] * 31)
        piece = "# a comment\n\npiece 12 64 2 1\nhR\n"
        sheet = self.build({"a.txt": cell, "b.txt": piece})
        self.assertEqual((sheet.width, sheet.height), (160, 576))
        self.assertEqual(sheet.get(32, 64), (0xC0, 0x30, 0x3A, 0xFF))
        self.assertEqual(sheet.get(63, 95), (0x1B, 0x15, 0x20, 0xFF))
        self.assertEqual(sheet.get(33, 64), (0, 0, 0, 0))
        self.assertEqual(sheet.get(12, 64), (0xFF, 0, 0, 0x80))
        self.assertEqual(sheet.get(0, 0), (0, 0, 0, 0))

    def test_refuses_broken_sources(self):
        cases = {
            "unknown colour": "piece 0 0 2 1\nRZ\n",
            "short grid line": "piece 0 0 3 2\nRRR\nRR\n",
            "missing grid lines": "piece 0 0 1 3\nR\nR\n",
            "leaves the sheet": "piece 159 575 2 1\nRR\n",
            "cell grid of the wrong size": "cell 0 0\nRRR\n",
            "unknown header": "sprite 0 0\n",
            "header without numbers": "cell one two\n",
            "icon header in the sheet": "icon 2\nRR\nRR\n",
        }
        for name, text in cases.items():
            with self.subTest(name):
                with self.assertRaises(sheet_source.SourceError):
                    self.build({"bad.txt": text})

    def test_refuses_overlapping_drawings(self):
        with self.assertRaises(sheet_source.SourceError):
            self.build({"a.txt": "piece 4 4 2 2\nRR\nRR\n", "b.txt": "piece 5 5 1 1\nk\n"})


class CatalogueTest(unittest.TestCase):
    def read(self, drawings):
        return read_source(drawings, catalogue.read_catalogue)

    def test_names_sprites_after_their_files_and_counts_their_frames(self):
        blank = grid(["." * 32] * 32)
        sprites, pieces = self.read(
            {
                "03_big_bat.txt": "cell 1 3\n" + blank + "cell 2 3\n" + blank,
                "04_hearts.txt": "piece 12 128 2 1 heart_half\nRR\npiece 0 128 1 1\nk\n",
            }
        )
        self.assertEqual(sprites, [("kBigBat", 32, 96, 2)])
        self.assertEqual(pieces, [("kHeartHalf", 12, 128, 2, 1)])
        header = catalogue.header_text(sprites, pieces)
        self.assertIn("inline constexpr Sprite kBigBat{{32, 96, 32, 32}, 2};", header)
        self.assertIn("inline constexpr Rect kHeartHalf{12, 128, 2, 1};", header)
        self.assertIn("inline constexpr std::int32_t kWidth = 160;", header)

    def test_refuses_layouts_it_cannot_name(self):
        blank = grid(["." * 32] * 32)
        cases = {
            "frames with a gap": {"a.txt": "cell 0 1\n" + blank + "cell 2 1\n" + blank},
            "frames on two rows": {"a.txt": "cell 0 1\n" + blank + "cell 1 2\n" + blank},
            "a name that is no identifier": {"a.txt": "piece 0 0 1 1 Big-Heart\nk\n"},
            "one name twice": {"01_x.txt": "piece 0 0 1 1 x\nk\n", "02_x.txt": "cell 1 1\n" + blank},
        }
        for name, drawings in cases.items():
            with self.subTest(name):
                with self.assertRaises(sheet_source.SourceError):
                    self.read(drawings)


class PngTest(unittest.TestCase):
    def test_encoding_round_trips_and_repeats_byte_for_byte(self):
        image = png_io.Image(3, 2)
        image.set(0, 0, (1, 2, 3, 4))
        image.set(2, 1, (250, 251, 252, 253))
        encoded = png_io.encode(image)
        self.assertEqual(encoded, png_io.encode(image))
        self.assertEqual(png_io.decode(encoded).pixels, image.pixels)


if __name__ == "__main__":
    unittest.main()
