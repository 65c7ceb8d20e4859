#!/usr/bin/env python3
"""No sync on the frame thread: the kill walk's session (the day's reward claimed, a gem pack bought
from the store stand-in, a merge and a served order on the board, the area's first task paid from
the to-do popup, and the scene changes between) replayed headless under strace -f, which records
every fsync, fdatasync, syncfs and sync with the thread that made it and its stack.

A sync made by the main thread (whose thread id is the process id) during the session is a frame
that waited for the disk; only the quit at the end (the last batch, the stand-ins' files) may
wait. Each one found is printed with its stack, and the test fails.

Usage: main_thread_sync_test.py EXECUTABLE
Exits 0 when the main thread made no sync before the quit, 1 when it did, 2 when it cannot run
(no strace, or the session no longer plays through).
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kill_session import SessionError, find_session, game_command, prepare_folder  # noqa: E402

SYNCS = ("fsync", "fdatasync", "syncfs", "sync")
# Frames of the quit: what the game writes there is allowed to wait.
QUIT = ("Engine::SaveWriter::Stop", "Engine::SendApplicationQuit", "Engine::BackgroundWrites::Drain",
        "Engine::ResetEngine", "Engine::LogOutputs::CloseFile")


def calls(trace):
    """Each sync call as (thread id, call, stack lines)."""
    found = []
    with open(trace, encoding="utf-8", errors="replace") as f:
        for line in f:
            head = re.match(r"^(\d+) +(\w+)\(", line)
            if head:
                found.append((int(head.group(1)), head.group(2), []))
            elif line.startswith(" > ") and found:
                found[-1][2].append(line[3:].rstrip())
    return [c for c in found if c[1] in SYNCS]


def at_quit(stack):
    if any(name in frame for frame in stack for name in QUIT):
        return True
    # The writer's Stop, inlined into main after its frame loop.
    names = [re.sub(r"^[^(]*\(([^+]*).*$", r"\1", frame) for frame in stack]
    return any(a.endswith("WriteBatch(bool)") and b == "main" for a, b in zip(names, names[1:]))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    executable = os.path.abspath(sys.argv[1])
    if not shutil.which("strace"):
        print("main thread sync test: strace is not installed (scripts/setup.sh installs it)")
        return 2
    scratch = tempfile.mkdtemp(prefix="mz-main-thread-sync-")
    try:
        prepared = os.path.join(scratch, "prepared")
        os.makedirs(prepared)
        try:
            prepare_folder(prepared)
            recording, frames, _ = find_session(executable, prepared, scratch)
        except SessionError as error:
            print(f"main thread sync test: the session no longer plays through: {error}")
            return 2
        data = os.path.join(scratch, "data")
        shutil.copytree(prepared, data)
        session = os.path.join(scratch, "input.json")
        with open(session, "w", encoding="utf-8") as f:
            json.dump(recording, f)
        trace = os.path.join(scratch, "trace")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        game = game_command(executable, "--headless", "--frames", str(frames), "--data-dir", data, "--input", session)
        # -k: each call's stack, so a sync found names its caller.
        done = subprocess.run(["strace", "-f", "-k", "-qq", "-o", trace, "-e", "trace=" + ",".join(SYNCS)] + game,
                              env=env, capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            print(f"main thread sync test: the session ended with {done.returncode}: {done.stderr[-2000:]}")
            return 2
        found = calls(trace)
        if not found:
            print("main thread sync test: the session made no sync at all; strace saw nothing")
            return 2
        # The process id is the first thread's id, which strace names on every line of it.
        with open(trace, encoding="utf-8", errors="replace") as f:
            ids = [int(m.group(1)) for m in (re.match(r"^(\d+) ", line) for line in f) if m]
        main_thread = min(ids)
        during = [c for c in found if c[0] == main_thread and not at_quit(c[2])]
        others = sum(1 for c in found if c[0] != main_thread)
        quit_syncs = sum(1 for c in found if c[0] == main_thread and at_quit(c[2]))
        for tid, call, stack in during:
            print(f"{call} on the main thread ({tid}), called from:")
            for frame in stack[:14]:
                print(f"    {frame}")
        print(f"main thread sync test: {len(during)} sync(s) on the main thread during the session, "
              f"{quit_syncs} at the quit, {others} on other threads ({frames} frames)")
        return 1 if during else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
