# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""The layer check passes on the repository and fails on planted includes."""

import pathlib
import shutil
import subprocess
import tempfile
import unittest

import check_layers

REPO = pathlib.Path(__file__).resolve().parents[2]


class RepositoryCopy(unittest.TestCase):
    """Each test works on a copy of the sources and the documents; the
    other folders the document names are links to the repository's own,
    which the tests only read."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        shutil.copytree(REPO / "src", self.root / "src")
        shutil.copytree(REPO / "docs", self.root / "docs",
                        ignore=shutil.ignore_patterns("*.png"))
        for folder in ("assets", "bench", "cmake", "packaging", "scripts", "tests", "tools"):
            (self.root / folder).symlink_to(REPO / folder, target_is_directory=True)

    def tearDown(self):
        self.tmp.cleanup()


class CheckLayersTest(RepositoryCopy):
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
            ("src/render/text/font.cpp", "#include <boost/optional.hpp>",
             "neither the standard library nor a library of the table"),
            # The simulator and the text layout stay apart from OpenGL.
            ("src/sim/frames.cpp", '#include "cindervault/render/renderer.hpp"',
             "layer sim may not include cindervault/render/renderer.hpp (layer render)"),
            ("src/render/text/text_layout.cpp", '#include "cindervault/render/gl_functions.hpp"',
             "layer text may not include cindervault/render/gl_functions.hpp (layer render)"),
            ("src/sim/frames.cpp", "#include <SDL.h>", "layer sim may not use SDL2 (<SDL.h>)"),
        ]
        for relative, line, expected in cases:
            with self.subTest(line=line):
                original = (self.root / relative).read_text(encoding="utf-8")
                self.plant(relative, line)
                self.assertOneProblem(f"{relative}:1: ", expected)
                (self.root / relative).write_text(original, encoding="utf-8")

    def assertOneProblem(self, where, expected):
        problems = self.problems()
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith(where), problems[0])
        self.assertIn(expected, problems[0])

    def test_includes_hidden_from_a_plain_reading_are_found(self):
        sdl = "layer core may not use SDL2"
        turn = "src/core/world/turn.cpp"
        # (files written, each new or put before what it holds, the problem's
        # place and text)
        cases = [
            ("through a macro", {turn: "#define PLATFORM <SDL.h>\n#include PLATFORM"},
             f"{turn}:2: ", sdl),
            ("through a macro that names a macro",
             {turn: '#define INNER <SDL.h>\n#define OUTER INNER\n#include OUTER'},
             f"{turn}:3: ", sdl),
            ("through a macro another file defines",
             {"src/core/world/platform.hpp": "#define PLATFORM <SDL.h>",
              turn: "#include PLATFORM"}, f"{turn}:1: ", sdl),
            ("through a macro nothing defines", {turn: "#include NOWHERE"},
             f"{turn}:1: ", "#include NOWHERE: no header name"),
            ("through a library's macro", {turn: "#include FT_FREETYPE_H"},
             f"{turn}:1: ", "layer core may not use FreeType"),
            ("behind a comment", {turn: "#include /* the window */ <SDL.h>"},
             f"{turn}:1: ", sdl),
            ("over a continued line", {turn: "#  include \\\n  <SDL.h>"},
             f"{turn}:1: ", sdl),
            ("by #include_next", {turn: "#include_next <SDL.h>"}, f"{turn}:1: ", sdl),
            ("in a header unit import", {"src/core/world/rules.ixx": "export import <SDL.h>;"},
             "src/core/world/rules.ixx:1: ", sdl),
        ] + [
            (f"in a {suffix} file", {f"src/core/world/part{suffix}": "#include <SDL.h>"},
             f"src/core/world/part{suffix}:1: ", sdl)
            for suffix in (".inc", ".ipp", ".tpp", ".inl", ".c", ".cc", ".cxx", ".hh")
        ] + [
            ("in a file of any name included beside", {
                "src/core/world/rules.def": "#include <SDL.h>",
                turn: '#include "rules.def"'}, "src/core/world/rules.def:1: ", sdl),
        ]
        for name, files, where, expected in cases:
            with self.subTest(name):
                originals = {}
                for relative, text in files.items():
                    path = self.root / relative
                    originals[path] = path.read_text(encoding="utf-8") if path.exists() else None
                    path.write_text(text + "\n" + (originals[path] or ""), encoding="utf-8")
                self.assertOneProblem(where, expected)
                for path, text in originals.items():
                    path.unlink() if text is None else path.write_text(text, encoding="utf-8")

    def test_includes_that_are_not_code_are_not_reported(self):
        self.plant("src/core/world/turn.cpp", "\n".join([
            "// #include <SDL.h>",
            "/* #include <SDL.h>",
            "   #include <SDL.h> */",
            'const char* kNote = "#include <SDL.h>";',
        ]))
        (self.root / "src/core/notes.md").write_text("#include <SDL.h>\n", encoding="utf-8")
        self.assertEqual(self.problems(), [])

    def test_a_table_that_is_no_stack_or_a_stale_map_is_reported(self):
        doc = self.root / "docs" / "architecture.md"
        original = doc.read_text(encoding="utf-8")
        cases = [
            ("| core | `src/core` | `src/core/include` | — | — |",
             "| core | `src/core` | `src/core/include` | game | — |",
             "the layer table has a cycle: core → game → core"),
            ("| game | `src/game` | `src/game/include` | core | — |",
             "| game | `src/gmae` | `src/game/include` | core | — |",
             "layer game's folder src/gmae does not exist"),
            ("view ────▶ core, draw", "view ────▶ core",
             "the layer diagram does not match the layer table"),
            ("(`src/core/world/turn.cpp`)", "(`src/core/turn.cpp`)",
             "src/core/turn.cpp does not exist"),
        ]
        for before, after, expected in cases:
            with self.subTest(after):
                self.assertIn(before, original)
                doc.write_text(original.replace(before, after), encoding="utf-8")
                problems = self.problems()
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
        doc.write_text(original, encoding="utf-8")

    def test_the_diagram_is_redrawn_from_the_table(self):
        doc = self.root / "docs" / "architecture.md"
        original = doc.read_text(encoding="utf-8")
        doc.write_text(original.replace("view ────▶ core, draw", "view ──▶ render"),
                       encoding="utf-8")
        self.assertEqual(check_layers.main(["--root", str(self.root), "--write-diagram"]), 0)
        self.assertEqual(doc.read_text(encoding="utf-8"), original)

    def test_the_command_line_exits_one_on_a_wrong_include(self):
        self.plant("src/view/world_view.cpp", '#include "cindervault/app/shell.hpp"')
        self.assertEqual(check_layers.main(["--root", str(self.root)]), 1)
        self.assertEqual(check_layers.main(["--root", str(REPO)]), 0)


@unittest.skipUnless(shutil.which("cmake"), "CMake is not installed")
class LinkGraphTest(RepositoryCopy):
    """A small project in the repository's folders, configured by CMake with
    the graph writer of the real build (cmake/LinkGraph.cmake): each case
    gives the rules layer's folder one link and runs the check on the graph
    the configure wrote."""

    def setUp(self):
        super().setUp()
        (self.root / "CMakeLists.txt").write_text(f"""
