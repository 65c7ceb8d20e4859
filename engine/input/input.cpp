/*
 * Turns queued raw input into the state that Input's getters poll and into pointer samples for the
 * event systems. InputInjector and other callers of QueueInput only append to a queue; once a
 * frame RunInputFrame clears the last frame's edges, drains the queue into the shared InputState,
 * adds samples for pointers that stood still and hands samples and key events to
 * ProcessEventSystems. Polled values therefore follow injected input only after the next input
 * phase. The first queued event or changed setting registers the frame system, and until then the
 * getters return neutral defaults.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_replay.h"
#include "engine/input/input_system.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"

namespace Engine {

namespace {

// Valid button numbers run from 0 to 6. Drained events and the mouse getters check against this
// before indexing the mouse array.
constexpr int kMouseButtons = 7;

// held lasts until the release, while down and up mark changes within one frame. A press and
// release drained together leave down and up both true and held false.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::vector<detail::RawInputEvent> queue;

    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;

    std::array<ButtonState, kMouseButtons> mouse{};
    Vector2 mousePosition;
    Vector2 scrollDelta;
    bool mousePresent = false;

    std::vector<Touch> touches;
    int primaryFinger = -1;          // the finger that drives the simulated mouse
    // An id stays here until its PointerUp arrives, even if multi-touch is switched on again
    // meanwhile.
    std::set<int> ignoredFingers;    // extra fingers while multi-touch is off

    bool multiTouch = true;
    bool simulateMouse = true;
};

InputState& S() {
    static InputState* state = new InputState();  // never freed: the frame system may outlive statics
    return *state;
}

// Plain flag, safe to write from the system's destructor at any time, exit included.
bool g_registered = false;

// Held through a shared_ptr by the frame system's lambda. Copies of the lambda share one guard, so
// the flag drops only when the last copy is destroyed, and the next use of input can register
// afresh.
struct RegistrationGuard {
    ~RegistrationGuard() { g_registered = false; }
};

// The pointer leads into the touches vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void BeginFrame() {
    InputState& s = S();
    s.keysDown.clear();
    s.keysUp.clear();
    for (auto& b : s.mouse) b.down = b.up = false;
    s.scrollDelta = Vector2::zero();
    // Ended touches were left in the list so that a whole frame could see them. They must go
    // before the loop below, which would turn them back into Stationary.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = Time::unscaledDeltaTime();
    }
}

void Press(ButtonState& b) {
    // A repeated press gives no second down edge. The mouse and the finger that simulates it share
    // button 0, so a press from one while the other holds it changes nothing.
    if (b.held) return;
    b.held = true;
    b.down = true;
}

void Release(ButtonState& b) {
    if (!b.held) return;
    b.held = false;
    b.up = true;
}

// Applies one touch event; false when the finger does not count (multi-touch off, unknown).
bool ApplyTouch(const detail::RawInputEvent& e) {
    using T = detail::RawInputEvent::Type;
    InputState& s = S();
    const int id = e.pointerId;
    // Moves and repeated downs of an ignored finger are swallowed; its release is swallowed as
    // well but frees the id for the next touch.
    if (s.ignoredFingers.count(id)) {
        if (e.type == T::PointerUp) s.ignoredFingers.erase(id);
        return false;
    }
    Touch* touch = FindTouch(id);
    switch (e.type) {
        case T::PointerDown: {
            // An Ended touch does not count as down: the finger was lifted and put down again
            // within one frame, which is a new touch.
            if (touch && touch->phase != TouchPhase::Ended) {
                Log::Warning("Input: finger " + std::to_string(id) + " went down twice; the second is taken as a move");
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                return false;
            }
            const bool othersDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
                return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            });
            if (!s.multiTouch && othersDown) {
                s.ignoredFingers.insert(id);
                return false;
            }
            // Drops the Ended record of the same finger so that an id appears once in the list.
            // The touch pointer is invalid from here on.
            if (touch) std::erase_if(s.touches, [id](const Touch& t) { return t.fingerId == id; });
            Touch t;
            t.fingerId = id;
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            t.deltaTime = Time::unscaledDeltaTime();
            s.touches.push_back(t);
            // The first finger down while there is no primary becomes it. When the primary lifts,
            // fingers still down are not promoted; the next one to go down takes over.
            if (s.primaryFinger < 0) {
                s.primaryFinger = id;
                if (s.simulateMouse) {
                    Press(s.mouse[0]);
                    s.mousePosition = e.position;
                }
            }
            return true;
        }
        case T::PointerMove:
            if (!touch || touch->phase == TouchPhase::Ended) return false;
            // Deltas add up over the frame: moves from x = 10 to 14 to 20 give 4 + 6 = 10.
            // BeginFrame sets the sum back to zero.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // A touch that began this frame stays Began even if it has moved, so pollers do not
            // miss its start.
            if (touch->phase != TouchPhase::Began && touch->deltaPosition != Vector2::zero()) touch->phase = TouchPhase::Moved;
            if (id == s.primaryFinger && s.simulateMouse) s.mousePosition = e.position;
            return true;
        case T::PointerUp:
            if (!touch || touch->phase == TouchPhase::Ended) return false;
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // The touch stays in the list as Ended until the next BeginFrame; later moves or
            // releases for it in this frame are refused.
            touch->phase = TouchPhase::Ended;
            if (id == s.primaryFinger) {
                s.primaryFinger = -1;
                if (s.simulateMouse) {
                    Release(s.mouse[0]);
                    s.mousePosition = e.position;
                }
            }
            return true;
        default: return false;
    }
}

// Takes the queued events into the polling state and turns the pointer ones into the
// event system's steps.
void DrainQueue(std::vector<detail::PointerSample>& samples, std::vector<detail::RawInputEvent>& keys) {
    using T = detail::RawInputEvent::Type;
    InputState& s = S();
    std::vector<detail::RawInputEvent> events;
    // The swap empties the queue, so events that handlers queue later in this phase wait for the
    // next frame.
    events.swap(s.queue);
    detail::RecordInput(events);
    // Pointer events yield a sample each, in queue order, rather than one merged sample per
    // pointer. A press and release in the same frame thus both reach the event systems.
    for (const auto& e : events) {
        detail::PointerSample sample;
        sample.pointerId = e.pointerId;
        sample.position = e.position;
        switch (e.type) {
            case T::KeyDown:
                // insert reports whether the key was new, so a repeated KeyDown sets no fresh down
                // edge. The raw event is still passed on in keys.
                if (s.keysHeld.insert(e.key).second) s.keysDown.insert(e.key);
                keys.push_back(e);
                continue;
            case T::KeyUp:
                if (s.keysHeld.erase(e.key)) s.keysUp.insert(e.key);
                keys.push_back(e);
                continue;
            case T::MouseButtonDown:
            case T::MouseButtonUp:
                // These buttons change only the polled state and add no sample of their own. An
                // unknown button is dropped before it can touch the mouse position.
                if (e.button < 0 || e.button >= kMouseButtons) continue;
                s.mousePresent = true;
                s.mousePosition = e.position;
                if (e.type == T::MouseButtonDown) Press(s.mouse[e.button]);
                else Release(s.mouse[e.button]);
                continue;
            case T::Scroll:
                s.mousePresent = true;
                s.mousePosition = e.position;
                s.scrollDelta += e.scroll;
                // Scrolling belongs to the mouse pointer, whatever id the event carried.
                sample.pointerId = InputInjector::kMouse;
                sample.scrollDelta = e.scroll;
                samples.push_back(sample);
                continue;
            case T::PointerDown:
            case T::PointerMove:
            case T::PointerUp:
                break;
        }
        sample.pressed = e.type == T::PointerDown;
        sample.released = e.type == T::PointerUp;
        // Negative ids are the mouse. Other ids are fingers, whose sample is passed on only when
        // ApplyTouch accepts the event.
        if (e.pointerId < 0) {
            s.mousePresent = true;
            s.mousePosition = e.position;
            if (sample.pressed) Press(s.mouse[0]);
            if (sample.released) Release(s.mouse[0]);
            samples.push_back(sample);
        } else if (ApplyTouch(e)) {
            samples.push_back(sample);
        }
    }
}

// Pointers that stand still still look at what moves under them.
void AddStandingPointers(std::vector<detail::PointerSample>& samples) {
    // Adds a sample at the last known position for the mouse and for each finger still down,
    // unless this frame's events already gave that pointer one. The mouse takes part only after a
    // real mouse event has set mousePresent; simulated clicks from touches do not set it.
    const InputState& s = S();
    auto seen = [&](int id) {
        return std::any_of(samples.begin(), samples.end(), [id](const detail::PointerSample& p) { return p.pointerId == id; });
    };
    if (s.mousePresent && !seen(InputInjector::kMouse)) {
        detail::PointerSample p;
        p.pointerId = InputInjector::kMouse;
        p.position = s.mousePosition;
        samples.push_back(p);
    }
    for (const Touch& t : s.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled || seen(t.fingerId)) continue;
        detail::PointerSample p;
        p.pointerId = t.fingerId;
        p.position = t.position;
        samples.push_back(p);
    }
}

void RunInputFrame() {
    // The order matters: old edges are cleared before new ones are set, and the replay is pumped
    // before draining so that anything it queues counts in this frame.
    BeginFrame();
    detail::PumpReplay();
    std::vector<detail::PointerSample> samples;
    std::vector<detail::RawInputEvent> keys;
    DrainQueue(samples, keys);
    AddStandingPointers(samples);
    detail::ProcessEventSystems(samples, keys);
}

// Lets the getters answer without registering anything: null before the first registration and
// after the frame system has been destroyed.
const InputState* Live() { return g_registered ? &S() : nullptr; }

}  // namespace

namespace detail {

// Resets settings as well as held input, so multi-touch and mouse simulation return to on with
// each registration. Further calls do nothing while the system lives.
void EnsureInputRegistered() {
    if (g_registered) return;
    // Whatever was held or queued belongs to the previous engine life.
    S() = InputState();
    ResetReplay();
    auto guard = std::make_shared<RegistrationGuard>();
    AddSystem(FramePhase::Input, [guard] { RunInputFrame(); });
    g_registered = true;
}

bool InputRegistered() { return g_registered; }

void QueueInput(const RawInputEvent& event) {
    // Must come before the push: a fresh registration replaces the whole state, queue included,
    // and would lose the event.
    EnsureInputRegistered();
    S().queue.push_back(event);
}

size_t PendingInputCount() { return g_registered ? S().queue.size() : 0; }

void ClearPendingInput() {
    if (g_registered) S().queue.clear();
}

}  // namespace detail

bool Input::GetKey(KeyCode key) {
    const InputState* s = Live();
    if (!s) return false;
    // Key codes that stand for mouse buttons are read from the mouse array. The index is used
    // unchecked, so MouseButtonOfKey must stay below kMouseButtons.
    if (int b = MouseButtonOfKey(key); b >= 0) return s->mouse[b].held;
    return s->keysHeld.count(key) != 0;
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = Live();
    if (!s) return false;
    if (int b = MouseButtonOfKey(key); b >= 0) return s->mouse[b].down;
    // Stays true for the whole frame in which the key went down, even if it was released in that
    // same frame.
    return s->keysDown.count(key) != 0;
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = Live();
    if (!s) return false;
    if (int b = MouseButtonOfKey(key); b >= 0) return s->mouse[b].up;
    return s->keysUp.count(key) != 0;
}

bool Input::anyKey() {
    const InputState* s = Live();
    if (!s) return false;
    return !s->keysHeld.empty() || std::any_of(s->mouse.begin(), s->mouse.end(), [](const ButtonState& b) { return b.held; });
}

bool Input::anyKeyDown() {
    const InputState* s = Live();
    if (!s) return false;
    return !s->keysDown.empty() || std::any_of(s->mouse.begin(), s->mouse.end(), [](const ButtonState& b) { return b.down; });
}

bool Input::GetMouseButton(int button) {
    const InputState* s = Live();
    return s && button >= 0 && button < kMouseButtons && s->mouse[button].held;
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* s = Live();
    return s && button >= 0 && button < kMouseButtons && s->mouse[button].down;
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* s = Live();
    return s && button >= 0 && button < kMouseButtons && s->mouse[button].up;
}

Vector3 Input::mousePosition() {
    const InputState* s = Live();
    return s ? Vector3(s->mousePosition.x, s->mousePosition.y, 0.0f) : Vector3::zero();
}

Vector2 Input::mouseScrollDelta() {
    const InputState* s = Live();
    return s ? s->scrollDelta : Vector2::zero();
}

bool Input::mousePresent() {
    const InputState* s = Live();
    return s && s->mousePresent;
}

// Includes touches that ended this frame, so a loop over them also meets the Ended phase.
int Input::touchCount() {
    const InputState* s = Live();
    return s ? static_cast<int>(s->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // A bad index, negative ones included, logs an error and returns a default Touch instead of
    // reading past the list.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" + std::to_string(all.size()) +
                   " touches)");
        return Touch{};
    }
    return all[index];
}

// Returns the live list, not a copy. The next input phase changes or removes its entries, so copy
// a Touch to keep it longer.
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    const InputState* s = Live();
    return s ? s->touches : none;
}

bool Input::multiTouchEnabled() {
    const InputState* s = Live();
    return s ? s->multiTouch : true;
}

void Input::SetMultiTouchEnabled(bool value) {
    // Registering first matters here too, because a later first registration would reset the value
    // to its default. Switching multi-touch off affects only fingers that go down afterwards;
    // those already tracked carry on.
    detail::EnsureInputRegistered();
    S().multiTouch = value;
}

bool Input::simulateMouseWithTouches() {
    const InputState* s = Live();
    return s ? s->simulateMouse : true;
}

void Input::SetSimulateMouseWithTouches(bool value) {
    detail::EnsureInputRegistered();
    S().simulateMouse = value;
}

// Forgets held keys, buttons and touches without reporting them as released. The mouse position,
// the settings and events still in the queue are kept.
void Input::ResetInputAxes() {
    if (!g_registered) return;
    InputState& s = S();
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.mouse = {};
    s.scrollDelta = Vector2::zero();
    // Fingers still on the screen are ignored until they lift, so the rest of their gesture does
    // not come back as input.
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) s.ignoredFingers.insert(t.fingerId);
    s.touches.clear();
    s.primaryFinger = -1;
}

// The injector: every call queues for the next frame's input phase.

namespace {
void Queue(detail::RawInputEvent::Type type, const Vector2& position, int pointerId) {
    detail::RawInputEvent e;
    e.type = type;
    e.position = position;
    // Ids below kMouse are folded into it, so callers cannot create further negative pointers.
    e.pointerId = pointerId < InputInjector::kMouse ? InputInjector::kMouse : pointerId;
    detail::QueueInput(e);
}
}  // namespace

void InputInjector::PointerDown(const Vector2& position, int pointerId) {
    Queue(detail::RawInputEvent::Type::PointerDown, position, pointerId);
}
void InputInjector::PointerMove(const Vector2& position, int pointerId) {
    Queue(detail::RawInputEvent::Type::PointerMove, position, pointerId);
}
void InputInjector::PointerUp(const Vector2& position, int pointerId) {
    Queue(detail::RawInputEvent::Type::PointerUp, position, pointerId);
}
// Both events are drained in one frame. A finger tap therefore shows up in touches as Ended only,
// its Began phase being overwritten before anyone can poll it.
void InputInjector::Tap(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void InputInjector::MouseButtonDown(int button, const Vector2& position) {
    detail::RawInputEvent e;
    // Button 0 travels as a pointer event, which gives the event systems a press. Other buttons go
    // as MouseButtonDown and reach only the polled state. MouseButtonUp splits the same way.
    e.type = button == 0 ? detail::RawInputEvent::Type::PointerDown : detail::RawInputEvent::Type::MouseButtonDown;
    e.pointerId = kMouse;
    e.button = button;
    e.position = position;
    detail::QueueInput(e);
}

void InputInjector::MouseButtonUp(int button, const Vector2& position) {
    detail::RawInputEvent e;
    e.type = button == 0 ? detail::RawInputEvent::Type::PointerUp : detail::RawInputEvent::Type::MouseButtonUp;
    e.pointerId = kMouse;
    e.button = button;
    e.position = position;
    detail::QueueInput(e);
}

// Several scrolls in one frame add up for polling: two of (0, 1) make mouseScrollDelta (0, 2),
// while each gives a separate sample.
void InputInjector::Scroll(const Vector2& position, const Vector2& delta) {
    detail::RawInputEvent e;
    e.type = detail::RawInputEvent::Type::Scroll;
    e.pointerId = kMouse;
    e.position = position;
    e.scroll = delta;
    detail::QueueInput(e);
}

void InputInjector::KeyDown(KeyCode key) {
    detail::RawInputEvent e;
    e.type = detail::RawInputEvent::Type::KeyDown;
    e.key = key;
    detail::QueueInput(e);
}

void InputInjector::KeyUp(KeyCode key) {
    detail::RawInputEvent e;
    e.type = detail::RawInputEvent::Type::KeyUp;
    e.key = key;
    detail::QueueInput(e);
}

// After the next input phase GetKeyDown and GetKeyUp are both true for one frame and GetKey is
// false, since the key is already up again.
void InputInjector::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

size_t InputInjector::pendingCount() { return detail::PendingInputCount(); }
void InputInjector::ClearPending() { detail::ClearPendingInput(); }

}  // namespace Engine
