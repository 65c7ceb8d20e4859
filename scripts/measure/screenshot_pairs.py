#!/usr/bin/env python3
"""What --screenshot adds to a run, binaries in turn: each round runs every binary once without
and once with the screenshot (a new player's 300 frames, the language picker's Apply tapped
by a recorded input), on fresh data folders, and reads the processor time of all threads from
`perf stat -e task-clock`. Prints, per binary, min / median / max of the plain runs, of the
screenshot runs and of the pairs' differences, with the load before and after.

    scripts/measure/screenshot_pairs.py [--rounds 8] BINARY [BINARY...]
"""

import argparse
import json
import statistics
import subprocess
import tempfile
from pathlib import Path

APPLY = {"seed": 7, "events": [{"t": 1.25, "type": "tap", "x": 540, "y": 710}]}


def task_clock_ms(binary, folder, screenshot):
    args = ["perf", "stat", "-x,", "-e", "task-clock", str(binary), "--headless", "--frames", "300",
            "--input", str(folder / "apply.json"), "--data-dir", str(folder / ("shot" if screenshot else "plain"))]
    if screenshot:
        args += ["--screenshot", str(folder / "frame.png")]
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return next(float(line.split(",")[0]) for line in run.stderr.splitlines() if "task-clock" in line)


def spread(values):
    return "%.1f / %.1f / %.1f" % (min(values), statistics.median(values), max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("binaries", nargs="+", type=Path)
    options = parser.parse_args()
    load = lambda: Path("/proc/loadavg").read_text().split()[0]
    before = load()
    runs = {b: {"plain": [], "shot": []} for b in options.binaries}
    for _ in range(options.rounds):
        for binary in options.binaries:
            for screenshot in (False, True):
                with tempfile.TemporaryDirectory() as scratch:
                    folder = Path(scratch)
                    (folder / "apply.json").write_text(json.dumps(APPLY))
                    runs[binary]["shot" if screenshot else "plain"].append(task_clock_ms(binary, folder, screenshot))
    print(f"load {before} to {load()}, {options.rounds} rounds, ms of task-clock (min / median / max)")
    for binary, times in runs.items():
        pairs = [s - p for p, s in zip(times["plain"], times["shot"])]
        print(f"{binary}: plain {spread(times['plain'])}, screenshot {spread(times['shot'])}, added {spread(pairs)}")


if __name__ == "__main__":
    main()
