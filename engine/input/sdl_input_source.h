#pragma once

namespace Engine {

// Feeds the SDL window's mouse, touch and keyboard events into input, scaled from window
// pixels to the Screen's size (y flipped: screen points start at the bottom-left). It
// watches SDL's event queue, so whoever pumps the window's events (Window::PumpEvents) needs
// no change. The Android back button arrives as Escape. Install once the window is open.
class SdlInputSource {
public:
    static void Install();
    static void Uninstall();
    static bool installed();
};

}  // namespace Engine
