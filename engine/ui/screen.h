#pragma once

#include "engine/math/rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen as the game sees it: its size in pixels, the safe area (the part not
// covered by notches and rounded corners) and its density. Screen points are pixels with
// (0, 0) at the bottom-left corner and y up. Headless runs and tests set it; the window sets
// it from the display. It starts as a 1080 x 1920 portrait phone with a full-screen safe
// area, and ResetEngine leaves it alone (tests that change it call Reset).
class Screen {
public:
    static int width();
    static int height();
    // The safe area in screen pixels (x, y from the bottom-left corner, width, height).
    static Rect safeArea();
    static float dpi();
    static ScreenOrientation orientation();
    static bool fullScreen();

    // A new size resets the safe area to the whole screen; sizes below one pixel are
    // refused with an error line. Screen-space canvases follow at once.
    static void SetSize(int width, int height);
    static void SetResolution(int width, int height, bool fullScreen = false);
    // Clipped to the screen (with a warning when it had to be).
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to the starting phone screen.
    static void Reset();
};

}  // namespace Engine
