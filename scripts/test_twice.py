#!/usr/bin/env python3
"""Runs the tests of the programs that walk the shipped game a second time, two copies at once.

Usage: test_twice.py TESTS_JSON PROGRAMS_TXT JOBS LOG_DIR [JUNIT_XML]

TESTS_JSON is what `ctest --show-only=json-v1` printed (which program runs each test, its folder
and time limit), PROGRAMS_TXT the programs to rerun, one path a line (the build writes it), JOBS
how many processes run side by side, LOG_DIR where the output of a copy that failed goes, and
JUNIT_XML, when given, CTest's results, whose times start the longest shards first so that the
run has no long tail.

Each program's tests are cut into shards of about 50 (GoogleTest's GTEST_TOTAL_SHARDS), and each
shard runs as two processes started together, each running its tests one after the other in one
process, leaving its screenshots in a folder of its own (MZ_TEST_SCREENSHOTS) and making its own
data folders as every test does. So every test runs again beside a copy of itself, on a machine
as loaded as the run makes it, and after the other tests of its shard in the same process: one
that passed under CTest, in a process of its own, and fails here passes once and fails once. It
is named, with its output, and the script exits 1.
"""

import concurrent.futures
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

TESTS_A_SHARD = 50


def property_of(test, name, default=None):
    for prop in test.get("properties", []):
        if prop.get("name") == name:
            return prop.get("value")
    return default


def run_copy(shard, folder):
    """Runs one copy of the shard; (failed test names, output). A copy that ends within a test
    (a crash, a sanitizer's report, the time limit) names the test it was running."""
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, MZ_TEST_SCREENSHOTS=os.path.join(folder, "screenshots"),
               GTEST_TOTAL_SHARDS=str(shard["shards"]), GTEST_SHARD_INDEX=str(shard["index"]))
    process = subprocess.Popen([shard["program"]], cwd=shard["cwd"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=shard["timeout"])
        ended = ""
    except subprocess.TimeoutExpired:
        # The test's own children (the game's executable, say) go with it.
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        ended = f"\n(timed out after {shard['timeout']:.0f} s)\n"
    output = output.decode("utf-8", "replace") + ended
    failed = set(re.findall(r"^\[  FAILED  \] (\S+) \(", output, re.M))
    passed = set(re.findall(r"^\[       OK \] (\S+) \(", output, re.M))
    # A test begun and never ended took its process with it.
    failed |= set(re.findall(r"^\[ RUN      \] (\S+)", output, re.M)) - passed - failed
    if process.returncode != 0 and not failed:
        # A sanitizer's report at the exit (a leak), or no test ran at all.
        failed.add(f"{os.path.basename(shard['program'])} (shard {shard['index'] + 1} of {shard['shards']}, at its exit)")
    return failed, output


def run_pair(shard, scratch, number):
    """Starts both copies together; {test: [outputs of the copies it failed in]}."""
    folders = [os.path.join(scratch, f"{number}-{copy}") for copy in "ab"]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pair:
        copies = list(pair.map(lambda folder: run_copy(shard, folder), folders))
    for folder in folders:
        shutil.rmtree(folder, ignore_errors=True)
    failures = {}
    for failed, output in copies:
        for name in failed:
            failures.setdefault(name, []).append(output)
    return failures


def main():
    if len(sys.argv) not in (5, 6):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    tests_json, programs_txt, jobs, log_dir = sys.argv[1:5]
    with open(tests_json, encoding="utf-8") as f:
        listed = json.load(f).get("tests", [])
    with open(programs_txt, encoding="utf-8") as f:
        programs = [line.strip() for line in f if line.strip()]
    times = {}
    if len(sys.argv) == 6 and os.path.exists(sys.argv[5]):
        for case in ElementTree.parse(sys.argv[5]).getroot().iter("testcase"):
            times[case.get("name")] = float(case.get("time") or 0.0)

    shards = []
    for program in programs:
        tests = [t for t in listed if t.get("command") and t["command"][0] == program]
        if not tests:
            continue
        count = math.ceil(len(tests) / TESTS_A_SHARD)
        seconds = sum(times.get(t["name"], 1.0) for t in tests)
        # A shard may take as long as its tests' limits together would let it, up to an hour.
        limit = min(3600.0, sum(float(property_of(t, "TIMEOUT", 300.0)) for t in tests) / count)
        for index in range(count):
            shards.append({"program": program, "shards": count, "index": index, "timeout": limit,
                           "cwd": property_of(tests[0], "WORKING_DIRECTORY"), "seconds": seconds / count})
    shards.sort(key=lambda s: -s["seconds"])

    started = time.monotonic()
    scratch = tempfile.mkdtemp(prefix="mz-twice-")
    failures = {}
    try:
        # Each pair is two processes.
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, int(jobs) // 2)) as pool:
            runs = {pool.submit(run_pair, shard, scratch, i): shard for i, shard in enumerate(shards)}
            for run in concurrent.futures.as_completed(runs):
                for name, outputs in run.result().items():
                    failures[(os.path.basename(runs[run]["program"]), name)] = outputs
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    names = sorted({os.path.basename(s["program"]) for s in shards})
    print(f"twice: the tests of {len(names)} programs ({', '.join(names)}) in {len(shards)} shards, two copies "
          f"of each at once: {len(failures)} failed, {time.monotonic() - started:.0f} s")
    for (program, name), outputs in sorted(failures.items()):
        log = os.path.join(log_dir, "twice-" + name.replace("/", "_") + ".log")
        with open(log, "w", encoding="utf-8") as f:
            f.write("\n\n".join(outputs))
        copies = "both copies" if len(outputs) == 2 else "one copy of two"
        print(f"twice: {name} ({program}) passed under CTest and failed in {copies}; its output: {log}")
        lines = outputs[0].splitlines()
        start = next((i for i, line in enumerate(lines) if line.startswith("[ RUN      ] " + name)), 0)
        print("\n".join(lines[start:start + 60]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
