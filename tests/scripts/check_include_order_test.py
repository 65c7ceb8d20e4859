#!/usr/bin/env python3
"""The include-order check on small trees of its own: it passes where every include goes
down the folder order and keeps the rules inside the folders, and fails, naming the file, the
line and the include, where one climbs back up (spelled from the checkout, relative to the
file or in angle brackets), where the engine includes game code, where an include breaks a rule
of the table (naming the rule and its reason), where a library links one above it and where a
folder with sources is not in the table."""

import os
import unittest

from scratch_tree import run_check, scratch_tree

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check_include_order.py")

FEATURES_WHY = "a feature reaches another only through contracts/"
MODELS_WHY = "a model runs without its screens"
TUTORIALS_WHY = "the tutorials find a feature's views through contracts/tutorial/"

DOC = f"""# Architecture

## Layers

| Folder | Library | What it holds |
|---|---|---|
| `engine/` | `mz_engine` | the engine |
| `foundation/` | `mz_foundation` | the framework |
| `ui/` | `mz_ui` | the toolkit |
| `contracts/` | `mz_contracts` | the seams |
| `board/` | `mz_board` | the board |
| `content/` | `mz_content` | the orders |
| `features/` | `mz_features` | one folder a feature |
| `gameflow/` | `mz_gameflow` | the tutorial |

### Rules inside the folders

| Rule | Files | Include none of | Why |
|---|---|---|---|
| features apart | `features/<a>/` | `features/<b>/` | {FEATURES_WHY} |
| models draw nothing | a model | a view of another subsystem | {MODELS_WHY} |
| tutorials through seams | `gameflow/tutorial/` | a view of `features/` | {TUTORIALS_WHY} |

## The engine

| `gameflow/` | not a layer: a table of another section |
"""


