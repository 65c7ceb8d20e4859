#pragma once

#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels, (0, 0) at the
// bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    // Movement since the last frame.
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Polling of keys, mouse and touches: what is held, and what went down or up in this frame.
// The state changes once a frame, in the input phase, from the events that arrived since
// the last one (the SDL window, InputInjector, a recorded-input file), so every reader in a
// frame sees the same answer. Something that went down and up between two frames is both
// down and up in that frame, and not held.
//
// Touches drive mouse button 0 and the mouse position as well (the first finger down), as
// on a phone, so "the primary button went down this frame" works for both. With
// multi-touch off, only the first finger counts: others are not reported at all.
//
// After ResetEngine nothing is held until new events arrive; the switches go back to their
// defaults.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (primary), 1 (secondary), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // z is always 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // True once a real mouse has sent an event.
    static bool mousePresent();

    static int touchCount();
    // The touch at an index below touchCount; a default touch (logged) for any other.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    // Forgets everything held and pressed, as if all keys and fingers were lifted unseen.
    static void ResetInputAxes();
};

}  // namespace Engine
