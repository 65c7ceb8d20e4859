"""Steps on the merge board: merges, the food truck, serving orders and finishing a level."""

import json
import os
import time

from window_harness import ROOT, Failure, read_json

# Drawn names of the board's items: each is a clone of its kind's template.
# Board items are clones of their kind's template ("SimpleItem(Clone)", "SpecialItem(Clone)", ...).
BOARD_ITEM_SUFFIX = "Item(Clone)"
# A closed box hides the item inside it and is drawn as its box alone.
BOX_DRAWING = "Box"
# How the board's report lists a wrapped item: this, then the id of the item under the wrapping.
WRAPPED = "Wrapped "
# The new player's food truck: tapped once to select it, then each tap drops a pizza.
FOOD_TRUCK = "1_FoodTruck"
# An order card of the strip above the board, as --drawn names it.
ORDER_CARD = "NormalOrderView(Clone)"
BOARD_ITEM_NAMES = {"SimpleItem(Clone)", "SimpleSourceItem(Clone)", "CollectableItem(Clone)"}
# The tutorial's pointing hand and the first drawing of its dim, as --drawn names them.
TUTORIAL_HAND = "HandImage"
TUTORIAL_DIM = "Dim 0"
# The new player's chest, on the starting board: its tutorial opens it with the info bar's free
# button the first time the board opens after the first-time tutorial.
CHEST_FREE_BUTTON = "FreeTutorialButton"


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
    """Plain pizzas that stand at least twice on the board: item id to its cells (a wrapped
    pizza, listed as wrapped, cannot be dragged)."""
    held = {}
    for c in (frame or {}).get("cells", []):
        if c["item"].endswith("_Pizza") and not c["item"].startswith(WRAPPED):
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


def saved_served(data):
    record = read_json(os.path.join(data, "GameData", "CoreGamePlayDataManager.json"), "the saved level")
    return ((record.get("levelData") or {}).get("servedOrderIdList")) or []


def serve_one(game):
    """Clicks the first drawn serve button of the order strip and waits until its card has
    gone; the board's items before the serve, and the number of orders served before it (the
    first order's tutorial may have had one served already)."""
    game.wait_until("the order strip shows the level's customers", lambda f: len(cards(f)) > 0)
    game.wait_until("an order is ready to serve", lambda f: game.centre(f, "CompleteButton"))
    before = len(cards(game.drawn()))
    items = settled_saved_board(game)
    served = len(saved_served(game.data))
    game.click("CompleteButton")
    game.wait_until("the served customer leaves the strip", lambda f: len(cards(f)) == before - 1, timeout=10)
    return items, served


def check_serve_saved(data, items_before, served_before):
    """The serve is saved at once: the level records the served order, the board one item fewer."""
    deadline = time.monotonic() + 5
    while True:
        served = saved_served(data)
        items_after = saved_board(data)
        # Each order of the first level asks for one item.
        if len(served) == served_before + 1 and len(items_after) == len(items_before) - 1:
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
            item = order_item_id(token)
            if item is None:
                raise Failure(f"level {level} asks for '{token}', which this test cannot make from the board")
            items.append(item)
        orders.append(items)
    return orders


def order_item_id(token):
    """The board item id an order item token asks for ("9.11_1_2" is the reward id, the quantity
    and the tier: 2_Honey; a token without its tier asks for tier 1, as the game reads it), or
    None for a chain this test cannot make."""
    pieces = [piece.strip() for piece in token.strip().split("_")]
    tier = pieces[2] if len(pieces) > 2 else "1"
    if pieces[0] not in ORDER_CHAINS or not tier.isdigit() or int(tier) < 1:
        return None
    return f"{int(tier)}_{ORDER_CHAINS[pieces[0]]}"


# The tier is the token's third number, never its quantity.
assert order_item_id("9.11_1_2") == "2_Honey" and order_item_id("9.1_1_3") == "3_Pizza"
assert order_item_id("9.1_1") == "1_Pizza" and order_item_id("9.6_1_2") is None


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


def entry(frame, name):
    for drawn in (frame or {}).get("drawn", []):
        if drawn["name"] == name:
            return drawn
    return None


def button_under_hand(frame, hand):
    """The smallest drawn button (or the experience bar's star) under a corner of the hand's
    picture: the fingertip, as the hand hangs or stands beside its target and may be mirrored."""
    corners = [(hand["x"] + dx * hand["width"] / 2, hand["y"] + dy * hand["height"] / 2)
               for dx in (-1, 1) for dy in (-1, 1)]
    best = None
    for drawn in (frame or {}).get("drawn", []):
        if not (drawn["name"].endswith("Button") or drawn["name"] == "Star"):
            continue
        if any(abs(x - drawn["x"]) <= drawn["width"] / 2 and abs(y - drawn["y"]) <= drawn["height"] / 2
               for x, y in corners):
            if best is None or drawn["width"] * drawn["height"] < best["width"] * best["height"]:
                best = drawn
    return best


def follow_tutorials(game, clicking=None, rounds=4):
    """While a tutorial dims the screen with its hand on a button, clicks that button as a
    player would, until none does: the board's own tutorials a new player meets after the
    first-time one (the first order's serve, the experience bar's level-up). A click meant for
    the very button the hand points at is left to the caller, whose click the tutorial takes."""
    for _ in range(rounds):
        frame = game.drawn()
        hand = entry(frame, TUTORIAL_HAND)
        if not hand or not entry(frame, TUTORIAL_DIM):
            return
        # The hand grows in over its button first.
        time.sleep(1.0)
        frame = game.drawn()
        hand = entry(frame, TUTORIAL_HAND)
        if not hand or not entry(frame, TUTORIAL_DIM):
            return
        target = button_under_hand(frame, hand)
        if not target:
            raise Failure(f"a tutorial's hand at ({hand['x']:.0f}, {hand['y']:.0f}) points at no drawn button")
        if target["name"] == clicking:
            return
        at = (hand["x"], hand["y"])
        print(f"window: following the tutorial's hand onto {target['name']}")
        game.click_now(target["name"], locate=lambda f, t=target: (t["x"], t["y"]))
        game.wait_until(f"the tutorial's hand leaves {target['name']}",
                        lambda f: not entry(f, TUTORIAL_HAND)
                        or (entry(f, TUTORIAL_HAND)["x"], entry(f, TUTORIAL_HAND)["y"]) != at, timeout=5)


def meet_the_chest_tutorial(game):
    """The board's first opening after the first-time tutorial: the chest's tutorial points at
    the info bar's free button, whose click opens the chest without paying; from then on every
    tutorial that comes over the board is followed."""
    game.wait_until("the chest's tutorial points at the free button",
                    lambda f: entry(f, TUTORIAL_HAND) and entry(f, CHEST_FREE_BUTTON), timeout=10)
    game.click_now(CHEST_FREE_BUTTON)
    game.wait_until("the chest's tutorial ends", lambda f: not entry(f, TUTORIAL_HAND), timeout=5)
    game.before_input = lambda clicking: follow_tutorials(game, clicking)
