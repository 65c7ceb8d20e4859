"""The kill walk's scripted session: a returning player's data folder and a recorded input that,
replayed headless on the virtual clock, claims the day's reward, buys a gem pack on the store's
sheet, merges two items and serves an order on the board, and pays the area's first task.

The recording is found, not written by hand: each next tap is chosen from where the game draws
its buttons at that frame (--drawn), by replaying the recording so far from the same folder to
that frame. Every replay of the result then plays the same session, since the clock is the
virtual one and the engine's random source is seeded by the recording.
"""

import json
import os
import shutil
import subprocess
import tempfile
from datetime import datetime, timedelta, timezone

from event_popups import LIVE_EVENTS_BY_ITSELF

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SESSION_FILES = os.path.join(ROOT, "tests", "data", "sessions", "returning_player.json")
FPS = 60
SEED = 7
# The device clock of every run, so that the session meets the same calendar whatever the day:
# the returning player's star pass, daily reward and offers run on dated windows, and a session
# on the real date would meet another pass once the kept one's year had ended.
CLOCK = datetime(2026, 12, 30, 9, 30, tzinfo=timezone.utc)


def game_command(executable, *args):
    """The executable's command line with the session's device clock."""
    return [executable, "--clock", CLOCK.strftime("%Y-%m-%dT%H:%M:%SZ"), *args]

# The returning player's kept files, put back before the session: the area's first task open,
# a few Leaf to pay it, and pairs of first pizzas on the board (an order of three wants them).
TASKS_BEFORE = {"areaid": "A1", "runningTasks": [{"taskId": "T1", "taskState": 0}], "completedTaskCount": 0,
                "lastRewardClaimedPercentage": 0}
AREA_BEFORE = {"currentAreaId": "A1", "currentAreaPlayerData": {}, "completedAreaDataDict": {}}
LEAF_BEFORE = 2
# The first pizzas the served order takes from the board.
ORDER_PIZZAS = 3
BUILD_VERSION = 60
# Kept files that name the recorded session's machine; the game makes its own.
NOT_COPIED = ("cloud_accounts/", "analytics/", "tssdk/", "install_id")
# Merge mania's record of the kept session's week owes its first goal, which the next map screen
# pays in coins: the session's player meets the event afresh in its own week instead.
NOT_CARRIED = ("GameData/MergeManiaDataManager.json",)
# The slot machine's screen tutorials, met before: their chain holds the screen open (its close
# button takes no tap between them) and points into it, which is no part of the session. So do
# the dice roll's (its start popup's button, the roll button, the reward road's button), and
# balloon rise's, whose hand on the road's Go would take the session to the board.
MET_TUTORIALS = (24, 36, 37, 38, 39, 40, 41, 42)
# The taps that put windows away or follow a hand before one wait of until gives up: a window
# that does not go when its button is tapped would otherwise be tapped for ever.
MAX_PUT_AWAY = 40

# Windows that open by themselves, and the button under each that puts it away.
BY_ITSELF = {
    "RewardCollectionPopup": "Claim",
    "AdPassView": "CloseButton",
    "StarPassPurchaseOfferPopUp": "CloseButton",
    "DailyTaskChefPassOffer": "CloseButton",
    "SourceEnergyMultiplierView": "CloseButton",
    "RemoveAdPopup": "CloseButton",
    "OneTimeOffer": "CloseButton",
    "RaveReviewView": "CloseButton",
    # The live events of the session's week and the daily features of its level.
    **LIVE_EVENTS_BY_ITSELF,
}


class SessionError(Exception):
    pass


