"""Steps of the map screen: area edit mode."""

import time

from board_steps import last_drawn
from window_harness import Failure, xdotool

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
