# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The layer check passes on the repository and fails on planted includes."""

import pathlib
import shutil
import tempfile
import unittest

import check_layers

REPO = pathlib.Path(__file__).resolve().parents[2]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        shutil.copytree(REPO / "src", self.root / "src")
        shutil.copytree(REPO / "docs", self.root / "docs",
                        ignore=shutil.ignore_patterns("*.png"))

    def tearDown(self):
        self.tmp.cleanup()

    def plant(self, relative, line):
        path = self.root / relative
        path.write_text(line + "\n" + path.read_text(encoding="utf-8"), encoding="utf-8")

    def problems(self):
        return check_layers.check(self.root, self.root / "docs" / "architecture.md")

    def test_the_repository_follows_its_table(self):
        self.assertEqual(self.problems(), [])

    def test_planted_includes_are_reported_with_file_and_line(self):
        cases = [
            # the view draws through the interface, never the renderer itself
            ("src/view/hud.cpp", '#include "cindervault/render/renderer.hpp"',
             "layer view may not include cindervault/render/renderer.hpp (layer render)"),
            # a private header of another layer, by its old path
            ("src/view/hud.cpp", '#include "render/batch.hpp"',
             '"render/batch.hpp" is not a header of layer view'),
            # the rules know no platform
            ("src/core/world/turn.cpp", "#include <SDL.h>", "layer core may not use SDL2"),
            ("src/core/world/turn.cpp", '#include "cindervault/game/game.hpp"',
             "layer core may not include cindervault/game/game.hpp (layer game)"),
            ("src/sim/run.cpp", '#include "cindervault/app/shell.hpp"',
             "layer sim may not include cindervault/app/shell.hpp (layer app)"),
            ("src/game/game.cpp", '#include "cindervault/game/no_such.hpp"',
             "cindervault/game/no_such.hpp is no layer's public header"),
            ("src/render/font.cpp", "#include <boost/optional.hpp>",
             "neither the standard library nor a library of the table"),
        ]
        for relative, line, expected in cases:
            with self.subTest(line=line):
                original = (self.root / relative).read_text(encoding="utf-8")
                self.plant(relative, line)
                problems = self.problems()
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(f"{relative}:1: "), problems[0])
                self.assertIn(expected, problems[0])
                (self.root / relative).write_text(original, encoding="utf-8")

    def test_the_command_line_exits_one_on_a_wrong_include(self):
        self.plant("src/view/world_view.cpp", '#include "cindervault/app/shell.hpp"')
        self.assertEqual(check_layers.main(["--root", str(self.root)]), 1)
        self.assertEqual(check_layers.main(["--root", str(REPO)]), 0)


if __name__ == "__main__":
    unittest.main()