cmake_minimum_required(VERSION 3.25)
project(planted NONE)
include({REPO.as_posix()}/cmake/LinkGraph.cmake)
foreach(folder src/game src/core planted)
  add_subdirectory(${{folder}})
endforeach()
""", encoding="utf-8")
        self.write("src/game/CMakeLists.txt", """
add_library(cindervault_game INTERFACE)
add_library(cinder::game ALIAS cindervault_game)
target_link_libraries(cindervault_game INTERFACE cindervault_core)
""")
        # a folder outside every layer, as the tests' helpers are
        self.write("planted/CMakeLists.txt", "add_library(cindervault_test_files INTERFACE)")

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + "\n", encoding="utf-8")

    def problems_with(self, link):
        self.write("src/core/CMakeLists.txt",
                   f"add_library(cindervault_core INTERFACE)\n{link}")
        build = self.root / "build"
        shutil.rmtree(build, ignore_errors=True)
        subprocess.run(["cmake", "-S", str(self.root), "-B", str(build)], check=True,
                       stdout=subprocess.DEVNULL)
        return check_layers.check(self.root, self.root / "docs" / "architecture.md",
                                  build / "cindervault-link-graph.json")

    def test_a_link_against_the_table_fails(self):
        up = ("src/core/CMakeLists.txt: cindervault_core links cindervault_game: "
              "layer core may not use layer game")
        cases = [
            ("a link the table allows", "", None),
            ("a link up, from the rules to the layer above them",
             "target_link_libraries(cindervault_core INTERFACE cindervault_game)", up),
            ("a link up through an alias",
             "target_link_libraries(cindervault_core INTERFACE cinder::game)", up),
            ("a link up inside a generator expression",
             "target_link_libraries(cindervault_core INTERFACE "
             "$<BUILD_INTERFACE:cindervault_game>)", up),
            ("a link to the tests' helpers",
             "target_link_libraries(cindervault_core INTERFACE cindervault_test_files)",
             "cindervault_core links cindervault_test_files (planted), which is in no layer"),
        ]
        for name, link, expected in cases:
            with self.subTest(name):
                problems = self.problems_with(link)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main()
