# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Checks of the icon generator: enlargement, the sizes it makes and the sources it refuses."""

import pathlib
import tempfile
import unittest

import make_icons
import png_io
import sheet_source

PALETTE = "k 1b1520 outline\nG 38b04a green\n"


def icon_source(size, mark="G"):
    """A square icon grid: outline along the top row, `mark` on the diagonal."""
    rows = ["k" * size] + [
        "".join(mark if x == y else "." for x in range(size)) for y in range(1, size)
    ]
    return f"# test icon\nicon {size}\n" + "\n".join(rows) + "\n"


class IconFolder:
    """A temporary folder with a palette and a folder `src` of icon sources."""

    def __init__(self, sources):
        self.folder = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.folder.name)
        (self.path / "palette.txt").write_text(PALETTE)
        (self.path / "src").mkdir()
        for name, text in sources.items():
            (self.path / "src" / name).write_text(text)

    def build(self):
        return make_icons.build_icons(self.path / "src", self.path / "palette.txt")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.folder.cleanup()


def all_masters():
    return {f"{size}.txt": icon_source(size) for size in (16, 22, 24, 32)}


class EnlargeTest(unittest.TestCase):
    def test_every_texel_becomes_a_square_of_its_colour(self):
        image = png_io.Image(2, 2)
        colours = {(0, 0): (1, 2, 3, 255), (1, 0): (4, 5, 6, 128), (0, 1): (7, 8, 9, 0)}
        for (x, y), rgba in colours.items():
            image.set(x, y, rgba)
        for factor in (1, 3, 16):
            with self.subTest(factor=factor):
                big = make_icons.enlarge(image, factor)
                self.assertEqual((big.width, big.height), (2 * factor, 2 * factor))
                for y in range(big.height):
                    for x in range(big.width):
                        self.assertEqual(big.get(x, y), image.get(x // factor, y // factor))


class BuildIconsTest(unittest.TestCase):
    def test_sizes_are_whole_enlargements_of_a_small_master(self):
        for size, (master, factor) in make_icons.SIZES.items():
            self.assertEqual(master * factor, size)
            self.assertIn(master, (16, 22, 24, 32))

    def test_makes_every_size_from_its_master(self):
        with IconFolder(all_masters()) as folder:
            icons = folder.build()
            again = folder.build()
        self.assertEqual(sorted(icons), [16, 22, 24, 32, 48, 64, 128, 256, 512])
        for size, (master, factor) in make_icons.SIZES.items():
            with self.subTest(size=size):
                icon = icons[size]
                self.assertEqual((icon.width, icon.height), (size, size))
                # The top row is outline and the diagonal green in every enlargement.
                self.assertEqual(icon.get(size - 1, factor - 1), (0x1B, 0x15, 0x20, 0xFF))
                self.assertEqual(icon.get(size - 1, size - 1), (0x38, 0xB0, 0x4A, 0xFF))
                self.assertEqual(icon.get(0, size - 1), (0, 0, 0, 0))
                self.assertEqual(png_io.encode(icon), png_io.encode(again[size]))

    def test_refuses_broken_sources(self):
        cases = {
            "a master is missing": {"16.txt": icon_source(16)},
            "two icons of one size": {**all_masters(), "extra.txt": icon_source(24)},
            "unknown colour": {**all_masters(), "22.txt": icon_source(22, mark="Z")},
            "grid smaller than its size": {**all_masters(), "24.txt": "icon 24\nkk\n"},
            "sheet header in an icon source": {**all_masters(), "x.txt": "cell 0 0\n" + "k" * 32},
            "size that is not a number": {**all_masters(), "x.txt": "icon big\nk\n"},
        }
        for name, sources in cases.items():
            with self.subTest(name):
                with IconFolder(sources) as folder:
                    with self.assertRaises(sheet_source.SourceError):
                        folder.build()


class CompareTest(unittest.TestCase):
    def test_names_the_committed_icons_that_differ(self):
        with IconFolder(all_masters()) as folder:
            icons = folder.build()
            out = folder.path / "out"
            out.mkdir()
            for size, image in icons.items():
                (out / f"{size}.png").write_bytes(png_io.encode(image))
            self.assertEqual(make_icons.differing(icons, out), [])
            changed = png_io.Image(64, 64)
            changed.pixels[:] = icons[64].pixels
            changed.set(5, 7, (1, 1, 1, 1))
            (out / "64.png").write_bytes(png_io.encode(changed))
            (out / "512.png").unlink()
            (out / "22.png").write_bytes(b"not a png")
            self.assertEqual(make_icons.differing(icons, out), ["22.png", "64.png", "512.png"])


if __name__ == "__main__":
    unittest.main()
