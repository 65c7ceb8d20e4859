#!/usr/bin/env python3
"""A new player's first start in a real window, driven by real mouse events.

Starts the Release executable in a window under Xvfb with a fresh data folder, clicks Apply on
the language picker in the 540 x 960 window and then, in the window resized to 800 x 800 (the
screen between bars), the first-time tutorial's three buttons with xdotool and, between them,
drags the tutorial's pizza onto its pair on the board; it reads the result back from what the
game saved (the language choice in PlayerPrefs.json, the tutorial record under GameData/) and
from its screenshot. Then it clicks the map screen's play button, waits for the board to be
drawn inside the screen, and drags one of the two pizzas the tutorial left onto the other,
checking that they merged into the next pizza both on the screen (the board's cells that
--drawn reports) and in the saved board file. Then it clicks the serve button of a ready
customer on the order strip above the board and checks that the card goes and that the saved
level records the served order, the saved board one item fewer. It finishes the first level:
it reads what the other customers want from the shipped level text and what is served from the
saved level, makes the missing items with the mouse (the food truck or the apiary tapped where
they are drawn, their drops dragged onto each other up the chain), serves them, claims the level
complete popup and checks that level 2 is saved and its customers are on the strip. Then it buys
a store pack with the mouse: it opens the shop from the board, clicks the first gem pack's price
and then Buy on the store's own sheet drawn over the game, and checks the pack's gems in the
saved reward record. Last it watches a rewarded advert with the mouse: back on the board, the top
bar's energy counter opens the energy purchase popup, its advert button shows the SDK's advert
drawn over the game with its countdown, the advert's close button, clicked once the countdown is
over, pays the pack's energy, which the top bar shows and the saved purse holds. Where to
click and drag comes from the game itself: it keeps --drawn FILE up to date with where each
object and each board cell is drawn, in screen points, and the mouse goes to the window pixels
that show those points, the screen scaled to fit the window and centred, as the game draws it.

Usage: first_start_window_test.py [EXECUTABLE]   (default build/release/merge-zelkin)
Skips, saying why, only where Xvfb cannot start.
"""

import json
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITLE = "Merge Zelkin"
TUTORIAL_BUTTONS = ["TodoButton", "ShopButton", "MapButton"]
# The tutorial's merge comes after this button: the starting board's pizzas of row 1, columns
# 3 and 4, the first dragged onto the second.
MERGE_AFTER = "ShopButton"
MERGE_ROW, MERGE_FROM, MERGE_ONTO = 1, 3, 4
# Drawn names of the board's items: each is a clone of its kind's template.
# Board items are clones of their kind's template ("SimpleItem(Clone)", "SpecialItem(Clone)", ...).
BOARD_ITEM_SUFFIX = "Item(Clone)"
# A closed box hides the item inside it and is drawn as its box alone.
BOX_DRAWING = "Box"
# The new player's food truck: tapped once to select it, then each tap drops a pizza.
FOOD_TRUCK = "1_FoodTruck"
# An order card of the strip above the board, as --drawn names it.
ORDER_CARD = "NormalOrderView(Clone)"
BOARD_ITEM_NAMES = {"SimpleItem(Clone)", "SimpleSourceItem(Clone)", "CollectableItem(Clone)"}
# The shop's gem packs: a section of the shop's scroll content, each pack's store button drawn
# after it; the first pack (the control variant's "mz.gems.small") gives this many gems.
GEM_SECTION = "GemSection"
STORE_BUTTON = "PurchaseButton"
FIRST_GEM_PACK_GEMS = 50
# Area edit mode's parts on the map screen, drawn while decorating.
EDIT_MODE_TOGGLE = "DecoreIconToggle"
EDIT_MODE_BACK = "BackButton"
# The store's own sheet, drawn over everything of the game while the player decides.
SHEET_BUY = "BuyButton"


class Failure(Exception):
    pass


def finish(passed, failed, skipped=0):
    line = f"window: {passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    sys.exit(1 if failed else 0)


def start_xvfb():
    """The display name of a new Xvfb server and its process; None and the reason when none starts."""
    if not shutil.which("Xvfb"):
        return None, None, "Xvfb is not installed (scripts/setup.sh installs it)"
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except OSError as error:
        return None, None, f"Xvfb cannot start: {error}"
    finally:
        os.close(write_end)
    number = b""
    deadline = time.monotonic() + 15
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        os.set_blocking(pipe.fileno(), False)
        while time.monotonic() < deadline and b"\n" not in number:
            if server.poll() is not None:
                break
            try:
                chunk = pipe.read()
            except BlockingIOError:
                chunk = None
            if chunk:
                number += chunk
            else:
                time.sleep(0.05)
    if b"\n" not in number:
        reason = server.stderr.read().decode(errors="replace").strip() if server.poll() is not None else "no display"
        stop(server)
        return None, None, f"Xvfb cannot start: {reason or 'it gave no display number'}"
    return ":" + number.decode().strip(), server, None


