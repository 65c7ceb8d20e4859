#include "engine/input/sdl_input_source.h"

#include <SDL.h>

#include <map>

#include "engine/input/input_injector.h"
#include "engine/input/key_code.h"
#include "engine/ui/screen.h"

namespace Engine {

namespace {

bool g_installed = false;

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

Vector2 FromWindow(Uint32 windowId, int x, int y) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0) return Vector2(static_cast<float>(x), sh - static_cast<float>(y));
    return Vector2((static_cast<float>(x) + 0.5f) * sw / static_cast<float>(w),
                   sh - (static_cast<float>(y) + 0.5f) * sh / static_cast<float>(h));
}

Vector2 FromNormalized(float x, float y) {
    return Vector2(x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height()));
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

int Watch(void*, SDL_Event* event) {
    switch (event->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event->button;
            if (b.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            const Vector2 p = FromWindow(b.windowID, b.x, b.y);
            if (event->type == SDL_MOUSEBUTTONDOWN) InputInjector::MouseButtonDown(FromSdlButton(b.button), p);
            else InputInjector::MouseButtonUp(FromSdlButton(b.button), p);
            break;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event->motion;
            if (m.which == SDL_TOUCH_MOUSEID) break;
            InputInjector::PointerMove(FromWindow(m.windowID, m.x, m.y), InputInjector::kMouse);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const auto& w = event->wheel;
            if (w.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputInjector::Scroll(FromWindow(w.windowID, x, y),
                                  Vector2(static_cast<float>(w.x) * flip, static_cast<float>(w.y) * flip));
            break;
        }
        case SDL_FINGERDOWN: {
            const auto& f = event->tfinger;
            InputInjector::PointerDown(FromNormalized(f.x, f.y), FingerIndex(f.fingerId, true));
            break;
        }
        case SDL_FINGERMOTION: {
            const auto& f = event->tfinger;
            const int index = FingerIndex(f.fingerId, false);
            if (index >= 0) InputInjector::PointerMove(FromNormalized(f.x, f.y), index);
            break;
        }
        case SDL_FINGERUP: {
            const auto& f = event->tfinger;
            const int index = FingerIndex(f.fingerId, false);
            if (index >= 0) InputInjector::PointerUp(FromNormalized(f.x, f.y), index);
            Fingers().erase(f.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event->key.repeat) break;
            const KeyCode key = FromSdl(event->key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event->type == SDL_KEYDOWN) InputInjector::KeyDown(key);
            else InputInjector::KeyUp(key);
            break;
        }
        default: break;
    }
    return 0;
}

}  // namespace

void SdlInputSource::Install() {
    if (g_installed) return;
    SDL_AddEventWatch(Watch, nullptr);
    g_installed = true;
}

void SdlInputSource::Uninstall() {
    if (!g_installed) return;
    SDL_DelEventWatch(Watch, nullptr);
    Fingers().clear();
    g_installed = false;
}

bool SdlInputSource::installed() { return g_installed; }

}  // namespace Engine
