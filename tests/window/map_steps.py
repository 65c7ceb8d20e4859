"""Steps of the map screen: area edit mode, and the area's first task played through the to-do popup."""

import json
import os
import time

from board_steps import drawn_after, last_drawn
from shop_steps import number_in
from window_harness import ROOT, Failure, read_json, xdotool

# Area edit mode's parts on the map screen, drawn while decorating.
EDIT_MODE_TOGGLE = "DecoreIconToggle"
EDIT_MODE_BACK = "BackButton"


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



# The home screen's tasks button and the to-do popup's parts: a row a task, its description,
# its "Go" button or, once the task is done, its tick; the popup's close button.
TASKS_BUTTON = "TasksButton"
TODO_POPUP = "TodoTaskPopup"
TODO_CLOSE = "CloseButton"
ROW_BUTTON = "TaskButton"
ROW_DESCRIPTION = "Description"
ROW_TICK = "Tick"
# A1's template (its tasks with their costs, rewards and follow-ups, its chest milestones), the
# English table of the tasks' descriptions and the chest table, as the game ships them.
A1_TEMPLATE = os.path.join(ROOT, "assets", "bundles", "area_a1", "template.json")
TASK_TERMS = os.path.join(ROOT, "assets", "localisation", "tasks", "English.json")
CHEST_TABLE = os.path.join(ROOT, "assets", "data", "tasks", "chests.json")
# The conversation player: a tap on its chat (a clear area, so not reported as drawn, 40 points
# above the screen's centre) brings the next line; its continue button ends the conversation.
CONVERSATION = "DialogsView"
CONVERSATION_LINE = "Text"
CONVERSATION_CONTINUE = "ContinueButton"
CHAT_ABOVE_CENTRE = 40
# The gift box overlay of a chest milestone: a tap anywhere on it claims once "Tap to continue"
# shows; the hint goes with the tap, the overlay (its box's lid and bottom drawn) with the
# rewards' flights, taking the clicks until then.
GIFT_BOX_TAP = "TapToContinue"
GIFT_BOX_PARTS = ("Top", "Bottom")
# The payment's flight from the top bar's Leaf counter to the row, and that counter.
PAYMENT_FLIGHT = "Flight Icon(Clone)"
LEAF_COUNTER = "LeafView"
# The top bar, above the to-do popup while it shows, and its counters' plus buttons.
TOP_BAR = "TopBar"
TOP_BAR_PLUS = "Plus"
# A decor item on the map is drawn as its colour glyph over its base, once its task is done.
DECOR_GLYPH = "Glyph"


def a1_task(task_id):
    """A1's task as the template gives it: its cost (currency, quantity), rewards {id: quantity},
    follow-ups and the description the to-do popup shows."""
    template = read_json(A1_TEMPLATE, "A1's template")
    terms = read_json(TASK_TERMS, "the English table of the tasks").get("terms", {})
    for task in template.get("baseTaskDatas", []):
        if task.get("_taskId") == task_id:
            cost = task["requiredCurrencyData"]
            return {"cost": (cost["rewardId"], cost["quantity"]),
                    "rewards": {r["rewardId"]: r["quantity"] for r in task.get("rewardDatas", [])},
                    "next": task.get("nextUnlockTasks", []),
                    "text": terms.get(task.get("description"), task.get("description"))}
    raise Failure(f"A1's template has no task {task_id}")


def first_chest():
    """The balances' rewards {id: quantity} of the chest at A1's first milestone, from the chest
    table; its card packs are opened, not kept in the balances."""
    chest_type = read_json(A1_TEMPLATE, "A1's template")["areaRewardDatas"][0]["chestType"]
    for chest in read_json(CHEST_TABLE, "the chest table").get("chestDatas", []):
        if chest.get("chestType") == chest_type:
            return {r["rewardId"]: r["quantity"] for r in chest.get("rewards", [])
                    if not r["rewardId"].startswith("CollectionPack")}
    raise Failure(f"the chest table has no chest of type {chest_type}")