def prepare_folder(folder):
    """Writes the returning player's data folder, rewound to before the session, into folder."""
    with open(SESSION_FILES, encoding="utf-8") as f:
        files = json.load(f)
    # Played yesterday: today's reward waits on the calendar, and no welcome back.
    yesterday = CLOCK - timedelta(days=1)
    for name, text in files.items():
        if name.startswith(NOT_COPIED) or name in NOT_CARRIED:
            continue
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if name == "GameData/TaskManager.json":
            text = json.dumps(TASKS_BEFORE, separators=(",", ":"))
        elif name == "GameData/GameAreaDataManager.json":
            text = json.dumps(AREA_BEFORE, separators=(",", ":"))
        elif name == "GameData/RewardDataManager.json":
            record = json.loads(text)
            record["sync"]["Currency"]["Leaf"] = LEAF_BEFORE
            text = json.dumps(record, separators=(",", ":"))
        elif name == "GameData/TutorialManager.json":
            record = json.loads(text)
            for tutorial in record:
                if tutorial.get("type") in MET_TUTORIALS:
                    tutorial["state"] = 2
            text = json.dumps(record, separators=(",", ":"))
        elif name == "GameData/VersionDataManager.json":
            # This build's own version: no update bonus at the start.
            record = json.loads(text)
            record["lastBuildVersion"] = BUILD_VERSION
            text = json.dumps(record, separators=(",", ":"))
        elif name == "GameData/WelcomeBackRewardDataManager.json":
            text = json.dumps({"LastLoginTime": yesterday.strftime("%Y-%m-%dT%H:%M:%S")}, separators=(",", ":"))
        elif name == "GameData/DailyRewardDataManager.json":
            record = json.loads(text)
            record["lastClaimDate"] = yesterday.strftime("%d-%m-%Y 00:00:00")
            text = json.dumps(record, separators=(",", ":"))
        elif name == "GameData/CoreGamePlayDataManager.json":
            record = json.loads(text)
            record["boardData"] = {str(row * 10 + column): {"itemType": 1, "data": '{"itemId":"1_Pizza"}'}
                                   for row in range(1, 6) for column in range(4)}
            # The order the session serves wants ORDER_PIZZAS first pizzas, whatever the kept
            # files' recording drew for it (its length is a draw of the shared random stream,
            # which moves whenever a start draws once more or once less before it).
            orders = record.get("welcomeBackSessionOrderData") or {}
            for order in orders.get("activeOrders") or []:
                order["itemIds"] = ["1_Pizza"] * ORDER_PIZZAS
            if not orders.get("activeOrders"):
                raise SessionError("the kept files hold no session order for the walk to serve")
            text = json.dumps(record, separators=(",", ":"))
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def recording(events):
    return {"seed": SEED, "events": events}


class Finder:
    """Builds the recording tap by tap on copies of a prepared folder."""

    def __init__(self, executable, prepared, scratch):
        self.executable = executable
        self.prepared = prepared
        self.scratch = scratch
        self.events = []
        self.frame = 0
        self.runs = 0
        # What opens by itself and is put away on the way.
        self.away = BY_ITSELF

    def drawn(self):
        """What is drawn at the current frame with the recording so far."""
        run = tempfile.mkdtemp(dir=self.scratch)
        try:
            shutil.copytree(self.prepared, os.path.join(run, "data"))
            with open(os.path.join(run, "input.json"), "w", encoding="utf-8") as f:
                json.dump(recording(self.events), f)
            drawn = os.path.join(run, "drawn.json")
            done = subprocess.run(game_command(self.executable, "--headless", "--frames", str(self.frame), "--data-dir",
                                                os.path.join(run, "data"), "--input", os.path.join(run, "input.json"),
                                                "--drawn", drawn), capture_output=True, text=True, timeout=120)
            self.runs += 1
            if done.returncode != 0:
                raise SessionError(f"a replay to frame {self.frame} ended with {done.returncode}: {done.stderr}")
            with open(drawn, encoding="utf-8") as f:
                return json.load(f)
        finally:
            shutil.rmtree(run, ignore_errors=True)

    def wait(self, seconds):
        self.frame += round(seconds * FPS)

    def at(self, seconds_from_now=1 / FPS):
        return (self.frame + 1) / FPS + seconds_from_now

    def tap(self, point, settle=1.0):
        self.events.append({"t": self.at(), "type": "tap", "x": point[0], "y": point[1]})
        self.wait(settle)

    def drag(self, start, end, settle=0.5):
        """Pressed at start, moved in steps to end over about half a second, released there."""
        t = self.at()
        self.events.append({"t": t, "type": "move", "x": start[0], "y": start[1]})
        self.events.append({"t": t + 6 / FPS, "type": "down", "x": start[0], "y": start[1]})
        steps = 12
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step / steps
            y = start[1] + (end[1] - start[1]) * step / steps
            self.events.append({"t": t + (6 + 3 * step) / FPS, "type": "move", "x": x, "y": y})
        self.events.append({"t": t + (18 + 3 * steps) / FPS, "type": "up", "x": end[0], "y": end[1]})
        self.wait(settle + (18 + 3 * steps) / FPS)

    def until(self, what, test, timeout=15.0, step=0.5):
        """The first frame's drawing (and the test's value) where test holds, putting away the
        windows that open by themselves on the way."""
        waited = 0.0
        taps = 0
        while True:
            frame = self.drawn()
            away = put_away(frame, self.away)
            if away:
                taps += 1
                if taps > MAX_PUT_AWAY:
                    raise SessionError(f"waiting for the {what}, {MAX_PUT_AWAY} taps put nothing away (frame "
                                       f"{self.frame}, the last at {away}): "
                                       f"{sorted({e['name'] for e in frame['drawn'] if 'Popup' in e['name'] or 'View' in e['name']})}")
                self.tap(away, settle=0.7)
                continue
            value = test(frame)
            if value:
                return frame, value
            if waited >= timeout:
                raise SessionError(f"no {what} after {timeout} s (frame {self.frame}): "
                                   f"{sorted({e['name'] for e in frame['drawn'] if 'Popup' in e['name'] or 'View' in e['name']})}")
            self.wait(step)
            waited += step


