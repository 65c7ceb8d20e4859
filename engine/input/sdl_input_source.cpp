#include "engine/input/sdl_input_source.h"

#include <SDL.h>

#include <map>

#include "engine/input/input_injector.h"
#include "engine/input/key_code.h"
#include "engine/render/painter.h"
#include "engine/ui/screen.h"

namespace Engine {

namespace {

bool g_installed = false;
// Where the mouse was last seen, in screen points: the wheel turns there.
Vector2 g_mouse;

// SDL's finger ids are large and arbitrary; the game sees small ones, reused once free.
std::map<SDL_FingerID, int>& Fingers() {
    static auto* fingers = new std::map<SDL_FingerID, int>();
    return *fingers;
}

int FingerIndex(SDL_FingerID id, bool create) {
    auto& fingers = Fingers();
    if (auto it = fingers.find(id); it != fingers.end()) return it->second;
    if (!create) return -2;
    int index = 0;
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (const auto& [_, used] : fingers) taken |= used == index;
        if (!taken) break;
    }
    fingers[id] = index;
    return index;
}

// Window events reach the game from SDL's queue, as the window pumps them, never from an
// event watch. SDL's renderer rewrites its window's mouse and finger positions in place from
// a watch of its own, into its logical pixels, while it has a logical size; a watch of ours
// would see them before or after that depending on which was installed first (the renderer
// is made with the window, or later on attaching it). Once an event is in the queue every
// watch has run, so the renderer's logical size tells which pixels it carries. Reading the
// raw positions instead (an event filter) and fitting them ourselves would have to repeat
// the renderer's rounding and high-density scaling; the queue also keeps input on the main
// thread on systems whose events come from another one.

// The window's renderer's logical size, when it has one.
bool LogicalSize(SDL_Window* window, int& width, int& height) {
    width = height = 0;
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (renderer) SDL_RenderGetLogicalSize(renderer, &width, &height);
    return width > 0 && height > 0;
}

// A point in window pixels (top-left origin) to screen points: the screen fills the window
// as the painter draws it, scaled to fit and centred.
Vector2 WindowToScreen(SDL_Window* window, float x, float y) {
    const float sh = static_cast<float>(Screen::height());
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    const Painter::Fit fit = Painter::FitInto(w, h, Screen::width(), Screen::height());
    return Vector2((x - fit.offsetX) / fit.scale, sh - (y - fit.offsetY) / fit.scale);
}

// A mouse event's pixel: the middle of the window pixel it names, in screen points.
Vector2 FromMouse(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    int lw = 0, lh = 0;
    if (!LogicalSize(window, lw, lh)) return WindowToScreen(window, px, py);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return Vector2(px * sw / static_cast<float>(lw), sh - py * sh / static_cast<float>(lh));
}

// A finger's position, 0 to 1 across the window, or across the renderer's logical area once
// the renderer has rewritten it.
Vector2 FromFinger(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int lw = 0, lh = 0, w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (LogicalSize(window, lw, lh) || w <= 0 || h <= 0)
        return Vector2(x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height()));
    return WindowToScreen(window, x * static_cast<float>(w), y * static_cast<float>(h));
}

KeyCode FromSdl(SDL_Keycode key) {
    // Printable keys share their ASCII codes with KeyCode.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return KeyCode::Keypad0;
    return KeyCode::None;
}

// SDL button numbers (1 left, 2 middle, 3 right) as the engine's (0 primary, 1 secondary, 2 middle).
int FromSdlButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return button - 1;
    }
}

}  // namespace

void SdlInputSource::Install() { g_installed = true; }

void SdlInputSource::Uninstall() {
    if (!g_installed) return;
    Fingers().clear();
    g_mouse = Vector2();
    g_installed = false;
}

void SdlInputSource::Handle(const SDL_Event& event) {
    if (!g_installed) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            const Vector2 p = g_mouse = FromMouse(b.windowID, b.x, b.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) InputInjector::MouseButtonDown(FromSdlButton(b.button), p);
            else InputInjector::MouseButtonUp(FromSdlButton(b.button), p);
            break;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) break;
            g_mouse = FromMouse(m.windowID, m.x, m.y);
            InputInjector::PointerMove(g_mouse, InputInjector::kMouse);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const auto& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID) break;
            // The mouse state holds raw window pixels, which would need the other mapping.
            const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputInjector::Scroll(g_mouse, Vector2(static_cast<float>(w.x) * flip, static_cast<float>(w.y) * flip));
            break;
        }
        case SDL_FINGERDOWN: {
            const auto& f = event.tfinger;
            InputInjector::PointerDown(FromFinger(f.windowID, f.x, f.y), FingerIndex(f.fingerId, true));
            break;
        }
        case SDL_FINGERMOTION: {
            const auto& f = event.tfinger;
            const int index = FingerIndex(f.fingerId, false);
            if (index >= 0) InputInjector::PointerMove(FromFinger(f.windowID, f.x, f.y), index);
            break;
        }
        case SDL_FINGERUP: {
            const auto& f = event.tfinger;
            const int index = FingerIndex(f.fingerId, false);
            if (index >= 0) InputInjector::PointerUp(FromFinger(f.windowID, f.x, f.y), index);
            Fingers().erase(f.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            const KeyCode key = FromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN) InputInjector::KeyDown(key);
            else InputInjector::KeyUp(key);
            break;
        }
        default: break;
    }
}

bool SdlInputSource::installed() { return g_installed; }

}  // namespace Engine
