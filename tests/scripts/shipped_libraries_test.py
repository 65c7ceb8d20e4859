#!/usr/bin/env python3
"""What the shipped executable loads: a headless start opens no SDL library, nor the window,
sound, codec and shaping libraries SDL brings (they cost a start more than its own work), nor
the HTTP, TLS and compression libraries of https (the game speaks plain http to its loopback
backend), while an offscreen screenshot, which draws through SDL and SDL_ttf, opens them and
writes a PNG.

Usage: shipped_libraries_test.py EXECUTABLE
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

EXECUTABLE = None
# Libraries only a window, a picture, a font or sound needs.
DRAWING = re.compile(r"lib(SDL2|X11|Xext|Xcursor|Xi|Xrandr|wayland|xkbcommon|decor|asound|pulse|gbm|drm|"
                     r"freetype|harfbuzz|jpeg|tiff|webp)[-_.]")
# Libraries only https needs, in the module opened by the first https request. (zlib stays:
# the PNG library links it.)
HTTPS = re.compile(r"(lib(cpp-httplib|ssl|crypto|brotli(common|dec|enc))[-_.]|merge-zelkin-https)")


def loaded_libraries(*args):
    """The shared objects the dynamic loader opened for one run, and the run's exit code."""
    folder = tempfile.mkdtemp()
    try:
        env = dict(os.environ, LD_DEBUG="files", SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([EXECUTABLE, "--headless", "--data-dir", os.path.join(folder, "data"), *args],
                             env=env, cwd=folder, capture_output=True, text=True, timeout=240)
        opened = set(re.findall(r"file=(\S+)\s+\[\d+\];\s+(?:needed|dynamically loaded) by", run.stderr))
        return opened, run.returncode
    finally:
        shutil.rmtree(folder)


class ShippedLibraries(unittest.TestCase):
    def test_a_headless_start_opens_no_drawing_library(self):
        opened, code = loaded_libraries("--frames", "120")
        self.assertEqual(code, 0)
        self.assertTrue(opened, "the loader reported nothing: LD_DEBUG had no effect")
        self.assertEqual(sorted(lib for lib in opened if DRAWING.search(lib)), [])
        self.assertEqual(sorted(lib for lib in opened if HTTPS.search(lib)), [])

    def test_a_screenshot_opens_sdl_and_its_fonts_when_it_draws(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        png = os.path.join(folder, "frame.png")
        opened, code = loaded_libraries("--frames", "5", "--screenshot", png)
        self.assertEqual(code, 0)
        names = {os.path.basename(lib) for lib in opened}
        self.assertTrue(any(n.startswith("libSDL2-2.0") for n in names), sorted(names))
        self.assertTrue(any(n.startswith("libSDL2_ttf") for n in names), sorted(names))
        with open(png, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