def saved_balances(data):
    """The saved reward record's currencies and energy, {id: amount}."""
    record = read_json(os.path.join(data, "GameData", "RewardDataManager.json"), "the saved reward record")
    sync = record.get("sync") or {}
    balances = dict(sync.get("Currency") or {})
    energy = (sync.get("EnergySystemEnergy") or {}).get("Energy")
    if energy is not None:
        balances["Energy"] = energy
    return balances


def wait_saved(what, read, test, timeout=5):
    """What `read` returns once `test` holds of it: the game writes its records in batches about
    a second apart. Fails with `what` and the last value read."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if test(value):
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: {json.dumps(value)}")
        time.sleep(0.2)


def saved_record(data, name):
    return lambda: read_json(os.path.join(data, "GameData", name), f"GameData/{name}")


def drawings(frame, name):
    return [e for e in (frame or {}).get("drawn", []) if e["name"] == name]


def texts(frame, name):
    return [e["text"] for e in drawings(frame, name) if "text" in e]


def rows(frame):
    """The descriptions of the to-do popup's rows as drawn, top to bottom."""
    return texts(frame, ROW_DESCRIPTION)


def popup_shown(game, frame):
    return game.centre(frame, TODO_POPUP) is not None


def open_todo_popup(game):
    game.wait_until("the map's tasks button shows", lambda f: game.centre(f, TASKS_BUTTON) and not popup_shown(game, f))
    game.click(TASKS_BUTTON)
    game.wait_until("the tasks button opens the to-do popup", lambda f: popup_shown(game, f), timeout=5)


def click_at(game, frame, point):
    x, y = game.window_pixel(frame, point)
    xdotool(game.env, "mousemove", "--window", game.window, str(x), str(y))
    xdotool(game.env, "mousedown", "1")
    time.sleep(0.1)
    xdotool(game.env, "mouseup", "1")


def read_conversation(game):
    """Clicks the chat for each further line until the continue button shows, then clicks it and
    waits for the conversation to go; the lines read."""
    game.wait_until("the task's conversation shows", lambda f: game.centre(f, CONVERSATION), timeout=10)
    lines = []
    for _ in range(20):
        time.sleep(0.5)  # each line eases in before the player reads on
        frame = game.drawn()
        lines += [t for t in texts(frame, CONVERSATION_LINE) if t not in lines]
        if game.centre(frame, CONVERSATION_CONTINUE):
            break
        centre = game.centre(frame, CONVERSATION)
        click_at(game, frame, (centre[0], centre[1] + CHAT_ABOVE_CENTRE))
    else:
        raise Failure(f"twenty clicks on the chat never brought the conversation's continue button: {lines}")
    print(f"window: the conversation shows {len(lines)} lines, the first '{lines[0] if lines else ''}'")
    game.click(CONVERSATION_CONTINUE, locate=lambda f: last_drawn(f, CONVERSATION_CONTINUE))
    game.wait_until("the conversation goes after its continue button", lambda f: not game.centre(f, CONVERSATION),
                    timeout=10)
    return lines


