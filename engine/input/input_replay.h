#pragma once

// Recorded input: a JSON file of timed pointer and key events, replayed on the frame loop
// (merge-zelkin --input FILE). The file is an array of events:
//
//   [{"t": 0.5, "type": "down",    "x": 540, "y": 960, "pointer": 0},
//    {"t": 0.6, "type": "move",    "x": 540, "y": 700},
//    {"t": 0.7, "type": "up",      "x": 540, "y": 700},
//    {"t": 0.9, "type": "tap",     "x": 300, "y": 400},
//    {"t": 1.0, "type": "key",     "key": "Escape"},
//    {"t": 1.2, "type": "keydown", "key": "Space"},
//    {"t": 1.5, "type": "keyup",   "key": "Space"},
//    {"t": 2.0, "type": "scroll",  "x": 540, "y": 960, "dx": 0, "dy": -1}]
//
// - "t": seconds of unscaled time since the replay started (a number, 0 or more). An event
//   takes effect in the input phase of the first frame whose time has reached it; events
//   of one frame apply in file order. The entries need not be sorted (they are, stably).
// - "type": "down", "move", "up" and "tap" (down and up in one frame) need "x" and "y";
//   "key" (pressed and released in one frame), "keydown" and "keyup" need "key", a key
//   name as KeyCode spells it ("Escape", "Space", "Return", "A", "Alpha1", "Mouse0");
//   "scroll" needs "x" and "y" and takes "dx" and "dy" (default 0).
// - "x", "y": screen pixels, (0, 0) at the bottom-left corner, y up (as Input.mousePosition).
// - "pointer": -1 the mouse, 0 and up fingers (default 0) for the pointer types.
// Any other member, a wrong type or an unknown name makes the whole file invalid: the error
// names the entry and the reason, and nothing replays.
//
// A recording may instead be an object {"seed": 7, "events": [...]}: the engine's random
// generator is seeded with "seed" when the replay starts, so the session's draws (what a
// generator drops, where a bubble lands) come out as they did when it was recorded.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace Engine {

struct RecordedInputEvent {
    enum class Type { Down, Move, Up, Tap, Key, KeyDown, KeyUp, Scroll };
    double time = 0.0;
    Type type = Type::Tap;
    Vector2 position;
    int pointer = 0;
    KeyCode key = KeyCode::None;
    Vector2 scroll;
};

class InputRecording {
public:
    // nullopt with the reason in error for anything but a valid recording.
    static std::optional<InputRecording> Parse(std::string_view json, std::string& error);
    static std::optional<InputRecording> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<RecordedInputEvent>& events() const { return events_; }
    // The time of the last event.
    double duration() const { return events_.empty() ? 0.0 : events_.back().time; }
    // The engine random's seed at the start, when the recording fixes one.
    std::optional<int> seed() const { return seed_; }
    // The object form when there is a seed, else the array form; Parse reads either back.
    std::string ToJson() const;

private:
    friend class InputRecorder;
    std::vector<RecordedInputEvent> events_;
    std::optional<int> seed_;
};

// Records the events that reach the input phase (injected, replayed or from the window), each
// at the unscaled time of the frame it took effect in, so that a replay started at the same
// moment of a run sends it in the same frame. Mouse buttons other than the primary one are
// not kept (a recording cannot hold them).
class InputRecorder {
public:
    // Seeds the engine's random generator and starts a new recording from the current frame time.
    static void Start(int seed);
    static bool isRecording();
    // The recording so far; recording ends.
    static InputRecording Stop();
};

// Plays one recording at a time through the input injector.
class InputReplay {
public:
    // Starts from the current frame time, replacing a replay that runs.
    static void Play(InputRecording recording);
    // Loads and plays a file. A file that cannot be read or is not a valid recording logs
    // the error, replays nothing and gives false.
    static bool PlayFile(const std::filesystem::path& file);
    static bool isPlaying();
    // Events not yet sent.
    static size_t remaining();
    static void Stop();
};

namespace detail {
// The input phase hands the recorder each frame's events as it takes them (input.cpp).
struct RawInputEvent;
void RecordInput(const std::vector<RawInputEvent>& events);
}  // namespace detail

}  // namespace Engine
