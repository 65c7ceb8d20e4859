#!/usr/bin/env python3
"""The dice roll in a real window, driven by real mouse events.

Starts the Release executable in a window under Xvfb on the kill walk's returning player (its
folder and its device clock, in whose week the dice roll's third run is on), with a run of the
dice roll saved mid-way: three dice, no notes, and a cash rain its last session broke off. The
windows that open by themselves are put away by their buttons; the map's dice roll button,
clicked with the mouse, opens the board screen, where the broken-off cash rain starts afresh:
its falling notes are caught by clicks where the game draws them, the reward view's Collect is
clicked, and the saved record holds the notes caught and no mini-game. Then the roll button,
clicked, rolls the die: the saved record holds one die fewer and the token on another tile.
Where to click comes from the game itself (--drawn), as in the first start's window test.

Usage: dice_roll_window_test.py [EXECUTABLE]   (default build/release/merge-zelkin)
Skips, saying why, only where Xvfb cannot start.
"""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

from window_harness import ROOT, Failure, Game, finish, open_window, stop, xdotool
import kill_session as session

DICE = 3
# The run of the session's week (assets/data/dice_roll/DiceRollRemoteConfig.json).
RUN_ID = 3
CASH_RAIN = 2
BUTTON = "DiceRollIcon"
SCREEN = "DiceRollGamePlayView"
RAIN = "DiceRollCashRainView"
NOTE = "CashRainNote"
REWARD = "DiceRollRewardView"
# The tile breaker's tutorial, whose hand leads into its own screen, is met before, as the
# session's others are.
MET_TUTORIALS = (34,)
# The dice roll's own windows are part of the test; every other one that opens by itself is put
# away.
AWAY = dict({name: button for name, button in session.BY_ITSELF.items() if not name.startswith("DiceRoll")},
            DailyRewardPopup="ClaimButton")


def record_path(data):
    return os.path.join(data, "GameData", "DiceRollDataManager.json")


def saved(data):
    try:
        with open(record_path(data)) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def prepare(folder, executable):
    """The returning player's folder with the run saved mid-way, and a launcher that starts the
    game on the session's clock."""
    data = os.path.join(folder, "data")
    session.prepare_folder(data)
    os.makedirs(os.path.dirname(record_path(data)), exist_ok=True)
    tutorials_path = os.path.join(data, "GameData", "TutorialManager.json")
    with open(tutorials_path) as f:
        tutorials = json.load(f)
    for kind in MET_TUTORIALS:
        found = [t for t in tutorials if t.get("type") == kind]
        if not found:
            tutorials.append({"type": kind, "state": 0, "lastRunningStep": 0, "repeatedTime": 0})
            found = tutorials[-1:]
        found[0]["state"] = 2
    with open(tutorials_path, "w") as f:
        json.dump(tutorials, f)
    with open(record_path(data), "w") as f:
        json.dump({"id": RUN_ID, "dice": DICE, "notes": 0, "announced": True, "intorduced": True, "completed": False,
                   "over": False, "playerTile": 15, "currentMultiplier": 1, "currentRunningMiniGame": CASH_RAIN}, f)
    launcher = os.path.join(folder, "merge-zelkin")
    with open(launcher, "w") as f:
        f.write("#!/bin/sh\nexec " + " ".join(f"'{part}'" for part in session.game_command(executable)) + ' "$@"\n')
    os.chmod(launcher, os.stat(launcher).st_mode | stat.S_IXUSR)
    return launcher


def click_point(game, frame, point):
    x, y = game.window_pixel(frame, point)
    xdotool(game.env, "mousemove", "--window", game.window, str(x), str(y))
    xdotool(game.env, "mousedown", "1")
    time.sleep(0.05)
    xdotool(game.env, "mouseup", "1")


def drawn_names(frame):
    return {e["name"] for e in (frame or {}).get("drawn", [])}


def open_the_board(game, timeout=120):
    """Puts away what opens by itself and clicks the map's dice roll button once it has been
    drawn with nothing over it for a while, until the board screen shows."""
    deadline = time.monotonic() + timeout
    free_since = None
    while time.monotonic() < deadline:
        game.check_running()
        frame = game.drawn()
        if not frame:
            time.sleep(0.3)
            continue
        names = drawn_names(frame)
        if SCREEN in names:
            return
        target = session.put_away(frame, AWAY)
        if target:
            free_since = None
            click_point(game, frame, target)
            time.sleep(1.0)
            continue
        if BUTTON in names and "PlayButton" in names:
            free_since = free_since or time.monotonic()
            if time.monotonic() - free_since > 3:
                game.click(BUTTON)
                free_since = None
                time.sleep(3)
        time.sleep(0.3)
    raise Failure("the map's dice roll button did not open the board within the time")


