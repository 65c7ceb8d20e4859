"""A scratch source tree for the tests of the source checks, and a check run over it."""

import os
import shutil
import subprocess
import sys
import tempfile


def scratch_tree(case, files):
    """Writes the files (path to text) into a new folder, removed when the test case ends."""
    root = tempfile.mkdtemp()
    case.addCleanup(shutil.rmtree, root, True)
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    return root


def run_check(script, root):
    """The check's exit code and everything it printed, run over the tree at root."""
    done = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr
