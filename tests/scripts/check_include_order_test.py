#!/usr/bin/env python3
"""The include-order check on small trees of its own: it passes where every include goes
down the folder order, and fails, naming the file, the line and the include, where one climbs
back up, where the engine includes game code, where a library links one above it and where a
folder with sources is not in the table."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check_include_order.py")

DOC = """# Architecture

## Layers

| Folder | Library | What it holds |
|---|---|---|
| `engine/` | `mz_engine` | the engine |
| `foundation/` | `mz_foundation` | the framework |
| `contracts/` | `mz_contracts` | the seams |
| `board/` | `mz_board` | the board |

## The engine

| `gameflow/` | not a layer: a table of another section |
"""


class IncludeOrderCheck(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", root], check=True))
        files = dict(files)
        files.setdefault("docs/architecture.md", DOC)
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def run_check(self, root):
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def sound_tree(self):
        return {
            "engine/core.h": "#pragma once\n#include <vector>\n",
            "foundation/clock.h": '#pragma once\n#include "engine/core.h"\n#include "foundation/x.h"\n',
            "contracts/seam.h": '#pragma once\n#include "foundation/clock.h"\n',
            "board/item.cpp": '#include "contracts/seam.h"\n#include "engine/core.h"\n#include "generated.h"\n',
            "tests/board/item_test.cpp": '#include "board/item.h"\n',
        }

    def test_passes_when_every_include_goes_down(self):
        code, out = self.run_check(self.tree(self.sound_tree()))
        self.assertEqual(code, 0, out)
        self.assertIn("none climbs", out)

    def test_names_file_line_and_include_of_each_climb(self):
        cases = [
            ("foundation/clock.h", '#pragma once\n#include "engine/core.h"\n  #include "board/item.h"\n', 3,
             '#include "board/item.h"', "foundation/ includes board/"),
            ("contracts/seam.h", '#pragma once\n#include "board/grid/cell.h"\n', 2,
             '#include "board/grid/cell.h"', "contracts/ includes board/"),
            ("engine/core.h", '#pragma once\n#include "foundation/clock.h"\n', 2,
             '#include "foundation/clock.h"', "engine/ includes foundation/"),
        ]
        for path, text, line, include, folders in cases:
            with self.subTest(path=path):
                files = self.sound_tree()
                files[path] = text
                code, out = self.run_check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}:{line}: {include}: {folders}, which is above it", out)
                self.assertIn("1 problem(s)", out)

    def test_a_library_linking_one_above_it_fails(self):
        files = self.sound_tree()
        files["CMakeLists.txt"] = ("target_link_libraries(mz_board PUBLIC mz_contracts mz_engine)\n"
                                   "target_link_libraries(mz_contracts PUBLIC mz_board\n  mz_engine)\n")
        code, out = self.run_check(self.tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("CMakeLists.txt:2: mz_contracts links mz_board, whose folder is above it", out)
        self.assertIn("1 problem(s)", out)

    def test_a_folder_missing_from_the_table_fails(self):
        files = self.sound_tree()
        files["features/race.cpp"] = '#include "board/item.h"\n'
        code, out = self.run_check(self.tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("features/ holds sources but is not a row of the Layers table", out)

    def test_a_document_without_the_table_fails(self):
        files = self.sound_tree()
        files["docs/architecture.md"] = "# Architecture\n\n## Layers\n\nNo table.\n"
        code, out = self.run_check(self.tree(files))
        self.assertNotEqual(code, 0, out)
        self.assertIn("no folder table in the Layers section", out)

    def test_the_checkout_passes(self):
        code, out = self.run_check(os.path.join(os.path.dirname(CHECK), ".."))
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