class IncludeOrderCheck(unittest.TestCase):
    def tree(self, files):
        files = dict(files)
        files.setdefault("docs/architecture.md", DOC)
        return scratch_tree(self, files)

    def run_check(self, root):
        return run_check(CHECK, root)

    def sound_tree(self):
        return {
            "engine/core.h": "#pragma once\n#include <vector>\n",
            "foundation/clock.h": '#pragma once\n#include "engine/core.h"\n#include "foundation/x.h"\n',
            "ui/reward_popup.h": '#pragma once\n#include "../foundation/clock.h"\n',
            "contracts/seam.h": '#pragma once\n#include <foundation/clock.h>\n',
            "contracts/tutorial/i_race_button.h": "#pragma once\n",
            "board/item.cpp": '#include "contracts/seam.h"\n#include "engine/core.h"\n#include "generated.h"\n',
            "board/guidance/info_popup.h": '#pragma once\n#include "../item.cpp"\n',
            "board/guidance/i_info_view.h": "#pragma once\n",
            # A model may include a seam of a view, its own views and the toolkit's.
            "content/orders/order.cpp": ('#include "board/guidance/i_info_view.h"\n#include "content/views/card_view.h"\n'
                                         '#include "ui/reward_popup.h"\n'),
            "content/views/card_view.h": '#pragma once\n#include "board/guidance/info_popup.h"\n',
            # Presentation code may include another subsystem's views.
            "content/animations/serve.cpp": '#include "board/guidance/info_popup.h"\n',
            "content/orders/order_prefabs.cpp": '#include "board/guidance/info_popup.h"\n',
            # A feature includes its own files (one beside it without a folder) and the seams.
            "features/race/race_handler.cpp": ('#include "race_data.h"\n#include "views/race_button.h"\n'
                                               '#include "../race/race_data.h"\n#include "contracts/seam.h"\n'),
            "features/race/race_data.h": "#pragma once\n",
            "features/race/views/race_button.h": '#pragma once\n#include "contracts/tutorial/i_race_button.h"\n',
            "features/dice/dice_handler.cpp": '#include <features/dice/dice_handler.h>\n',
            # Every feature may build on the live-event kit.
            "features/dice/dice_schedule.cpp": '#include "features/event_kit/weekly_window.h"\n',
            "features/event_kit/weekly_window.h": "#pragma once\n",
            # The tutorial finds a feature's views through a seam; the board's it may include.
            "gameflow/tutorial/race_tutorial_builder.cpp": ('#include "contracts/tutorial/i_race_button.h"\n'
                                                             '#include "board/guidance/info_popup.h"\n'
                                                             '#include "features/race/race_data.h"\n'),
            "tests/board/item_test.cpp": '#include "board/item.h"\n#include "../../features/race/views/race_button.h"\n',
        }

    def test_passes_when_every_include_goes_down(self):
        code, out = self.run_check(self.tree(self.sound_tree()))
        self.assertEqual(code, 0, out)
        self.assertIn("none climbs, 3 rule(s) inside the folders kept", out)

    def test_names_file_line_and_include_of_each_climb(self):
        cases = [
            ("foundation/clock.h", '#pragma once\n#include "engine/core.h"\n  #include "board/item.h"\n', 3,
             '#include "board/item.h"', "foundation/ includes board/"),
            ("contracts/seam.h", '#pragma once\n#include "board/grid/cell.h"\n', 2,
             '#include "board/grid/cell.h"', "contracts/ includes board/"),
            ("engine/core.h", '#pragma once\n#include "foundation/clock.h"\n', 2,
             '#include "foundation/clock.h"', "engine/ includes foundation/"),
            ("foundation/clock.h", '#pragma once\n#include "../board/item.h"\n', 2,
             '#include "../board/item.h" (board/item.h)', "foundation/ includes board/"),
            ("contracts/tutorial/i_race_button.h", '#pragma once\n#include "../../content/orders/order.h"\n', 2,
             '#include "../../content/orders/order.h" (content/orders/order.h)', "contracts/ includes content/"),
            ("contracts/seam.h", '#pragma once\n#include <board/grid/cell.h>\n', 2,
             '#include <board/grid/cell.h>', "contracts/ includes board/"),
        ]
        for path, text, line, include, folders in cases:
            with self.subTest(path=path):
                files = self.sound_tree()
                files[path] = text
                code, out = self.run_check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(f"{path}:{line}: {include}: {folders}, which is above it", out)
                self.assertIn("1 problem(s)", out)

    def test_names_the_rule_and_its_reason_of_each_break_inside_the_folders(self):
        cases = [
            ("a feature including another", "features/race/race_handler.cpp",
             '#include "contracts/seam.h"\n#include "features/dice/dice_handler.h"\n', 2,
             '#include "features/dice/dice_handler.h": features/race/ includes features/dice/',
             "features apart", FEATURES_WHY),
            ("a feature climbing into another", "features/dice/dice_handler.cpp",
             '#include "../race/race_data.h"\n', 1,
             '#include "../race/race_data.h" (features/race/race_data.h): features/dice/ includes features/race/',
             "features apart", FEATURES_WHY),
            ("a feature including another in angle brackets", "features/dice/dice_handler.cpp",
             '#include <features/race/race_data.h>\n', 1,
             '#include <features/race/race_data.h>: features/dice/ includes features/race/',
             "features apart", FEATURES_WHY),
            ("a model including a view", "content/orders/order.cpp",
             '#include "ui/reward_popup.h"\n#include "board/guidance/info_popup.h"\n', 2,
             '#include "board/guidance/info_popup.h": a model includes a view of board/',
             "models draw nothing", MODELS_WHY),
            ("a feature's model including a view of the content", "features/race/race_handler.cpp",
             '#include "content/views/card_view.h"\n', 1,
             '#include "content/views/card_view.h": a model includes a view of content/',
             "models draw nothing", MODELS_WHY),
            ("a tutorial builder including a feature's view", "gameflow/tutorial/race_tutorial_builder.cpp",
             '#include "features/race/views/race_button.h"\n', 1,
             '#include "features/race/views/race_button.h": gameflow/tutorial/ includes a view of features/race/',
             "tutorials through seams", TUTORIALS_WHY),
        ]
        for case, path, text, line, include, rule, why in cases:
            with self.subTest(case):
                files = self.sound_tree()
                files[path] = text
                code, out = self.run_check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(f'{path}:{line}: {include}: rule "{rule}": {why}', out)
                self.assertIn("1 problem(s)", out)

    def test_a_rule_the_check_cannot_read_fails(self):
        files = self.sound_tree()
        files["docs/architecture.md"] = DOC.replace("| a view of another subsystem |", "| some views |")
        code, out = self.run_check(self.tree(files))
        self.assertNotEqual(code, 0, out)
        self.assertIn('rule "models draw nothing": it bans', out)
        self.assertIn("not some views", out)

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
        files["events/race.cpp"] = '#include "board/item.h"\n'
        code, out = self.run_check(self.tree(files))
        self.assertEqual(code, 1, out)
        self.assertIn("events/ holds sources but is not a row of the Layers table", out)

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