def catch_notes(game, timeout=40):
    """Clicks the falling notes where they are drawn until the rain is over; the clicks made."""
    clicks = 0
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        game.check_running()
        frame = game.drawn()
        if not frame:
            time.sleep(0.05)
            continue
        names = drawn_names(frame)
        if REWARD in names:
            return clicks
        height = frame["height"]
        notes = [e for e in frame["drawn"] if e["name"].startswith(NOTE) and height * 0.3 < e["y"] < height * 0.7]
        if notes:
            click_point(game, frame, (notes[0]["x"], notes[0]["y"]))
            clicks += 1
        time.sleep(0.05)
    raise Failure("the cash rain did not end within the time")


def run(executable, folder, env):
    launcher = prepare(folder, executable)
    game = Game(launcher, folder, env)
    try:
        game.find_window()
        open_the_board(game)
        game.wait_until("the cash rain broken off started afresh", lambda f: RAIN in drawn_names(f), timeout=30)
        clicks = catch_notes(game)
        game.wait_until("the reward view's collect button", lambda f: "CollectButton" in drawn_names(f), timeout=20)
        time.sleep(2.5)
        game.click("CollectButton")
        data = game.data
        deadline = time.monotonic() + 20
        while saved(data).get("currentRunningMiniGame", -1) != 0 and time.monotonic() < deadline:
            time.sleep(0.2)
        record = saved(data)
        if record.get("currentRunningMiniGame") != 0 or record.get("notes", 0) <= 0:
            raise Failure(f"the cash rain's notes were not saved after {clicks} clicks: {record}")
        caught = record["notes"]
        print(f"window: {clicks} clicks caught {caught} notes in the cash rain")
        game.wait_until("the board's roll button once the rain has gone",
                        lambda f: "RollButton" in drawn_names(f) and RAIN not in drawn_names(f), timeout=20)
        time.sleep(2.0)
        before = saved(data)
        # The board takes the roll once the rain's notes have sprayed onto its counter.
        for _ in range(4):
            game.click("RollButton")
            deadline = time.monotonic() + 6
            while saved(data).get("dice") == before.get("dice") and time.monotonic() < deadline:
                time.sleep(0.2)
            if saved(data).get("dice") != before.get("dice"):
                break
        after = saved(data)
        if after.get("dice") != before.get("dice", DICE) - 1 or after.get("playerTile") == before.get("playerTile"):
            raise Failure(f"the roll did not move the token for a die: dice {before.get('dice')} on tile "
                          f"{before.get('playerTile')} before, {after.get('dice')} on {after.get('playerTile')} after")
        print(f"window: the roll moved the token from tile {before.get('playerTile')} to {after.get('playerTile')}, "
              f"{after.get('dice')} dice left")
        time.sleep(3)
        code = game.quit()
        if code != 0:
            raise Failure(f"the game exited with code {code}")
        return clicks, caught, before.get("playerTile"), after.get("playerTile")
    finally:
        if game.process.poll() is None:
            game.process.kill()
            game.process.wait()


def main():
    executable, server, env = open_window()
    folder = tempfile.mkdtemp(prefix="mz-dice-window-")
    started = time.monotonic()
    try:
        clicks, caught, start, end = run(executable, folder, env)
    except (Failure, OSError, subprocess.TimeoutExpired) as error:
        print(f"window: FAILED, {error}", file=sys.stderr)
        print(f"window: the game's log, drawn positions and screenshot are kept in {folder}", file=sys.stderr)
        try:
            with open(os.path.join(folder, "game.log")) as f:
                sys.stderr.write("".join(f.readlines()[-30:]))
        except OSError:
            pass
        stop(server)
        finish(0, 1)
    stop(server)
    print(f"window: the map's dice roll button opened the board, where {clicks} clicks caught {caught} notes of the "
          f"cash rain broken off and Collect paid them, then the roll button moved the token from tile {start} to "
          f"{end} ({time.monotonic() - started:.1f} s)")
    if os.environ.get("MZ_KEEP_WINDOW_TEST"):
        print(f"window: kept {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    finish(1, 0)


if __name__ == "__main__":
    main()
