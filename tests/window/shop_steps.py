"""Steps of the shop: a store pack bought on the store's sheet, a rewarded advert watched."""

import os
import time

from board_steps import drawn_after, last_drawn
from window_harness import Failure, read_json, xdotool

# The shop's gem packs: a section of the shop's scroll content, each pack's store button drawn
# after it; the first pack (the control variant's "mz.gems.small") gives this many gems.
GEM_SECTION = "GemSection"
STORE_BUTTON = "PurchaseButton"
FIRST_GEM_PACK_GEMS = 50
# The store's own sheet, drawn over everything of the game while the player decides.
SHEET_BUY = "BuyButton"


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