def last(frame, name):
    found = [e for e in frame["drawn"] if e["name"] == name]
    return found[-1] if found else None


def after(frame, container, name):
    """The first drawing named name drawn after the last one named container."""
    drawn = frame["drawn"]
    starts = [i for i, e in enumerate(drawn) if e["name"] == container]
    if not starts:
        return None
    return next((e for e in drawn[starts[-1] + 1:] if e["name"] == name), None)


def counter(frame, view):
    """The number a top bar counter reads."""
    amount = after(frame, view, "Amount")
    return amount.get("text") if amount else None


def point(entry):
    return (entry["x"], entry["y"])


def under_hand(frame):
    """While a tutorial dims the screen, the topmost button or tile under a corner of its
    hand's picture (the fingertip, as the hand hangs beside its target and may be mirrored)."""
    hand = last(frame, "HandImage")
    if not hand or not last(frame, "Dim 0"):
        return None
    corners = [(hand["x"] + dx * hand["width"] / 2, hand["y"] + dy * hand["height"] / 2)
               for dx in (-1, 1) for dy in (-1, 1)]
    # The one drawn last takes the tap: a window's button over the map's, a button inside a
    # larger one.
    best = None
    for e in frame["drawn"]:
        if not e["name"].endswith(("Button", "Tile", "Star")):
            continue
        if any(abs(x - e["x"]) <= e["width"] / 2 and abs(y - e["y"]) <= e["height"] / 2 for x, y in corners):
            best = e
    return best


def put_away(frame, away=BY_ITSELF):
    """Where to tap to put away the last window drawn that opened by itself, or to follow a
    tutorial's hand; None when nothing is in the way."""
    target = under_hand(frame)
    if target:
        return point(target)
    drawn = frame["drawn"]
    for i in range(len(drawn) - 1, -1, -1):
        buttons = away.get(drawn[i]["name"])
        if isinstance(buttons, str):
            buttons = (buttons,)
        for button in buttons or ():
            entry = next((e for e in drawn[i + 1:] if e["name"] == button), None)
            if entry:
                return point(entry)
    return None


def cells(frame, item):
    return [c for c in frame.get("cells", []) if c["item"] == item]