def play_first_task(game):
    """On the map, the tasks button opens the to-do popup with A1's first task alone; its Go
    button pays the task's Leaf, the popup hides once the payment has flown, the conversation
    before the task is read through by clicks, the bench is placed and the map comes back.
    Checked against the saved task record, area record and Leaf balance. The lines read."""
    task = a1_task("T1")
    currency, cost = task["cost"]
    before = wait_saved(f"the saved reward record holds no {currency}", lambda: saved_balances(game.data),
                        lambda b: currency in b)[currency]
    if before < cost:
        raise Failure(f"the served orders of level 1 left {before} {currency}, less than the {cost} A1's first "
                      "task costs")
    glyphs = len(drawings(game.drawn(), DECOR_GLYPH))
    open_todo_popup(game)
    game.wait_until(f"the to-do popup shows A1's first task, '{task['text']}', alone",
                    lambda f: rows(f) == [task["text"]], timeout=5)
    game.click(ROW_BUTTON)
    # The counter shows the balance less the cost at once, while the payment flies to the row.
    game.wait_until(f"the payment flies over the popup and the top bar's {currency} reads {before - cost}",
                    lambda f: popup_shown(game, f) and game.centre(f, PAYMENT_FLIGHT)
                    and number_in(f, LEAF_COUNTER, "Amount") == before - cost, timeout=5)
    game.wait_until("the to-do popup hides once the payment has flown", lambda f: not popup_shown(game, f), timeout=5)
    lines = read_conversation(game)
    game.wait_until("the map comes back with the bench placed",
                    lambda f: game.centre(f, TASKS_BUTTON) and len(drawings(f, DECOR_GLYPH)) == glyphs + 1,
                    timeout=15)

    queued = [{"taskId": "T1", "taskState": 2}] + [{"taskId": t, "taskState": 3} for t in task["next"]]
    wait_saved("GameData/TaskManager.json does not hold T1 completed and its follow-ups queued",
               saved_record(game.data, "TaskManager.json"),
               lambda r: r.get("areaid") == "A1" and r.get("completedTaskCount") == 1 and r.get("runningTasks") == queued)
    wait_saved("GameData/GameAreaDataManager.json does not hold A1's T1 decorated",
               saved_record(game.data, "GameAreaDataManager.json"),
               lambda r: r.get("currentAreaId") == "A1"
               and (r.get("currentAreaPlayerData") or {}).get("completedTaskIds") == ["T1"])
    wait_saved(f"the saved {currency} is not {before} less the task's {cost}", lambda: saved_balances(game.data),
               lambda b: b.get(currency) == before - cost)
    return lines


def collect_first_row(game):
    """Reopens the to-do popup: T1's row ticks and leaves, its follow-ups come in, the row's
    rewards are paid and the chest of the first milestone opens in the gift box, claimed with a
    click; then the popup's close button closes it. Checked against the saved balances and task
    record. What was paid, {id: amount}."""
    task = a1_task("T1")
    follow_ups = sorted(a1_task(t)["text"] for t in task["next"])
    before = saved_balances(game.data)
    open_todo_popup(game)
    game.wait_until("T1's row shows its tick", lambda f: game.centre(f, ROW_TICK), timeout=5)
    game.wait_until(f"T1's row leaves and its follow-ups {follow_ups} come in",
                    lambda f: sorted(rows(f)) == follow_ups and not game.centre(f, ROW_TICK), timeout=10)
    paid = dict(task["rewards"])
    wait_saved(f"the saved balances do not hold the row's rewards {paid} (before: {before})",
               lambda: saved_balances(game.data),
               lambda b: all(b.get(k, 0) == before.get(k, 0) + v for k, v in paid.items()))
    # The row's removal reaches the first milestone: its chest opens in the gift box.
    game.wait_until("the gift box of the first milestone asks for a tap", lambda f: game.centre(f, GIFT_BOX_TAP),
                    timeout=10)
    frame, point = game.steady_centre(GIFT_BOX_TAP)
    print(f"window: claiming the gift box at screen ({point[0]:.0f}, {point[1]:.0f})")
    click_at(game, frame, point)
    # The first milestone's chest holds a card pack: it opens in the pack opening over the gift
    # box, card by card.
    game.wait_until("the chest's card pack opens, or the gift box goes",
                    lambda f: game.centre(f, PACK_VIEW)
                    or not any(game.centre(f, part) for part in (GIFT_BOX_TAP, *GIFT_BOX_PARTS)), timeout=15)
    if game.centre(game.drawn(), PACK_VIEW):
        print(f"window: the chest's card pack opened with {open_pack_by_clicks(game)} cards")
    game.wait_until("the gift box goes after the tap and its rewards' flights",
                    lambda f: not any(game.centre(f, part) for part in (GIFT_BOX_TAP, *GIFT_BOX_PARTS)), timeout=15)
    # The gift box gave the top bar its own layer back; the popup, still open, keeps it above itself
    # with its plus buttons off.
    game.wait_until("the top bar is drawn over the to-do popup again, without plus buttons, after the gift box",
                    lambda f: drawn_after(f, TODO_POPUP, TOP_BAR) and not drawings(f, TOP_BAR_PLUS), timeout=5)
    for reward, amount in first_chest().items():
        paid[reward] = paid.get(reward, 0) + amount
    wait_saved(f"the saved balances do not hold the row's rewards and the chest's, {paid} (before: {before})",
               lambda: saved_balances(game.data),
               lambda b: all(b.get(k, 0) == before.get(k, 0) + v for k, v in paid.items()))
    wait_saved("GameData/TaskManager.json does not hold T1's row gone and the first milestone claimed",
               saved_record(game.data, "TaskManager.json"),
               lambda r: [t["taskId"] for t in r.get("runningTasks", [])] == task["next"]
               and r.get("completedTaskCount") == 1 and r.get("lastRewardClaimedPercentage", 0) > 0)
    game.click(TODO_CLOSE, locate=lambda f: drawn_after(f, TODO_POPUP, TODO_CLOSE))
    game.wait_until("the to-do popup closes", lambda f: not popup_shown(game, f), timeout=5)
    return paid


