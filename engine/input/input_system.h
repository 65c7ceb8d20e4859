#pragma once

// The input phase's internal plumbing, shared by the input sources, the polling state and
// the event system; not for game code.

#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace Engine::detail {

struct RawInputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, MouseButtonDown, MouseButtonUp, Scroll, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    int pointerId = 0;  // -1 the mouse, 0 and up fingers
    int button = 0;     // mouse buttons
    Vector2 position;
    Vector2 scroll;
    KeyCode key = KeyCode::None;
};

// One step of one pointer for the event system: where it is, and whether it went down or up
// at that moment. A pointer with no event in a frame gets one step where it stands.
struct PointerSample {
    int pointerId = 0;
    Vector2 position;
    bool pressed = false;
    bool released = false;
    Vector2 scrollDelta;
};

// Plugs the input phase into the frame when it is not (at first use, and again after each
// ResetEngine, which unplugs it; the state of the previous engine life is dropped then).
// Every input source and the event system call it; it is cheap when already plugged in.
void EnsureInputRegistered();
bool InputRegistered();

void QueueInput(const RawInputEvent& event);
size_t PendingInputCount();
void ClearPendingInput();

// Called by the input phase after the polling state took the frame's events (event_system.cpp).
void ProcessEventSystems(const std::vector<PointerSample>& pointers, const std::vector<RawInputEvent>& keys);
// Called by the input phase before the queue is read (input_replay.cpp): due recorded events.
void PumpReplay();
void ResetReplay();

}  // namespace Engine::detail