def find_session(executable, prepared, scratch):
    """The recording of the session, and the number of replays it took to find it."""
    s = Finder(executable, prepared, scratch)
    s.wait(2.0)
    # The day's reward: its calendar opens by itself once the start's own bonus is put away.
    frame, claim = s.until("day's reward calendar", lambda f: after(f, "DailyRewardPopup", "ClaimButton"))
    s.tap(point(claim), settle=1.5)
    s.until("map after the day's reward", lambda f: not last(f, "DailyRewardPopup") and not put_away(f)
            and last(f, "ShopButton"))
    # The shop's first gem pack, bought on the store's own sheet.
    s.tap(point(last(s.drawn(), "ShopButton")))
    frame, price = s.until("gem pack in the shop", lambda f: after(f, "GemSection", "PurchaseButton"))
    gems = counter(frame, "GemView")
    s.tap(point(price), settle=0.5)
    # A windowed store asks on its own sheet first; headless, the store answers at once.
    frame, buy = s.until("store's answer", lambda f: last(f, "BuyButton") or counter(f, "GemView") != gems)
    if isinstance(buy, dict):
        s.tap(point(buy), settle=2.0)
    frame, close = s.until("shop's close button once the sheet has gone",
                           lambda f: not last(f, "BuyButton") and after(f, "ShopView", "CloseButton"))
    s.tap(point(close))
    # The board: two first pizzas merged, then the order of first pizzas served.
    frame, play = s.until("map's play button", lambda f: not last(f, "ShopView") and last(f, "PlayButton"))
    s.tap(point(play), settle=2.0)
    frame, pizzas = s.until("board with first pizzas", lambda f: len(cells(f, "1_Pizza")) >= 2
                            and not last(f, "PlayButton") and cells(f, "1_Pizza"))
    s.drag((pizzas[0]["x"], pizzas[0]["y"]), (pizzas[1]["x"], pizzas[1]["y"]))
    s.until("merged pizza", lambda f: cells(f, "2_Pizza"))
    frame, serve = s.until("ready order", lambda f: last(f, "CompleteButton"))
    s.tap(point(serve), settle=2.0)
    frame, home = s.until("board's way back to the map", lambda f: last(f, "MapButton") or last(f, "HomeButton"))
    s.tap(point(home), settle=2.0)
    # The merged pizza's merge mania points fly into the map's bar, whose fill holds the map's
    # taps until a second after it ends.
    s.wait(4.0)
    # The area's first task, paid from the to-do popup, its conversation read.
    # A window put away on the way may still be closing, and the map takes no tap until it has
    # gone: the tasks button is tapped again until its popup opens.
    for attempt in range(3):
        frame, tasks = s.until("map's tasks button", lambda f: last(f, "TasksButton"))
        s.tap(point(tasks))
        try:
            frame, go = s.until("first task's button", lambda f: after(f, "TodoTaskPopup", "TaskButton"),
                                timeout=5.0 if attempt < 2 else 15.0)
            break
        except SessionError:
            if attempt == 2:
                raise
    s.tap(point(go), settle=2.0)
    for _ in range(30):
        frame = s.drawn()
        done = last(frame, "ContinueButton")
        if done:
            s.tap(point(done), settle=3.0)
            break
        chat = last(frame, "DialogsView")
        if chat:
            s.tap((chat["x"], chat["y"] + 40), settle=0.6)
        else:
            s.wait(0.5)
    else:
        raise SessionError("the task's conversation never brought its continue button")
    s.until("map once the decor is placed", lambda f: last(f, "TasksButton") and not last(f, "DialogsView"))
    s.wait(3.0)
    return recording(s.events), s.frame, s.runs


def find_shop_visit(executable, folder, scratch):
    """A recording that, at a start on folder, puts away what opens by itself (the day's
    reward claimed, whenever its calendar comes) and opens the shop, where an owed pack is paid
    if nothing paid it before; with the frames it takes."""
    s = Finder(executable, folder, scratch)
    s.away = dict(BY_ITSELF, DailyRewardPopup="ClaimButton")
    s.wait(1.0)
    frame, shop = s.until("map's shop button", lambda f: last(f, "ShopButton"))
    s.tap(point(shop))
    s.until("shop", lambda f: last(f, "ShopView"))
    s.wait(3.0)
    return recording(s.events), s.frame