# The collection, open from area A1: on a new player's first map screen its conversation plays,
# then its first pack opens over the map; the pack opening's pack, its claim button, the bottom
# bar's collection button the tutorial then points at, and the collection screen it opens.
PACK_VIEW = "PacketUnlockView"
PACK = "Pack"
PACK_CLAIM = "ClaimButton"
COLLECTION_BUTTON = "CollectionButton"
COLLECTION_VIEW = "CollectionView"


def open_pack_by_clicks(game, cards=3):
    """Clicks the open pack opening's pack until its cards are out, then collects them with
    its claim button; the cards shown."""
    for _ in range(cards):
        game.click(PACK, locate=lambda f: drawn_after(f, PACK_VIEW, PACK))
        time.sleep(1.5)  # the first click opens the pack, each card flies out and turns
    game.wait_until("the pack's claim button shows", lambda f: drawn_after(f, PACK_VIEW, PACK_CLAIM), timeout=5)
    time.sleep(0.5)
    game.click(PACK_CLAIM, locate=lambda f: drawn_after(f, PACK_VIEW, PACK_CLAIM))
    game.wait_until("the pack opening closes once its cards have flown", lambda f: not game.centre(f, PACK_VIEW),
                    timeout=10)
    return cards


def collection_first_pack_showing(game, frame):
    return game.centre(frame, CONVERSATION) or game.centre(frame, PACK_VIEW)


def meet_the_collection(game):
    """Reads the collection's conversation, clicks its first pack until its three cards are out,
    collects them with the claim button, then clicks the collection button the tutorial points at
    and closes the collection screen it opens; the pack's cards."""
    if game.centre(game.drawn(), CONVERSATION):
        read_conversation(game)
    game.wait_until("the collection's first pack opens", lambda f: game.centre(f, PACK_VIEW), timeout=10)
    time.sleep(1.5)  # the tutorial's hand comes to the pack
    cards = open_pack_by_clicks(game)
    time.sleep(1.5)  # the collection tutorial's hand comes to the bottom bar's button
    game.click(COLLECTION_BUTTON, locate=lambda f: last_drawn(f, COLLECTION_BUTTON))
    game.wait_until("the collection screen shows", lambda f: game.centre(f, COLLECTION_VIEW), timeout=5)
    time.sleep(1.0)
    game.click("CloseButton", locate=lambda f: drawn_after(f, COLLECTION_VIEW, "CloseButton"))
    game.wait_until("the collection screen closes", lambda f: not game.centre(f, COLLECTION_VIEW), timeout=5)
    print(f"window: the collection's first pack showed {cards} cards and the collection screen opened")
    return cards
