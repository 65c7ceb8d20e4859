"""Steps of a returning player of level 6, the level at which the star pass and the vault open:
the star pass's buttons on the map and on the board, and the vault's tile on the map, each
clicked with the mouse where the game draws it, opening its own window."""

import json
import os
import time

from window_harness import Failure, Game
from board_steps import drawn_after

# Where the star pass and the vault open (assets/data/star_pass/StarPassData.json,
# assets/data/bonus_bank/BonusBankData.json).
PASS_LEVEL = 6
STAR_PASS_FACE = "StarPassFace"
STAR_PASS_VIEW = "StarPassView"
VAULT_TILE = "VaultTile"
VAULT_POPUP = "BonusBankPopup"
CLOSE = "CloseButton"
# At level 6 the day's reward and the star pass's purchase offer open by themselves; the
# reward's claim puts it away, the offer's close button the offer.
DAILY_REWARD = "DailyRewardPopup"
CLAIM = "ClaimButton"
STAR_PASS_OFFER = "StarPassPurchaseOfferPopUp"
# On the board, the energy multiplier of level 6 shows its introduction by itself.
MULTIPLIER_INTRO = "SourceEnergyMultiplierView"
# The day's first interstitial may bring the offer to remove adverts.
REMOVE_ADS_OFFER = "RemoveAdPopup"
# A saved tutorial record's state once the tutorial is done (TutorialState::Completed).
TUTORIAL_COMPLETED = 2


def raise_saved_level(data, level):
    """The saved board's level raised, as if the player had played up to it; what was served
    is kept."""
    path = os.path.join(data, "GameData", "CoreGamePlayDataManager.json")
    with open(path) as f:
        record = json.load(f)
    record.setdefault("levelData", {})["levelNo"] = level
    with open(path, "w") as f:
        json.dump(record, f)


def mark_tutorial_completed(data, tutorial_type):
    """The saved tutorial record holds the tutorial of that type as completed, as if the player
    had met it before; the other records are kept."""
    path = os.path.join(data, "GameData", "TutorialManager.json")
    with open(path) as f:
        records = json.load(f)
    found = [r for r in records if r.get("type") == tutorial_type]
    if not found:
        records.append({"type": tutorial_type, "state": 0, "lastRunningStep": 0, "repeatedTime": 0})
        found = records[-1:]
    found[0]["state"] = TUTORIAL_COMPLETED
    with open(path, "w") as f:
        json.dump(records, f)


def any_drawn_after(frame, view, buttons):
    """The first of the buttons (one name or several) drawn after the view's own drawing."""
    for button in (buttons,) if isinstance(buttons, str) else buttons:
        entry = drawn_after(frame, view, button)
        if entry:
            return entry
    return None


def close_over(game, view, button=CLOSE):
    """Clicks the button drawn after the view's own drawing and waits for the view to go. A
    view put away in steps (a conversation skipped, then continued) names its buttons in turn:
    each one drawn is clicked until the view goes."""
    buttons = (button,) if isinstance(button, str) else button
    for _ in range(len(buttons)):
        shown = next((b for b in buttons if drawn_after(game.drawn(), view, b)), None)
        if not shown:
            break
        game.click(shown, locate=lambda f: drawn_after(f, view, shown))
        if len(buttons) > 1:
            game.wait_until(f"the {view} goes or takes its next button",
                            lambda f: not game.centre(f, view) or
                            any(b != shown and drawn_after(f, view, b) for b in buttons), timeout=5)
    game.wait_until(f"the {view} closes", lambda f: not game.centre(f, view), timeout=5)


def close_what_opens_by_itself(game, popups, settle=3.0):
    """Whatever of the popups (view name to the button that puts it away) opens by itself on the
    map is put away, until none has come for a few seconds."""
    deadline = time.monotonic() + settle
    while time.monotonic() < deadline:
        frame = game.drawn()
        shown = [(v, b) for v, b in popups.items() if game.centre(frame, v) and any_drawn_after(frame, v, b)]
        if shown:
            time.sleep(0.5)
            close_over(game, *shown[0])
            deadline = time.monotonic() + settle
        time.sleep(0.2)


def open_and_close(game, button, view, what, popups, settle=2.5):
    """Clicks the button and closes the view it opens. A popup of the queue that opens by itself
    under the mouse just then takes the click: it is put away and the button clicked again."""
    for attempt in range(3):
        close_what_opens_by_itself(game, popups, settle)
        game.click(button)
        game.wait_until(f"{what} opens the {view} or a popup comes over it",
                        lambda f: game.centre(f, view) or
                        any(game.centre(f, v) and any_drawn_after(f, v, b) for v, b in popups.items()), timeout=5)
        frame = game.drawn()
        others = [v for v, b in popups.items() if v != view and game.centre(frame, v) and any_drawn_after(frame, v, b)]
        if game.centre(frame, view) and not others:
            time.sleep(0.5)
            close_over(game, view)
            return
        print(f"window: {', '.join(others)} came over the {view}; putting it away and clicking again")
    raise Failure(f"{what} never opened the {view} alone")


def visit_the_passes(executable, folder, env, popups):
    """A second start on the saved game at level 6: the map's star pass button and vault tile,
    then the board's star pass button, each clicked; `popups` (view name to the button that puts
    it away) names the views that may open by themselves over the screen, besides those of
    level 6, and are put away first."""
    popups = dict(popups, **{DAILY_REWARD: CLAIM, STAR_PASS_OFFER: CLOSE, MULTIPLIER_INTRO: CLOSE,
                             REMOVE_ADS_OFFER: CLOSE, STAR_PASS_VIEW: CLOSE, VAULT_POPUP: CLOSE})
    game = Game(executable, folder, env)
    try:
        game.find_window()
        game.wait_until("the map screen's bottom bar shows", lambda f: game.centre(f, "BottomBar"), timeout=30)
        game.wait_until("the star pass's button shows on the map", lambda f: game.centre(f, STAR_PASS_FACE))
        # The start's own popups come one after another, each once the one before has gone.
        close_what_opens_by_itself(game, popups, settle=5.0)
        open_and_close(game, STAR_PASS_FACE, STAR_PASS_VIEW, "the map's star pass button", popups)
        game.wait_until("the vault's tile shows on the map", lambda f: game.centre(f, VAULT_TILE))
        open_and_close(game, VAULT_TILE, VAULT_POPUP, "the vault's tile", popups)
        close_what_opens_by_itself(game, popups)
        game.click("PlayButton")
        game.wait_until("the board opens with the star pass's button on its bar",
                        lambda f: f and f.get("cells") and game.centre(f, STAR_PASS_FACE) and
                        not game.centre(f, "PlayButton"), timeout=20)
        time.sleep(1.0)
        open_and_close(game, STAR_PASS_FACE, STAR_PASS_VIEW, "the board's star pass button", popups)
        return game.quit()
    except BaseException:
        game.process.kill()
        game.process.wait()
        raise
