/*
 * Wraps one SDL window and its renderer in a struct defined only here, so the header needs no SDL
 * include. Open takes a reference on SDL's video subsystem and gives it back on each failing exit;
 * afterwards Close gives it back along with the window, which keeps the two balanced. PumpEvents
 * drains SDL's queue, passing events on to input and application callbacks and keeping the cached
 * size current.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/sdl_input_source.h"
#include "engine/loop/engine.h"

namespace Engine {

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

Window::Window() : native_(std::make_unique<Native>()) {}

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, int width, int height, Drivers drivers) {
    // An open window is kept as it is: the new title, size and driver choice are ignored.
    if (IsOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("No display available: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL can initialise on a driver that shows nothing, so success above does not prove there is
    // a display; the driver's name decides.
    if (drivers == Drivers::DisplayOnly && driver &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        Log::Info(std::string("No display available (video driver ") + driver + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    native_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!native_->window) {
        Log::Warning(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    native_->renderer = SDL_CreateRenderer(native_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!native_->renderer) native_->renderer = SDL_CreateRenderer(native_->window, -1, SDL_RENDERER_SOFTWARE);
    width_ = width;
    height_ = height;
    return true;
}

bool Window::IsOpen() const { return native_->window != nullptr; }

bool Window::PumpEvents() {
    if (!IsOpen()) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quit ends the pump at once: the input source does not see it, events behind it stay
        // queued, and the window stays open until Close.
        if (event.type == SDL_QUIT) return false;
        SdlInputSource::Handle(event);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: SendApplicationFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: SendApplicationFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: SendApplicationPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: SendApplicationPause(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                width_ = event.window.data1;
                height_ = event.window.data2;
                break;
            default: break;
        }
    }
    return true;
}

SDL_Window* Window::native() const { return native_->window; }

void Window::Close() {
    // The renderer goes before the window it draws into.
    if (native_->renderer) SDL_DestroyRenderer(native_->renderer);
    if (native_->window) {
        SDL_DestroyWindow(native_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // With both pointers null, a second Close (the destructor's after an explicit one) does
    // nothing, and Open can start afresh.
    native_->renderer = nullptr;
    native_->window = nullptr;
}

}  // namespace Engine
