#!/usr/bin/env python3
"""scripts/test_twice.py on a program of its own, which prints what a GoogleTest program prints
for the tests of its shard: a test that writes a file both copies share fails only beside a copy
of itself and is named, as is a test that crashes its process and one that fails after another
test of its process; the tests that keep to their own folders pass, and a run of them exits 0."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "test_twice.py")

# The fake program: its tests are the names given in TESTS, cut into GoogleTest's shards.
# "Shared" takes a file in the program's folder and fails when another copy has it; "Own" does
# the same in its copy's screenshot folder; "Crash" ends the process with a signal;
# "Leak" passes first in its process and fails when "Own" ran before it in the same process.
PROGRAM = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys, time
    tests = os.environ["TESTS"].split()
    shards, index = int(os.environ.get("GTEST_TOTAL_SHARDS", "1")), int(os.environ.get("GTEST_SHARD_INDEX", "0"))
    mine = [t for i, t in enumerate(tests) if i % shards == index]
    ran, failed = [], []
    # The copy that takes the file keeps it until the other has tried (or for 30 s): whichever
    # copy starts first, the second fails.
    def hold(path, wait):
        try:
            os.close(os.open(path, os.O_CREAT | os.O_EXCL | os.O_WRONLY))
        except FileExistsError:
            open(path + ".tried", "w").close()
            return False
        for _ in range(300 if wait else 0):
            if os.path.exists(path + ".tried"):
                break
            time.sleep(0.1)
        return True
    for test in mine:
        print("[ RUN      ] Fake." + test, flush=True)
        if test.startswith("Shared"):
            ok = hold(os.path.join(os.path.dirname(os.path.abspath(__file__)), test + ".lock"), True)
        elif test.startswith("Own"):
            os.makedirs(os.environ["MZ_TEST_SCREENSHOTS"], exist_ok=True)
            ok = hold(os.path.join(os.environ["MZ_TEST_SCREENSHOTS"], test + ".lock"), False)
        elif test == "Crash":
            os.kill(os.getpid(), 9)
        elif test == "Leak":
            ok = not any(t.startswith("Own") for t in ran)
        ran.append(test)
        print(("[       OK ] " if ok else "[  FAILED  ] ") + "Fake." + test + " (1 ms)", flush=True)
        if not ok:
            failed.append(test)
    sys.exit(1 if failed else 0)
    """)


class TestTwiceTest(unittest.TestCase):
    def run_twice(self, tests):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "fake_tests")
            with open(program, "w", encoding="utf-8") as f:
                f.write(PROGRAM)
            os.chmod(program, 0o755)
            listed = {"tests": [{"name": "Fake." + t, "command": [program, "--gtest_filter=Fake." + t],
                                 "properties": [{"name": "WORKING_DIRECTORY", "value": folder},
                                                {"name": "TIMEOUT", "value": 60.0}]} for t in tests]}
            tests_json = os.path.join(folder, "tests.json")
            with open(tests_json, "w", encoding="utf-8") as f:
                json.dump(listed, f)
            programs = os.path.join(folder, "programs.txt")
            with open(programs, "w", encoding="utf-8") as f:
                f.write(program + "\n")
            env = dict(os.environ, TESTS=" ".join(tests))
            run = subprocess.run([sys.executable, SCRIPT, tests_json, programs, "4", folder], env=env,
                                 capture_output=True, text=True, timeout=120)
            return run.returncode, run.stdout + run.stderr

    def test_tests_that_keep_to_their_own_folders_pass(self):
        code, output = self.run_twice(["Own1", "Own2"])
        self.assertEqual(code, 0, output)
        self.assertIn("0 failed", output)

    def test_each_test_that_fails_beside_itself_or_after_another_is_named(self):
        # One shard of four tests in one process: Own runs before Leak in the same process.
        code, output = self.run_twice(["Shared", "Own", "Leak", "Crash"])
        self.assertEqual(code, 1, output)
        failed = {line.split()[1] for line in output.splitlines() if "passed under CTest and failed" in line}
        self.assertEqual(failed, {"Fake.Shared", "Fake.Leak", "Fake.Crash"}, output)
        self.assertIn("Fake.Leak (fake_tests) passed under CTest and failed in both copies", output)


if __name__ == "__main__":
    unittest.main()
