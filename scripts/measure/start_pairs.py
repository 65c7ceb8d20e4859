#!/usr/bin/env python3
"""The shipped binary's starts, binaries in turn: each round starts every binary once as a new
player (the language picker's Apply tapped by a recorded input, arriving on the merge board) and
once as the rich returning player (a fresh copy of tests/support/rich_player/data on its clock,
arriving on the map), each with --until-started on a fresh data folder, and reads from
`perf stat` the processor time of all threads, the user and system parts and the page faults.
Where the binary logs the processor time at which its start arrived ("Start arrived after"),
that figure is shown too: what the player waits for, without the exit that follows.
"rich-again" is the rich returning player's next start: the fresh copy started once to the map
and ended cleanly first, then the measured start on the same folder.
Prints, per binary and start, min / median / max, with the load before and after.

    scripts/measure/start_pairs.py [--rounds 7] [--starts new,rich,rich-again] BINARY [BINARY...]
"""

import argparse
import json
import re
import shutil
import statistics
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RICH_PLAYER = ROOT / "tests" / "support" / "rich_player" / "data"
RICH_CLOCK = "2026-06-01T09:30:00Z"
APPLY = {"seed": 7, "events": [{"t": 1.25, "type": "tap", "x": 540, "y": 710}]}
EVENTS = "task-clock,user_time,system_time,page-faults,major-faults"
ARRIVED = re.compile(r"Start arrived after ([0-9.]+) ms of processor time")


def run_start(binary, scratch, start):
    data = scratch / "data"
    args = ["--headless", "--until-started", "--seconds", "60", "--data-dir", str(data)]
    if start == "new":
        (scratch / "apply.json").write_text(json.dumps(APPLY))
        args += ["--input", str(scratch / "apply.json")]
    else:
        shutil.copytree(RICH_PLAYER, data)
        args += ["--clock", RICH_CLOCK]
        if start == "rich-again":
            # The returning player's next start: the first one, not measured, ends cleanly.
            first = subprocess.run([str(binary)] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if first.returncode != 0:
                return None
    run = subprocess.run(["perf", "stat", "-x,", "-e", EVENTS, str(binary)] + args,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        # an older binary without --clock, say: no figure rather than one of another start
        return None
    figures = {}
    for line in run.stderr.splitlines():
        fields = line.split(",")
        if len(fields) > 2 and fields[2] in EVENTS.split(","):
            # perf writes "<not counted>" for a counter it could not read in that run (a busy
            # machine): that figure is left out of the run, the others kept
            try:
                value = float(fields[0])
            except ValueError:
                continue
            # perf gives user and system time in nanoseconds
            figures[fields[2]] = value / 1e6 if fields[2].endswith("_time") else value
    log = (data / "merge-zelkin.log").read_text(errors="replace")
    arrived = ARRIVED.search(log)
    if arrived:
        figures["arrived"] = float(arrived.group(1))
    return figures


def spread(values):
    if not values:
        return "-"
    return "%.1f / %.1f / %.1f" % (min(values), statistics.median(values), max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--starts", default="new,rich")
    parser.add_argument("binaries", nargs="+", type=Path)
    options = parser.parse_args()
    starts = options.starts.split(",")
    load = lambda: Path("/proc/loadavg").read_text().split()[0]
    before = load()
    runs = {(b, s): [] for b in options.binaries for s in starts}
    for _ in range(options.rounds):
        for start in starts:
            for binary in options.binaries:
                with tempfile.TemporaryDirectory() as scratch:
                    figures = run_start(binary, Path(scratch), start)
                    if figures is not None:
                        runs[(binary, start)].append(figures)
    print(f"load {before} to {load()}, {options.rounds} rounds, min / median / max")
    for (binary, start), figures in runs.items():
        if not figures:
            print(f"{binary} {start}: did not run")
            continue
        column = lambda name: [f[name] for f in figures if name in f]
        print(f"{binary} {start}: task-clock {spread(column('task-clock'))} ms"
              f" (user {spread(column('user_time'))}, system {spread(column('system_time'))}),"
              f" arrived {spread(column('arrived'))} ms, page faults {spread(column('page-faults'))}")


if __name__ == "__main__":
    main()
