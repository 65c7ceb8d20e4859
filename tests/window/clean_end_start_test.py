#!/usr/bin/env python3
"""A start after a clean end walks no folder: the rich returning player's folder, started once to
the map and ended cleanly (the quit leaves "merge-zelkin.clean-end"), is started again under
strace -f, which records every folder listing. That start must reach the map without listing the
data folder (the sweep for what interrupted writes left begins there and goes through every
folder below), and leave a temporary planted after the clean end where it is.
The same start without the mark (as after a kill) must list the folder and remove the temporary:
the trace sees the sweep when there is one.

Usage: clean_end_start_test.py EXECUTABLE
Exits 0 when both starts behave so, 1 when not, 2 when it cannot run (no strace).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support" / "rich_player"))
import make_rich_player as rich  # noqa: E402

MARK = "merge-zelkin.clean-end"
# A temporary of an interrupted write, two folders down: only the sweep's walk reaches it.
PLANTED = Path("cache") / "bundles" / "stale.json.tmp"


def traced_start(executable, data, trace):
    """A start to the map under strace: the log, and the folders it listed."""
    cmd = ["strace", "-f", "-y", "-qq", "-o", str(trace), "-e", "trace=getdents64", str(executable), "--headless",
           "--clock", rich.CLOCK, "--data-dir", str(data), "--until-started", "--seconds", "60"]
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit(f"{' '.join(cmd)} exited with {done.returncode}:\n{done.stdout[-3000:]}")
    listed = set()
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            found = re.search(r"getdents64\(\d+<([^>]*)>", line)
            if found:
                listed.add(Path(found.group(1)))
    return (data / "merge-zelkin.log").read_text(), listed


def start_after(executable, scratch, name, leave_mark):
    """The kept folder copied, started and ended cleanly, a temporary planted, and started again
    (without its mark, as after a kill, when `leave_mark` is false). What went wrong, if anything."""
    data = Path(scratch) / name
    shutil.copytree(rich.KEPT, data)
    rich.run(executable, data, "--until-started", "--seconds", 60)
    problems = []
    if not (data / MARK).is_file():
        return [f"{name}: the clean end left no mark"]
    if not leave_mark:
        (data / MARK).unlink()
    (data / PLANTED).write_text("half")
    log, listed = traced_start(executable, data, Path(scratch) / f"{name}.trace")
    if rich.MAP_LINE not in log:
        problems.append(f"{name}: the second start did not arrive on the map")
    walked = data.resolve() in listed
    if leave_mark and (walked or not (data / PLANTED).exists()):
        inside = sorted(str(p) for p in listed if str(p).startswith(str(data.resolve())))
        problems.append(f"{name}: the start after a clean end swept the folder; it listed {inside}")
    if not leave_mark and (not walked or (data / PLANTED).exists()):
        problems.append(f"{name}: the start without a mark did not sweep (listed the folder: {walked})")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("strace"):
        print("clean end start test: strace is not installed (scripts/setup.sh installs it)")
        return 2
    executable = Path(sys.argv[1]).resolve()
    scratch = tempfile.mkdtemp(prefix="mz-clean-end-start-")
    try:
        problems = start_after(executable, scratch, "clean", True) + start_after(executable, scratch, "killed", False)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for problem in problems:
        print(problem)
    print(f"clean end start test: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