def stop(process, timeout=10):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def xdotool(env, *args, timeout=20):
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


class Game:
    def __init__(self, executable, folder, env):
        self.folder = folder
        self.data = os.path.join(folder, "data")
        self.drawn_file = os.path.join(folder, "drawn.json")
        self.screenshot = os.path.join(folder, "screenshot.png")
        self.log_path = os.path.join(folder, "game.log")
        self.env = env
        with open(self.log_path, "w") as log:
            # --seconds bounds the run should the test itself hang.
            self.process = subprocess.Popen(
                [executable, "--data-dir", self.data, "--drawn", self.drawn_file, "--screenshot", self.screenshot,
                 "--seconds", "120"], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.window = None

    def find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.check_running()
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"], env=self.env,
                                   capture_output=True, text=True, timeout=10)
            if found.returncode == 0 and found.stdout.split():
                self.window = found.stdout.split()[0]
                return
            time.sleep(0.2)
        raise Failure("the game's window did not appear")

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the game exited early with code {self.process.returncode}")

    def drawn(self):
        try:
            with open(self.drawn_file) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def centre(self, frame, name):
        for entry in (frame or {}).get("drawn", []):
            if entry["name"] == name:
                return entry["x"], entry["y"]
        return None

    def wait_until(self, what, test, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.check_running()
            if test(self.drawn()):
                return
            time.sleep(0.1)
        raise Failure(f"timed out waiting until {what}")

    def steady_centre(self, name, timeout=20, locate=None):
        """The centre of the named drawing once it has stopped moving (popups grow in); `locate`
        picks it from a frame where the first drawing of that name is not the one meant."""
        locate = locate or (lambda frame: self.centre(frame, name))
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            self.check_running()
            frame = self.drawn()
            now = locate(frame)
            if now is not None and now == last:
                return frame, now
            last = now
            time.sleep(0.3)
        raise Failure(f"{name} was not drawn still within {timeout} s")

    def window_pixel(self, frame, point):
        """The window pixel showing a screen point: the screen fills the window scaled to fit and
        centred, (0, 0) at its bottom left."""
        width, height = self.window_size()
        screen_w, screen_h = frame["width"], frame["height"]
        scale = min(width / screen_w, height / screen_h)
        offset_x = math.floor((width - math.floor(screen_w * scale)) / 2)
        offset_y = math.floor((height - math.floor(screen_h * scale)) / 2)
        return int(offset_x + point[0] * scale), int(offset_y + (screen_h - point[1]) * scale)

    def click(self, name, locate=None):
        frame, point = self.steady_centre(name, locate=locate)
        x, y = self.window_pixel(frame, point)
        print(f"window: clicking {name} at screen ({point[0]:.0f}, {point[1]:.0f}), window pixel ({x}, {y})")
        xdotool(self.env, "mousemove", "--window", self.window, str(x), str(y))
        xdotool(self.env, "mousedown", "1")
        time.sleep(0.1)
        xdotool(self.env, "mouseup", "1")

    def tap_cell(self, cell):
        """A real mouse click on a board cell, (row, column), where --drawn reports it."""
        frame = self.drawn()
        at = {(c["row"], c["column"]): c for c in self.cells(frame)}
        if cell not in at:
            raise Failure(f"the board's cell {cell} is not reported as drawn")
        x, y = self.window_pixel(frame, (at[cell]["x"], at[cell]["y"]))
        print(f"window: tapping {at[cell]['item'] or 'nothing'} at cell {cell}, window pixel ({x}, {y})")
        xdotool(self.env, "mousemove", "--window", self.window, str(x), str(y))
        xdotool(self.env, "mousedown", "1")
        time.sleep(0.1)
        xdotool(self.env, "mouseup", "1")
        time.sleep(0.3)

    def cells(self, frame):
        """The open board's cells as --drawn reports them: row, column, screen point, item id."""
        return (frame or {}).get("cells", [])

    def drag_points(self, frame, start, end, steps=12):
        """A real mouse drag between two screen points: the button pressed at the first, the
        pointer moved in steps to the second, released there."""
        (x0, y0), (x1, y1) = self.window_pixel(frame, start), self.window_pixel(frame, end)
        print(f"window: dragging from window pixel ({x0}, {y0}) to ({x1}, {y1})")
        xdotool(self.env, "mousemove", "--window", self.window, str(x0), str(y0))
        time.sleep(0.1)
        xdotool(self.env, "mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.05)
            x, y = x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps
            xdotool(self.env, "mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.2)
        xdotool(self.env, "mouseup", "1")

    def drag(self, source, target):
        """A real mouse drag from one board cell to another; `source` and `target` are
        (row, column), their screen points as --drawn reports them."""
        frame = self.drawn()
        at = {(c["row"], c["column"]): c for c in self.cells(frame)}
        if source not in at or target not in at:
            raise Failure(f"the board's cells {source} and {target} are not reported as drawn")
        print(f"window: dragging {at[source]['item'] or 'nothing'} from cell {source} "
              f"onto {at[target]['item'] or 'nothing'} at cell {target}")
        self.drag_points(frame, (at[source]["x"], at[source]["y"]), (at[target]["x"], at[target]["y"]))

    def resize(self, width, height):
        xdotool(self.env, "windowsize", self.window, str(width), str(height))
        deadline = time.monotonic() + 10
        while self.window_size() != (width, height):
            if time.monotonic() > deadline:
                raise Failure(f"the window did not become {width} x {height}")
            time.sleep(0.1)
        print(f"window: the window is now {width} x {height}")

    def window_size(self):
        geometry = dict(line.split("=", 1) for line in xdotool(self.env, "getwindowgeometry", "--shell",
                                                               self.window).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def quit(self):
        # SDL turns SIGTERM into a quit request: the game closes as when its window is closed.
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("the game did not quit within 30 s of being asked to")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def read_json(path, what):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        raise Failure(f"{what} cannot be read: {error}")


def check_saved(data):
    """The language choice in the preferences and the first-time tutorial in its record."""
    prefs = read_json(os.path.join(data, "PlayerPrefs.json"), "PlayerPrefs.json")
    chosen = [e.get("value") for e in prefs.get("entries", []) if e.get("key") == "LanguagePrefKey"]
    if chosen != [1]:
        raise Failure(f"PlayerPrefs.json does not record the language choice (LanguagePrefKey: {chosen})")
    # One entry per tutorial: type 1 is the first-time tutorial, state 2 completed.
    record = read_json(os.path.join(data, "GameData", "TutorialManager.json"), "GameData/TutorialManager.json")
    if not any(e.get("type") == 1 and e.get("state") == 2 for e in record if isinstance(e, dict)):
        raise Failure(f"GameData/TutorialManager.json does not hold the first-time tutorial as completed: {record}")


def starting_board_size():
    """The number of items of a new player's board, as the shipped asset gives them."""
    board = read_json(os.path.join(ROOT, "assets", "data", "gameplay", "starting_board.json"), "the starting board")
    return sum(1 for cell in board.get("liveBuildData", {}).values() if cell)


def board_items_on_screen(frame):
    """The board items drawn wholly inside the screen, a closed box as its box."""
    if not frame:
        return []
    inside = []
    for entry in frame.get("drawn", []):
        if not entry["name"].endswith(BOARD_ITEM_SUFFIX) and entry["name"] != BOX_DRAWING:
            continue
        half_w, half_h = entry.get("width", 0) / 2, entry.get("height", 0) / 2
        if (half_w > 0 and entry["x"] - half_w >= 0 and entry["x"] + half_w <= frame["width"]
                and entry["y"] - half_h >= 0 and entry["y"] + half_h <= frame["height"]):
            inside.append(entry)
    return inside


def cells_holding(frame, item_id):
    return sorted((c["row"], c["column"]) for c in (frame or {}).get("cells", []) if c["item"] == item_id)


def saved_board(data):
    """The saved board's cells, cell id to item id."""
    record = read_json(os.path.join(data, "GameData", "CoreGamePlayDataManager.json"), "the saved board")
    cells = {}
    for cell_id, cell in (record.get("boardData") or {}).items():
        if isinstance(cell, dict):
            try:
                cells[int(cell_id)] = json.loads(cell.get("data", "")).get("itemId")
            except ValueError:
                cells[int(cell_id)] = None
    return cells


def settled_saved_board(game, timeout=5):
    """The saved board once it holds as many items as the board draws: the game writes its
    records in batches about a second apart, so the last moves may not be on the disk yet."""
    deadline = time.monotonic() + timeout
    while True:
        drawn = [c for c in game.cells(game.drawn()) if c.get("item")]
        cells = saved_board(game.data)
        if len([item for item in cells.values() if item]) == len(drawn):
            return cells
        if time.monotonic() > deadline:
            raise Failure(f"the saved board does not settle on the {len(drawn)} items drawn: {cells}")
        time.sleep(0.2)


def merge_two(game, item_id, next_id):
    """Drags one of the board's two `item_id` onto the other and waits until the target cell
    shows `next_id` and the source cell is empty; the two cells (source, target)."""
    frame = game.drawn()
    pair = cells_holding(frame, item_id)
    if len(pair) != 2:
        raise Failure(f"the board does not show two {item_id} to merge: {pair}")
    source, target = pair
    game.drag(source, target)

    def merged(f):
        shown = {(c["row"], c["column"]): c["item"] for c in game.cells(f)}
        return shown.get(target) == next_id and shown.get(source) == ""

    game.wait_until(f"{item_id} at {source} and {target} merge into {next_id} at {target}", merged, timeout=10)
    return source, target


def pizza_pairs(frame):
    """Pizzas that stand at least twice on the board: item id to its cells."""
    held = {}
    for c in (frame or {}).get("cells", []):
        if c["item"].endswith("_Pizza"):
            held.setdefault(c["item"], []).append((c["row"], c["column"]))
    return {item: cells for item, cells in held.items() if len(cells) >= 2}


def tap_truck_until_pizzas_merge(game):
    """Taps the food truck where it is drawn until two equal pizzas stand on the board, then
    drags one onto the other; the merged pizza's id and the cell it stands in."""
    trucks = cells_holding(game.drawn(), FOOD_TRUCK)
    if len(trucks) != 1:
        raise Failure(f"the board does not show one {FOOD_TRUCK}: {trucks}")
    before = sum(1 for c in game.cells(game.drawn()) if c["item"])
    pairs = {}
    for tap in range(12):
        game.tap_cell(trucks[0])
        frame = game.drawn()
        pairs = pizza_pairs(frame)
        if pairs:
            break
    if not pairs:
        raise Failure("twelve taps on the food truck gave no two equal pizzas")
    placed = sum(1 for c in game.cells(game.drawn()) if c["item"]) - before
    if placed < 1:
        raise Failure("the food truck's taps placed nothing on the board")
    item_id, (source, target) = sorted(pairs.items())[0][0], sorted(pairs.items())[0][1][:2]
    next_id = f"{int(item_id.split('_')[0]) + 1}_Pizza"
    time.sleep(0.5)  # the dropped pizza's flight ends before it is picked up
    game.drag(source, target)
    game.wait_until(f"the truck's {item_id} at {source} and {target} merge into {next_id}",
                    lambda f: {(c["row"], c["column"]): c["item"] for c in game.cells(f)}.get(target) == next_id,
                    timeout=10)
    return next_id, target


def check_merge_saved(data, source, target, item_id, next_id, timeout=5):
    """The merge reaches the saved board with the writer's next batch, about a second later at most."""
    source_id, target_id = source[0] * 10 + source[1], target[0] * 10 + target[1]
    deadline = time.monotonic() + timeout
    while True:
        cells = saved_board(data)
        if cells.get(target_id) == next_id and source_id not in cells and item_id not in cells.values():
            return
        if time.monotonic() > deadline:
            if cells.get(target_id) != next_id or source_id in cells:
                raise Failure(f"the saved board does not hold the merge: cell {target_id} holds "
                              f"{cells.get(target_id)}, cell {source_id} holds {cells.get(source_id)}")
            raise Failure(f"the saved board still holds {item_id}: {cells}")
        time.sleep(0.2)


def cards(frame):
    """The order cards drawn on the strip above the board."""
    return [e for e in (frame or {}).get("drawn", []) if e["name"] == ORDER_CARD]


def serve_one(game):
    """Clicks the first drawn serve button of the order strip and waits until its card has
    gone; the board's items before the serve, and the number of cards before it."""
    game.wait_until("the order strip shows the level's customers", lambda f: len(cards(f)) > 0)
    game.wait_until("an order is ready to serve", lambda f: game.centre(f, "CompleteButton"))
    before = len(cards(game.drawn()))
    items = settled_saved_board(game)
    game.click("CompleteButton")
    game.wait_until("the served customer leaves the strip", lambda f: len(cards(f)) == before - 1, timeout=10)
    return items, before


def check_serve_saved(data, items_before, _cards_before):
    """The serve is saved at once: the level records the served order, the board one item fewer."""
    deadline = time.monotonic() + 5
    while True:
        record = read_json(os.path.join(data, "GameData", "CoreGamePlayDataManager.json"), "the saved level")
        served = ((record.get("levelData") or {}).get("servedOrderIdList")) or []
        items_after = saved_board(data)
        # Each order of the first level asks for one item.
        if len(served) == 1 and len(items_after) == len(items_before) - 1:
            return
        if time.monotonic() > deadline:
            raise Failure(f"the saved game does not hold one served order and one item fewer: served {served}, "
                          f"board {items_before} then {items_after}")
        time.sleep(0.2)


# The level text the shipped game reads its levels from, one line a level.
LEVEL_TEXT = os.path.join(ROOT, "assets", "data", "content", "control_levels.txt")
# Order item reward ids of the chains a new player's board makes, and the source that drops each
# chain's first item.
ORDER_CHAINS = {"9.1": "Pizza", "9.11": "Honey"}
CHAIN_SOURCES = {"Pizza": "1_FoodTruck", "Honey": "1_Apiary"}


def level_orders(level):
    """The level's orders as the level text writes them: each a list of board item ids, in the
    order the game numbers them ("customer@item#item@reward", orders joined by '&', the orders
    section before the first ';')."""
    try:
        with open(LEVEL_TEXT) as f:
            lines = [line.strip() for line in f if line.strip()]
    except OSError as error:
        raise Failure(f"the level text cannot be read: {error}")
    if len(lines) < level:
        raise Failure(f"the level text has no line for level {level}")
    orders = []
    for order in lines[level - 1].split(";")[0].split("&"):
        parts = order.split("@")
        items = []
        for token in (parts[1].split("#") if len(parts) > 1 else []):
            reward_id, _, rest = token.strip().partition("_")
            tier = rest.split("_")[0] if rest else "1"
            if reward_id not in ORDER_CHAINS or not tier.isdigit():
                raise Failure(f"level {level} asks for '{token}', which this test cannot make from the board")
            items.append(f"{int(tier)}_{ORDER_CHAINS[reward_id]}")
        orders.append(items)
    return orders


def served_orders(data):
    record = read_json(os.path.join(data, "GameData", "CoreGamePlayDataManager.json"), "the saved level")
    return set(((record.get("levelData") or {}).get("servedOrderIdList")) or [])


def board_counts(frame):
    counts = {}
    for c in (frame or {}).get("cells", []):
        if c["item"]:
            counts[c["item"]] = counts.get(c["item"], 0) + 1
    return counts


def make_item(game, item_id, count=1, depth=0):
    """Puts at least `count` of the item on the board with the mouse: a chain's first item from its
    source's taps, a higher one by merging two of the one below (made first where missing)."""
    tier, chain = item_id.split("_", 1)
    tier = int(tier)
    for _ in range(count * 4):
        have = board_counts(game.drawn()).get(item_id, 0)
        if have >= count:
            return
        if tier == 1:
            sources = cells_holding(game.drawn(), CHAIN_SOURCES[chain])
            if not sources:
                raise Failure(f"the board shows no {CHAIN_SOURCES[chain]} to make {item_id}")
            for _ in range(3):  # the first tap on a source only selects it
                game.tap_cell(sources[0])
                time.sleep(0.4)  # the drop lands before it is counted
                if board_counts(game.drawn()).get(item_id, 0) > have:
                    break
            continue
        lower = f"{tier - 1}_{chain}"
        make_item(game, lower, 2, depth + 1)
        source, target = cells_holding(game.drawn(), lower)[:2]
        time.sleep(0.3)  # a dropped item's flight ends before it is picked up
        game.drag(source, target)
        game.wait_until(f"two {lower} merge into {item_id} at {target}",
                        lambda f: {(c["row"], c["column"]): c["item"] for c in game.cells(f)}.get(target) == item_id,
                        timeout=10)
    if board_counts(game.drawn()).get(item_id, 0) < count:
        raise Failure(f"the board could not be made to hold {count} {item_id}")


def finish_level(game, level=1):
    """Serves the level's other orders: reads what each customer still waits for from the level
    text and the saved served orders, makes the missing items on the board with the mouse (the
    sources tapped, their drops merged), clicks the serve button once it shows and waits for the
    card to go, until the strip is empty; then clicks the level complete popup's claim button
    and waits for the popup to close and the next level's customers."""
    orders = level_orders(level)
    for _ in range(len(orders) + 1):
        if not cards(game.drawn()):
            break
        if not game.centre(game.drawn(), "CompleteButton"):
            served = served_orders(game.data)
            waiting = [items for n, items in enumerate(orders, 1) if f"L{level}_O{n}" not in served]
            if not waiting:
                raise Failure(f"the strip shows {len(cards(game.drawn()))} customers but every order of level "
                              f"{level} is saved as served")
            needed = {}
            for item in waiting[0]:
                needed[item] = needed.get(item, 0) + 1
            print(f"window: the next customer waits for {waiting[0]}")
            for item, count in needed.items():
                make_item(game, item, count)
            game.wait_until(f"the order for {waiting[0]} is ready to serve",
                            lambda f: game.centre(f, "CompleteButton"), timeout=10)
        before = len(cards(game.drawn()))
        game.click("CompleteButton")
        game.wait_until("the served customer leaves the strip", lambda f: len(cards(f)) == before - 1, timeout=10)
    if cards(game.drawn()):
        raise Failure(f"the strip still shows {len(cards(game.drawn()))} customers of level {level}")
    game.click("ClaimButton")
    game.wait_until("the level complete popup closes", lambda f: not game.centre(f, "ClaimButton"), timeout=10)
    game.wait_until("the strip shows the next level's customers", lambda f: len(cards(f)) > 0, timeout=10)
    # The screenshot at the end shows the next level once the level's rewards have landed.
    game.wait_until("the level's rewards land", lambda f: not any(
        e["name"].startswith("Currency Icon") for e in (f or {}).get("drawn", [])), timeout=10)


def check_level_saved(data, level):
    record = read_json(os.path.join(data, "GameData", "CoreGamePlayDataManager.json"), "the saved level")
    saved = record.get("levelData") or {}
    if saved.get("levelNo") != level or saved.get("servedOrderIdList"):
        raise Failure(f"the saved game is not at level {level} with nothing served: {saved}")


def drawn_after(frame, before, name):
    """The centre of the first drawing named `name` drawn after the drawing named `before`."""
    entries = (frame or {}).get("drawn", [])
    starts = [i for i, e in enumerate(entries) if e["name"] == before]
    if not starts:
        return None
    for entry in entries[starts[0] + 1:]:
        if entry["name"] == name:
            return entry["x"], entry["y"]
    return None


def last_drawn(frame, name):
    """The centre of the last drawing of that name: the one drawn over the others."""
    found = [(e["x"], e["y"]) for e in (frame or {}).get("drawn", []) if e["name"] == name]
    return found[-1] if found else None


def saved_gems(data):
    """The gems of the saved reward record (None before it holds any)."""
    record = read_json(os.path.join(data, "GameData", "RewardDataManager.json"), "the saved reward record")
    for values in (record.get("sync") or {}).values():
        if isinstance(values, dict) and isinstance(values.get("Gem"), (int, float)):
            return values["Gem"]
    return None


def settled_saved_gems(data, timeout=10):
    """The saved gems once two reads over a second apart agree: the game writes its records in
    batches about a second apart, so the level's last rewards may not be on the disk yet."""
    deadline = time.monotonic() + timeout
    last = saved_gems(data)
    while time.monotonic() < deadline:
        time.sleep(1.2)
        now = saved_gems(data)
        if now is not None and now == last:
            return now
        last = now
    raise Failure(f"the saved gems do not settle: {last}")


def buy_gem_pack(game):
    """Opens the shop from the board, clicks the first gem pack's price and then Buy on the
    store's sheet, and waits until the saved reward record holds the pack's gems; the gems
    before and after."""
    before = settled_saved_gems(game.data)
    game.click("ShopButton")
    gem_pack = lambda f: drawn_after(f, GEM_SECTION, STORE_BUTTON)
    game.wait_until("the shop shows its gem packs", gem_pack)
    game.click(f"the first gem pack's {STORE_BUTTON}", locate=gem_pack)
    game.wait_until("the store's sheet asks the player", lambda f: last_drawn(f, SHEET_BUY))
    if saved_gems(game.data) != before:
        raise Failure(f"the gems changed before the player chose on the store's sheet: {before} then "
                      f"{saved_gems(game.data)}")
    game.click(SHEET_BUY, locate=lambda f: last_drawn(f, SHEET_BUY))
    game.wait_until("the store's sheet goes", lambda f: not last_drawn(f, SHEET_BUY), timeout=10)
    deadline = time.monotonic() + 10
    while saved_gems(game.data) != before + FIRST_GEM_PACK_GEMS:
        if time.monotonic() > deadline:
            raise Failure(f"the saved reward record does not hold the pack's {FIRST_GEM_PACK_GEMS} gems: "
                          f"{before} then {saved_gems(game.data)}")
        time.sleep(0.2)
    return before, before + FIRST_GEM_PACK_GEMS


# The top bar's energy counter (its "Amount" text reads the balance) and the SDK's drawn advert.
ENERGY_COUNTER = "EnergyView"
ADVERT_PACK = "AdPack"
ADVERT_SKIP = "AdvertSkipButton"
ADVERT_CLOSE = "AdvertCloseButton"


def inside(entry, box):
    return (abs(entry["x"] - box["x"]) <= box.get("width", 0) / 2
            and abs(entry["y"] - box["y"]) <= box.get("height", 0) / 2)


def text_in(frame, box_name, text_name):
    """What the named text drawn inside the named box reads, or None."""
    entries = (frame or {}).get("drawn", [])
    boxes = [e for e in entries if e["name"] == box_name]
    for entry in entries:
        if entry["name"] == text_name and "text" in entry and any(inside(entry, box) for box in boxes):
            return entry["text"]
    return None


def number_in(frame, box_name, text_name):
    text = text_in(frame, box_name, text_name)
    digits = (text or "").replace(",", "")
    return int(digits) if digits.isdigit() else None


def saved_energy(data):
    record = read_json(os.path.join(data, "GameData", "RewardDataManager.json"), "the saved purse")
    return ((record.get("sync") or {}).get("EnergySystemEnergy") or {}).get("Energy")


def watch_energy_advert(game):
    """Opens the energy purchase popup from the top bar's counter and watches its rewarded advert
    to the end with the mouse; the top bar's energy before, the pack's energy and the energy
    after. None where the game offers no advert on the popup (said why)."""
    game.wait_until("the top bar shows the energy", lambda f: number_in(f, ENERGY_COUNTER, "Amount") is not None)
    before = number_in(game.drawn(), ENERGY_COUNTER, "Amount")
    game.click(ENERGY_COUNTER)
    game.wait_until("the energy purchase popup opens", lambda f: game.centre(f, "GemsButton"), timeout=10)
    try:
        game.wait_until("the popup offers an energy advert", lambda f: number_in(f, ADVERT_PACK, "Energy"), timeout=5)
    except Failure:
        return None
    pack = number_in(game.drawn(), ADVERT_PACK, "Energy")
    frame, _ = game.steady_centre(ADVERT_PACK)
    buttons = [e for e in frame["drawn"] if e["name"] == "AdButton"
               and any(inside(e, box) for box in frame["drawn"] if box["name"] == ADVERT_PACK)]
    if not buttons:
        raise Failure("the energy popup's advert pack shows no advert button")
    x, y = game.window_pixel(frame, (buttons[0]["x"], buttons[0]["y"]))
    print(f"window: clicking the energy advert's AdButton at window pixel ({x}, {y}) for {pack} energy")
    xdotool(game.env, "mousemove", "--window", game.window, str(x), str(y))
    xdotool(game.env, "mousedown", "1")
    time.sleep(0.1)
    xdotool(game.env, "mouseup", "1")
    game.wait_until("the SDK's advert is drawn with its countdown", lambda f: game.centre(f, ADVERT_SKIP)
                    and (text_in(f, "AdvertBackdrop", "AdvertCountdown") or "").startswith("Reward in"), timeout=10)
    countdown = text_in(game.drawn(), "AdvertBackdrop", "AdvertCountdown")
    print(f"window: the advert is drawn, its countdown reads '{countdown}'")
    if game.centre(game.drawn(), ADVERT_CLOSE):
        raise Failure("the advert's close button shows before its countdown is over")
    game.wait_until("the advert's countdown ends and its close button shows",
                    lambda f: game.centre(f, ADVERT_CLOSE) and not game.centre(f, ADVERT_SKIP), timeout=15)
    game.click(ADVERT_CLOSE)
    game.wait_until("the advert goes", lambda f: not game.centre(f, ADVERT_CLOSE), timeout=10)
    game.wait_until(f"the top bar shows {before} + {pack} energy",
                    lambda f: number_in(f, ENERGY_COUNTER, "Amount") == before + pack, timeout=10)
    return before, pack, before + pack


def close_the_shop(game):
    """Closes the shop with the close button drawn over it, back to the board."""
    game.click("the shop's CloseButton", locate=lambda f: last_drawn(f, "CloseButton"))
    game.wait_until("the shop closes", lambda f: not drawn_after(f, GEM_SECTION, STORE_BUTTON), timeout=10)


def check_energy_saved(data, after, timeout=5):
    deadline = time.monotonic() + timeout
    while saved_energy(data) != after:
        if time.monotonic() > deadline:
            raise Failure(f"the saved purse holds {saved_energy(data)} energy, not the {after} the top bar shows")
        time.sleep(0.2)


def long_press_into_edit_mode(game):
    """Holds the mouse down on the map, between its buttons, until area edit mode switches on
    (its icon toggle and back button show), then clicks the back button and waits for it to go."""
    frame = game.drawn()
    if not frame:
        raise Failure("nothing is reported as drawn on the map screen")
    point = (frame["width"] / 2, frame["height"] / 2)
    x, y = game.window_pixel(frame, point)
    print(f"window: holding the mouse on the map at screen ({point[0]:.0f}, {point[1]:.0f}), window pixel ({x}, {y})")
    xdotool(game.env, "mousemove", "--window", game.window, str(x), str(y))
    xdotool(game.env, "mousedown", "1")
    time.sleep(1.8)
    xdotool(game.env, "mouseup", "1")
    game.wait_until("area edit mode shows its icon toggle after the long press",
                    lambda f: game.centre(f, EDIT_MODE_TOGGLE), timeout=5)
    game.click(EDIT_MODE_BACK, locate=lambda f: last_drawn(f, EDIT_MODE_BACK))
    game.wait_until("area edit mode goes after its back button", lambda f: not game.centre(f, EDIT_MODE_TOGGLE),
                    timeout=5)


def run(executable, folder, env):
    game = Game(executable, folder, env)
    try:
        game.find_window()
        game.click("Apply")
        # The tutorial in a window of another shape: the screen stands between bars.
        game.resize(800, 800)
        for button in TUTORIAL_BUTTONS:
            game.wait_until(f"the tutorial's hand shows for {button}", lambda f: game.centre(f, "HandImage"))
            game.click(button)
            game.wait_until(f"the tutorial's hand goes after {button}", lambda f: not game.centre(f, "HandImage"))
            if button == MERGE_AFTER:
                game.wait_until("the tutorial's hand shows the merge", lambda f: game.centre(f, "HandImage"))
                time.sleep(0.5)
                game.drag((MERGE_ROW, MERGE_FROM), (MERGE_ROW, MERGE_ONTO))
                game.wait_until("the tutorial's hand goes after the merge", lambda f: not game.centre(f, "HandImage"))
        game.wait_until("the map screen's bottom bar shows", lambda f: game.centre(f, "BottomBar"))
        game.click("PlayButton")
        # The tutorial's merge made one item of two.
        expected = starting_board_size() - 1
        game.wait_until(f"the board shows the {expected} items of a new player's board after the tutorial's merge "
                        "and the map screen has gone",
                        lambda f: len(board_items_on_screen(f)) == expected and not game.centre(f, "PlayButton"))
        # The board's items land once the curtain has lifted; a drag before would press on nothing.
        game.steady_centre("SimpleItem(Clone)")
        # Out of the tutorial: the two pizzas of the tutorial's row merge once more.
        merged = merge_two(game, "2_Pizza", "3_Pizza")
        # The merge is saved before the truck's pizzas change the board again.
        check_merge_saved(game.data, *merged, "2_Pizza", "3_Pizza")
        # The food truck, tapped with the mouse, drops pizzas that merge.
        truck_merge = tap_truck_until_pizzas_merge(game)
        served = serve_one(game)
        check_serve_saved(game.data, *served)
        finish_level(game)
        check_level_saved(game.data, 2)
        bought = buy_gem_pack(game)
        close_the_shop(game)
        advert = watch_energy_advert(game)
        if not advert:
            raise Failure("the energy purchase popup drew no advert pack within 5 s: no advert location has a "
                          "quota left, or no rewarded advert is loaded")
        check_energy_saved(game.data, advert[2])
        # Back on the map, out of the tutorial: a long press on the area behind the buttons enters
        # area edit mode, and its back button leaves it.
        game.click("MapButton")
        game.wait_until("the map screen's bottom bar shows again", lambda f: game.centre(f, "BottomBar"))
        time.sleep(1.0)
        long_press_into_edit_mode(game)
        code = game.quit()
    finally:
        stop(game.process)
    if code != 0:
        raise Failure(f"the game exited with code {code}")

    check_saved(game.data)
    next_id, target = truck_merge
    if saved_board(game.data).get(target[0] * 10 + target[1]) != next_id:
        raise Failure(f"the saved board does not hold the truck's merged {next_id} at {target}")
    check_level_saved(game.data, 2)
    if saved_gems(game.data) != bought[1]:
        raise Failure(f"after the quit the saved gems are {saved_gems(game.data)}, not the {bought[1]} bought")
    size = png_size(game.screenshot)
    if size != (game.drawn()["width"], game.drawn()["height"]):
        raise Failure(f"the screenshot is {size[0]} x {size[1]}, not the screen's size")
    if saved_energy(game.data) != advert[2]:
        raise Failure(f"after the quit the saved purse holds {saved_energy(game.data)} energy, not {advert[2]}")
    return advert


def main():
    executable = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/merge-zelkin"))
    if not os.access(executable, os.X_OK):
        print(f"window: no executable at {executable}", file=sys.stderr)
        finish(0, 1)
    if not shutil.which("xdotool"):
        print("window: xdotool is not installed (scripts/setup.sh installs it)", file=sys.stderr)
        finish(0, 1)
    display, server, reason = start_xvfb()
    if display is None:
        print(f"window: SKIPPED, {reason}")
        finish(0, 0, 1)
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    folder = tempfile.mkdtemp(prefix="mz-window-")
    started = time.monotonic()
    try:
        advert = run(executable, folder, env)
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
    print(f"window: a new player applied a language and finished the first tutorial in a window, "
          f"then opened the board "
          f"and merged two pizzas with a mouse drag, then tapped the food truck for pizzas and merged them, "
          f"then served every order of level 1 on the strip and claimed level 2, "
          f"then bought a gem pack on the store's sheet, "
          f"then watched the energy popup's rewarded advert to its end for {advert[1]} energy "
          f"({advert[0]} to {advert[2]}), then long-pressed the map into area edit mode and left it "
          f"({time.monotonic() - started:.1f} s)")
    if os.environ.get("MZ_KEEP_WINDOW_TEST"):
        print(f"window: kept {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    finish(1, 0)


if __name__ == "__main__":
    main()
