#!/usr/bin/env python3
"""Sums up a CTest run of the GoogleTest programs, one line per program.

Usage: test_report.py TESTS_JSON JUNIT_XML CTEST_LOG SLOWEST_TXT

TESTS_JSON is what `ctest --show-only=json-v1` printed (it says which program runs each test),
JUNIT_XML what `ctest --output-junit` wrote and CTEST_LOG what CTest printed (it names why each
failed test failed: a failed check, a timeout, a crash). Prints, per program, how many of its
tests passed, failed and were skipped and the seconds its tests took together (CTest runs them
side by side, so the sum is more than the time the run took), then the full output of every
test that failed. Writes the slowest tests, with their times, to SLOWEST_TXT. Exits 1 when a
test failed or is missing from the results.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def program_of(test):
    command = test.get("command") or []
    return os.path.basename(command[0]) if command else "(no command)"


def main():
    tests_json, junit_xml, ctest_log, slowest_txt = sys.argv[1:5]
    with open(tests_json, encoding="utf-8") as f:
        listed = json.load(f).get("tests", [])
    program = {test["name"]: program_of(test) for test in listed}

    results = {}
    for case in ElementTree.parse(junit_xml).getroot().iter("testcase"):
        failure = case.find("failure")
        out = case.find("system-out")
        results[case.get("name")] = {
            "status": case.get("status", ""),
            "time": float(case.get("time") or 0.0),
            "message": failure.get("message", "") if failure is not None else "",
            "output": (out.text or "") if out is not None else "",
        }

    # CTest's closing list: "  12 - Suite.Name (Timeout)". A test it skipped (GTEST_SKIP, or
    # disabled) is not in it.
    reasons = {}
    with open(ctest_log, encoding="utf-8", errors="replace") as f:
        log = f.read()
    if "The following tests FAILED:" in log:
        for line in log.split("The following tests FAILED:", 1)[1].splitlines():
            match = re.match(r"\s+\d+ - (\S+) \((.*)\)\s*$", line)
            if match:
                reasons[match.group(1)] = match.group(2)

    programs = {}
    failed = []
    for name, prog in program.items():
        entry = programs.setdefault(prog, {"passed": 0, "failed": 0, "skipped": 0, "time": 0.0})
        result = results.get(name)
        if result is None:
            result = {"status": "missing", "time": 0.0, "message": "no result", "output": ""}
        entry["time"] += result["time"]
        if name in reasons or result["status"] in ("fail", "missing"):
            entry["failed"] += 1
            result["message"] = reasons.get(name) or result["message"]
            failed.append((prog, name, result))
        elif result["status"] == "run":
            entry["passed"] += 1
        else:
            entry["skipped"] += 1

    width = max((len(p) for p in programs), default=0)
    for prog in sorted(programs):
        entry = programs[prog]
        skipped = f", {entry['skipped']} skipped" if entry["skipped"] else ""
        print(f"test: {prog:<{width}}  {entry['passed']:4d} passed, {entry['failed']} failed{skipped},"
              f" {entry['time']:.1f} s")

    for prog, name, result in failed:
        reason = result["message"] or result["status"]
        print(f"\n---- FAILED: {prog} {name} ({reason}, {result['time']:.1f} s) ----")
        print(result["output"].rstrip())
    if failed:
        print(f"\ntest: {len(failed)} of {len(program)} tests did not pass")

    ranked = sorted(((r["time"], n) for n, r in results.items()), reverse=True)
    with open(slowest_txt, "w", encoding="utf-8") as f:
        for seconds, name in ranked[:40]:
            f.write(f"{seconds:8.2f} s  {program.get(name, '?')}  {name}\n")

    return 1 if failed or not program else 0


if __name__ == "__main__":
    sys.exit(main())
