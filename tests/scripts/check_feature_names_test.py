#!/usr/bin/env python3
"""The feature-name check on small trees of its own: it passes where only a feature's scene
files name its classes, and fails, naming the file, the line and the class or include, where
a core file names one; and the checkout passes."""

import os
import unittest

from scratch_tree import run_check, scratch_tree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHECK = os.path.join(ROOT, "scripts", "check_feature_names.py")


class FeatureNamesCheck(unittest.TestCase):
    def tree(self, files):
        return scratch_tree(self, files)

    def run_check(self, root):
        return run_check(CHECK, root)

    def sound_tree(self):
        return {
            "features/vault/vault_handler.h": (
                "#pragma once\nnamespace Orvyn {\nclass VaultHandler : public Base {\n"
                "    enum class Pack { Small };\n};\nstruct VaultRecord {};\n}\n"),
            # A name two subsystems define is no feature's own.
            "features/vault/vault_view.h": "class TaskView {};\n",
            "meta/tasks/task_view.h": "class TaskView {};\n",
            "contracts/vault/i_vault.h": "class IVault { virtual void Open() = 0; };\n",
            "scenes/main_scene_vault.cpp": '#include "features/vault/vault_handler.h"\nVaultHandler* handler;\n',
            "scenes/main_scene_vault_views.cpp": '#include "features/vault/vault_view.h"\nVaultRecord record;\n',
            "gameflow/game/game_manager.cpp": (
                '#include "contracts/vault/i_vault.h"\n'
                "// Once the VaultHandler registered its row, the manager is not asked.\n"
                'const char* kRow = "VaultHandler.Init";\n'
                "/* VaultRecord\n   VaultHandler */ IVault* vault; TaskView* view; int Pack(int);\n"
                # Another class's member of the same name as a feature's class.
                "int a = race->VaultRecord() + race.VaultHandler;\n"),
        }

    def test_passes_when_only_the_features_scene_files_name_it(self):
        code, out = self.run_check(self.tree(self.sound_tree()))
        self.assertEqual(code, 0, out)
        self.assertIn("2 classes of features/", out)

    def test_names_file_line_and_class_or_include_of_each_break(self):
        cases = [
            ("gameflow/game/game_manager_fallbacks.cpp", "void Run() {\n    FindOne<VaultHandler>()->Init();\n}\n",
             "gameflow/game/game_manager_fallbacks.cpp:2: names VaultHandler, a class of features/vault/"),
            ("board/grid/cell.h", '#pragma once\n#include "features/vault/vault_handler.h"\n',
             'board/grid/cell.h:2: #include "features/vault/vault_handler.h": includes features/vault/'),
            ("content/levels/extras.cpp", '#include "../../features/vault/vault_view.h"\n',
             'content/levels/extras.cpp:1: #include "../../features/vault/vault_view.h": includes features/vault/'),
            # Another feature's scene file is core to this one.
            ("scenes/main_scene_daily_tasks.cpp", "struct X { VaultRecord record; };\n",
             "scenes/main_scene_daily_tasks.cpp:1: names VaultRecord, a class of features/vault/"),
        ]
        for path, text, line in cases:
            with self.subTest(path=path):
                files = self.sound_tree()
                files[path] = text
                code, out = self.run_check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(line, out)
                self.assertIn("1 problem(s)", out)
                self.assertIn("through contracts/", out)

    def test_the_checkout_passes(self):
        code, out = self.run_check(ROOT)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
