#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

// The game's window. Opens only where a display exists; turns the window's events into
// the application callbacks (focus, pause on minimise) and a quit request on close.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Which video drivers count as a display. Players get a window only on a real one; tests
    // open theirs on SDL's dummy or offscreen driver, which draw into memory.
    enum class Drivers { DisplayOnly, AnyDriver };

    // False (with the reason logged) when no display is available.
    bool Open(const std::string& title, int width, int height, Drivers drivers = Drivers::DisplayOnly);
    bool IsOpen() const;
    // Handles pending events, handing each to the SDL input source; false once the window
    // was closed.
    bool PumpEvents();
    void Close();
    // The native window, for the renderer to draw into (nullptr when closed).
    SDL_Window* native() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Native;
    std::unique_ptr<Native> native_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
