#pragma once

#include <cstddef>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace Engine {

// Feeds input events in, as a window would: tests, headless runs and the recorded-input
// replay use it. Events queue up and take effect together in the input phase of the next
// frame (Step), in the order they were given. Positions are screen pixels with (0, 0) at
// the bottom-left corner, y up.
//
// Pointer ids: 0 and up are fingers (touches); kMouse (-1) is the mouse with its primary
// button. Both reach the event system; touches also drive the simulated mouse button 0.
class InputInjector {
public:
    static constexpr int kMouse = -1;

    static void PointerDown(const Vector2& position, int pointerId = 0);
    static void PointerMove(const Vector2& position, int pointerId = 0);
    static void PointerUp(const Vector2& position, int pointerId = 0);
    // Down and up at the same place, both in the next frame.
    static void Tap(const Vector2& position, int pointerId = 0);

    // The mouse's other buttons (1 secondary, 2 middle ...), for polling only.
    static void MouseButtonDown(int button, const Vector2& position);
    static void MouseButtonUp(int button, const Vector2& position);
    // A wheel turn with the mouse at a position (y > 0 is away from the user).
    static void Scroll(const Vector2& position, const Vector2& delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down and up in the next frame: GetKeyDown and GetKeyUp are both true in it.
    static void KeyPress(KeyCode key);

    // Events waiting for the next frame.
    static size_t pendingCount();
    static void ClearPending();
};

}  // namespace Engine
