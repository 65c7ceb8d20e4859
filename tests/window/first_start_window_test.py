#!/usr/bin/env python3
"""A new player's first start in a real window, driven by real mouse events.

Starts the Release executable in a window under Xvfb with a fresh data folder, clicks Apply on
the language picker in the 540 x 960 window and then, in the window resized to 800 x 800 (the
screen between bars), the first-time tutorial's three buttons with xdotool and, between them,
drags the tutorial's pizza onto its pair on the board; it reads the result back from what the
game saved (the language choice in PlayerPrefs.json, the tutorial record under GameData/) and
from its screenshot. Then it closes the advert pass's window, which opens by itself on the day's
first map screen, clicks the map screen's play button, waits for the board to be
drawn inside the screen, clicks the free button the starting chest's tutorial points at (every
later tutorial that dims the board is followed the same way, by a click on what its hand points
at), and drags one of the two pizzas the tutorial left onto the other,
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
over, pays the pack's energy, which the top bar shows and the saved purse holds. Back on the
map it long-presses the area into edit mode and leaves it by its back button. Then it plays the
area's first task: the map's tasks button opens the to-do popup with A1's first task, whose Go
button pays its Leaf (earned from level 1's orders) with a flight before the popup hides; the
task's conversation is read through by clicks on the chat and its continue button, the bench is
placed and the map comes back; the saved task record holds the task done and its follow-ups
queued, the area record the task decorated, the reward record the Leaf less the cost. The
reopened popup ticks the row away for its follow-ups and pays its rewards, and the chest of the
first milestone is claimed on the gift box; the saved balances hold both and the popup's close
button closes it. Last the game starts again on the saved game with its level raised to 6, where
the star pass and the vault open: the map's star pass button and vault tile and then the board's
star pass button are clicked, each opening its own window, which its close button closes. Where to
click and drag comes from the game itself: it keeps --drawn FILE up to date with where each
object and each board cell is drawn, in screen points, and the mouse goes to the window pixels
that show those points, the screen scaled to fit the window and centred, as the game draws it.

Usage: first_start_window_test.py [EXECUTABLE]   (default build/release/merge-zelkin)
Skips, saying why, only where Xvfb cannot start.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from window_harness import ROOT, Failure, Game, check_saved, finish, open_window, png_size, stop
from board_steps import (check_level_saved, check_merge_saved, check_serve_saved, finish_level,
                         meet_the_chest_tutorial, merge_two, board_items_on_screen, drawn_after, saved_board, serve_one,
                         starting_board_size, tap_truck_until_pizzas_merge)
from shop_steps import buy_gem_pack, check_energy_saved, close_the_shop, saved_energy, saved_gems, watch_energy_advert
from map_steps import (collect_first_row, collection_first_pack_showing, long_press_into_edit_mode, meet_the_collection,
                       play_first_task)
from pass_steps import PASS_LEVEL, mark_tutorial_completed, raise_saved_level, visit_the_passes
from event_popups import LIVE_EVENTS_BY_ITSELF

TUTORIAL_BUTTONS = ["TodoButton", "ShopButton", "MapButton"]
# The advert pass's window, which opens by itself once a day.
AD_PASS_VIEW = "AdPassView"
# Dog rescue's tutorial (TutorialType::DogRescuePlayButtonClick), which its story leads into.
DOG_RESCUE_TUTORIAL = 21
BALLOON_RISE_TUTORIAL = 24
HOT_PLATE_TUTORIAL = 25
TILE_BREAKER_TUTORIAL = 34
# The slot machine's screen tutorials (spin, information, multiplier, hold).
SLOT_MACHINE_TUTORIALS = (36, 37, 38, 39)
# The dice roll's tutorials (its start popup's button, the roll button, the reward road's button).
DICE_ROLL_TUTORIALS = (40, 41, 42)
# The tutorial's merge comes after this button: the starting board's pizzas of row 1, columns
# 3 and 4, the first dragged onto the second.
MERGE_AFTER = "ShopButton"
MERGE_ROW, MERGE_FROM, MERGE_ONTO = 1, 3, 4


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
        # The advert pass opens by itself on the day's first map screen, and the collection, open
        # from area A1, brings its conversation and first pack; one after the other, in the popup
        # queue's order, the player closes the advert pass and opens the pack.
        game.wait_until("the advert pass or the collection's first pack shows on the first map screen",
                        lambda f: game.centre(f, AD_PASS_VIEW) or collection_first_pack_showing(game, f), timeout=10)
        collection_first = collection_first_pack_showing(game, game.drawn())
        if collection_first:
            meet_the_collection(game)
        game.wait_until("the advert pass opens by itself on the day's first map screen",
                        lambda f: game.centre(f, AD_PASS_VIEW), timeout=10)
        game.click("CloseButton", locate=lambda f: drawn_after(f, AD_PASS_VIEW, "CloseButton"))
        game.wait_until("the advert pass window closes", lambda f: not game.centre(f, AD_PASS_VIEW), timeout=5)
        if not collection_first:
            game.wait_until("the collection's first pack shows after the advert pass",
                            lambda f: collection_first_pack_showing(game, f), timeout=10)
            meet_the_collection(game)
        game.click("PlayButton")
        # The tutorial's merge made one item of two.
        expected = starting_board_size() - 1
        game.wait_until(f"the board shows the {expected} items of a new player's board after the tutorial's merge "
                        "and the map screen has gone",
                        lambda f: len(board_items_on_screen(f)) == expected and not game.centre(f, "PlayButton"))
        # The board's items land once the curtain has lifted; a drag before would press on nothing.
        game.steady_centre("SimpleItem(Clone)")
        # The starting board's chest brings its tutorial first; the board's later ones are
        # followed as they come.
        meet_the_chest_tutorial(game)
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
        # A1's first task played with the mouse from the map's tasks button, paid with the Leaf
        # of level 1's orders; then its row collected in the reopened to-do popup.
        conversation = play_first_task(game)
        collected = collect_first_row(game)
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
    # The first task's row and chest pay on top of what was bought and watched.
    gems, energy = bought[1] + collected.get("Gem", 0), advert[2] + collected.get("Energy", 0)
    if saved_gems(game.data) != gems:
        raise Failure(f"after the quit the saved gems are {saved_gems(game.data)}, not the {gems} bought and collected")
    size = png_size(game.screenshot)
    if size != (game.drawn()["width"], game.drawn()["height"]):
        raise Failure(f"the screenshot is {size[0]} x {size[1]}, not the screen's size")
    if saved_energy(game.data) != energy:
        raise Failure(f"after the quit the saved purse holds {saved_energy(game.data)} energy, not {energy}")
    # A returning player at the level of the star pass and the vault taps their buttons.
    raise_saved_level(game.data, PASS_LEVEL)
    # Past dog rescue's unlock level, within its week: a player who met its story and tutorial
    # before (the walks of tests/features/dog_rescue/ follow them) finds its play popup opening by
    # itself, and closes it.
    mark_tutorial_completed(game.data, DOG_RESCUE_TUTORIAL)
    # So has this player met balloon rise's road and hot plate's first run (their tutorials hold
    # the road's Go and the plates' free entry): the road of the week's balloon rise, the day's
    # plates and the treasure hunt's cards open by themselves, and are put away.
    mark_tutorial_completed(game.data, BALLOON_RISE_TUTORIAL)
    mark_tutorial_completed(game.data, HOT_PLATE_TUTORIAL)
    # The tile breaker's screen, which its intro opens, would start its tutorial over the screen.
    mark_tutorial_completed(game.data, TILE_BREAKER_TUTORIAL)
    # And the slot machine's screen, whose first opening from its announcement would otherwise
    # hold a hand on the spin button.
    for tutorial in SLOT_MACHINE_TUTORIALS:
        mark_tutorial_completed(game.data, tutorial)
    # And the dice roll's, whose start popup would otherwise hold a hand on its button and its
    # board one on the roll button.
    for tutorial in DICE_ROLL_TUTORIALS:
        mark_tutorial_completed(game.data, tutorial)
    # Above merge mania's unlock level, within its week: the event's play view opens by itself,
    # and its tutorial then dims the map with a hand on the event's bar, whose tap opens it again.
    # Above the food truck race's too, within its week: the offer of a race opens by itself and
    # is put off.
    # The other live events and daily features open by themselves as the day the test runs on
    # has them: every one is named.
    code = visit_the_passes(executable, folder, env, dict(LIVE_EVENTS_BY_ITSELF,
                                                          **{AD_PASS_VIEW: "CloseButton",
                                                             "MergeManiaEventPlayView": "CloseButton",
                                                             "Dim 0": "BarButton"}))
    if code != 0:
        raise Failure(f"the game at level {PASS_LEVEL} exited with code {code}")
    return advert, conversation, collected


def main():
    executable, server, env = open_window()
    folder = tempfile.mkdtemp(prefix="mz-window-")
    started = time.monotonic()
    try:
        advert, conversation, collected = run(executable, folder, env)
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
          f"({advert[0]} to {advert[2]}), then long-pressed the map into area edit mode and left it, "
          f"then opened the to-do popup from the map's tasks button and paid A1's first task with Leaf, read its "
          f"{len(conversation)}-line conversation through and saw its bench placed, then reopened the popup, saw the "
          f"row tick and leave for its follow-ups and collected "
          f"{', '.join(f'{amount} {reward}' for reward, amount in collected.items())} with the milestone's gift box, "
          f"then, back at level {PASS_LEVEL}, clicked the star pass's buttons on the map and the board and the "
          f"vault's tile, each opening its window ({time.monotonic() - started:.1f} s)")
    if os.environ.get("MZ_KEEP_WINDOW_TEST"):
        print(f"window: kept {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    finish(1, 0)


if __name__ == "__main__":
    main()
