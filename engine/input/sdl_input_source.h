#pragma once

union SDL_Event;

namespace Engine {

// Feeds the SDL window's mouse, touch and keyboard events into input, mapped once from
// window pixels to the Screen's points (y flipped: screen points start at the bottom-left),
// the screen filling the window as the painter draws it (scaled to fit, letterboxed). The
// window hands it each event it takes from SDL's queue (Window::PumpEvents); nothing reaches
// input before Install or after Uninstall. The Android back button arrives as Escape.
class SdlInputSource {
public:
    static void Install();
    static void Uninstall();
    static bool installed();
    // One event from SDL's queue, after every event watch has seen it.
    static void Handle(const SDL_Event& event);
};

}  // namespace Engine
