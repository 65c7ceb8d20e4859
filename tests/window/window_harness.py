"""The window test's harness: Xvfb, xdotool, the game process and what it reports.

The game keeps --drawn FILE up to date with where each object and each board cell is drawn, in
screen points; Game maps those points to the window pixels that show them (the screen scaled to
fit the window and centred, as the game draws it) and drives the mouse there.
"""

import json
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITLE = "Merge Zelkin"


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


def open_window(default_executable="build/release/merge-zelkin"):
    """The executable named on the command line (else the Release build), a virtual display and the
    game's environment on it, for a window test's main(): ends the test when one is missing, and
    skips it when no display can be started. Returns (executable, server, env)."""
    executable = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, default_executable))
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
    return executable, server, env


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
        # Run before each click, tap and drag with the name of the button about to be clicked
        # (None for a board cell): a step file sets it to meet what may come over the screen
        # first, as the board's tutorials do.
        self.before_input = None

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
        if self.before_input:
            self.before_input(name)
        self.click_now(name, locate)

    def click_now(self, name, locate=None):
        """The click itself, with no before_input."""
        frame, point = self.steady_centre(name, locate=locate)
        x, y = self.window_pixel(frame, point)
        print(f"window: clicking {name} at screen ({point[0]:.0f}, {point[1]:.0f}), window pixel ({x}, {y})")
        xdotool(self.env, "mousemove", "--window", self.window, str(x), str(y))
        xdotool(self.env, "mousedown", "1")
        time.sleep(0.1)
        xdotool(self.env, "mouseup", "1")

    def tap_cell(self, cell):
        """A real mouse click on a board cell, (row, column), where --drawn reports it."""
        if self.before_input:
            self.before_input(None)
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
        if self.before_input:
            self.before_input(None)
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
