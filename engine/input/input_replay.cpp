/*
 * Turns recorded input between JSON text and event lists, and feeds a list back through
 * InputInjector as frame time passes. Parse checks each entry with ReadEntry and gives a list
 * sorted by time; Play copies that list into one shared replay state, and PumpReplay sends
 * whatever has come due each time it is called. Recording runs the other way: Start opens a shared
 * recorder state, RecordInput appends raw events to it, and Stop hands them over as an
 * InputRecording that ToJson can write. Both sides store times relative to the unscaled time at
 * which they started, and both seed the random generator there, the replay only when its recording
 * has a seed.
 */
#include "engine/input/input_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/io/files.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
using Type = RecordedInputEvent::Type;

// Events before next have been sent and those from next on are waiting. That split holds only
// while events is sorted by time.
struct ReplayState {
    std::vector<RecordedInputEvent> events;
    size_t next = 0;
    double start = 0.0;
    bool playing = false;
};

// Event times in here are already relative to start, so the list can be replayed from any later
// moment.
struct RecorderState {
    std::vector<RecordedInputEvent> events;
    int seed = 0;
    double start = 0.0;
    bool on = false;
};

RecorderState& R() {
    static RecorderState* state = new RecorderState();  // never freed, as the replay's
    return *state;
}

ReplayState& S() {
    static ReplayState* state = new ReplayState();  // never freed: the frame system may outlive statics
    return *state;
}

// Exact, case-sensitive match: "keydown" is found, "KeyDown" gives nullopt.
std::optional<Type> TypeOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Type> kTypes[] = {
        {"down", Type::Down}, {"move", Type::Move},       {"up", Type::Up},       {"tap", Type::Tap},
        {"key", Type::Key},   {"keydown", Type::KeyDown}, {"keyup", Type::KeyUp}, {"scroll", Type::Scroll}};
    for (const auto& [n, t] : kTypes)
        if (n == name) return t;
    return std::nullopt;
}

// Scroll belongs to neither group: it has a position like a pointer event, but takes no "pointer"
// member, so the code tests for it separately.
bool IsPointerType(Type t) { return t == Type::Down || t == Type::Move || t == Type::Up || t == Type::Tap; }
bool IsKeyType(Type t) { return t == Type::Key || t == Type::KeyDown || t == Type::KeyUp; }

// Reads one entry; the reason in error when it is not valid.
std::optional<RecordedInputEvent> ReadEntry(const Json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    // A missing optional member gives the fallback, but one that is present and malformed fails
    // even when optional. An empty result therefore always means that error has been filled in.
    auto number = [&](const char* key, bool required, double fallback) -> std::optional<double> {
        auto it = entry.find(key);
        if (it == entry.end()) {
            if (required) error = std::string("has no \"") + key + "\"";
            return required ? std::nullopt : std::optional<double>(fallback);
        }
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            error = std::string("has a \"") + key + "\" that is not a finite number";
            return std::nullopt;
        }
        return it->get<double>();
    };
    // Positions and scroll steps are kept as floats: a number past a float's range would
    // replay as an infinite coordinate and be written back as null.
    auto coordinate = [&](const char* key, bool required) -> std::optional<double> {
        // The fallback of 0 is what an omitted "dx" or "dy" ends up as.
        auto value = number(key, required, 0);
        if (value && std::abs(*value) > std::numeric_limits<float>::max()) {
            error = std::string("has a \"") + key + "\" outside the range of a screen coordinate";
            return std::nullopt;
        }
        return value;
    };

    RecordedInputEvent e;
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) {
        error = "has no \"type\" text";
        return std::nullopt;
    }
    const auto type = TypeOf(typeIt->get_ref<const std::string&>());
    if (!type) {
        error = "has the unknown type \"" + typeIt->get<std::string>() + "\"";
        return std::nullopt;
    }
    e.type = *type;

    auto time = number("t", true, 0);
    if (!time) return std::nullopt;
    if (*time < 0) {
        error = "has a negative time";
        return std::nullopt;
    }
    e.time = *time;

    // Grows as the branches below read their members, so after them it holds exactly what this
    // event type takes. A new member must be added here too, or the check at the end refuses it.
    std::vector<std::string_view> allowed{"t", "type"};
    if (IsPointerType(e.type) || e.type == Type::Scroll) {
        // y is read only when x was good, so the error keeps naming x as the first bad member.
        auto x = coordinate("x", true), y = x ? coordinate("y", true) : std::nullopt;
        if (!x || !y) return std::nullopt;
        e.position = Vector2(static_cast<float>(*x), static_cast<float>(*y));
        allowed.insert(allowed.end(), {"x", "y"});
    }
    if (IsPointerType(e.type)) {
        e.pointer = 0;
        if (auto it = entry.find("pointer"); it != entry.end()) {
            // An unsigned value read as int64_t wraps: 2^64-1 would pass as the mouse.
            if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > 1000) ||
                it->get<int64_t>() < -1 || it->get<int64_t>() > 1000) {
                error = "has a \"pointer\" that is not -1 (the mouse) or a finger number";
                return std::nullopt;
            }
            // The range check above leaves -1 to 1000, so the narrowing to int loses nothing. A
            // number written as 1.0 has already been refused, since it is not stored as an
            // integer.
            e.pointer = static_cast<int>(it->get<int64_t>());
        }
        allowed.push_back("pointer");
    }
    if (e.type == Type::Scroll) {
        // Set by type and not read from the file: a "pointer" member on a scroll entry is refused
        // below.
        e.pointer = InputInjector::kMouse;
        auto dx = coordinate("dx", false), dy = dx ? coordinate("dy", false) : std::nullopt;
        if (!dx || !dy) return std::nullopt;
        e.scroll = Vector2(static_cast<float>(*dx), static_cast<float>(*dy));
        allowed.insert(allowed.end(), {"dx", "dy"});
    }
    if (IsKeyType(e.type)) {
        auto it = entry.find("key");
        if (it == entry.end() || !it->is_string()) {
            error = "has no \"key\" name";
            return std::nullopt;
        }
        auto key = KeyCodeFromName(it->get_ref<const std::string&>());
        // None is the value of an event without a key, so a file that names it is refused like an
        // unknown name.
        if (!key || *key == KeyCode::None) {
            error = "names the unknown key \"" + it->get<std::string>() + "\"";
            return std::nullopt;
        }
        e.key = *key;
        allowed.push_back("key");
    }
    // Has to come after all the branches, when allowed is complete. For example, a "key" entry
    // that also has "x" fails here, because only "t", "type" and "key" were collected.
    for (const auto& [name, value] : entry.items()) {
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            error = "has the member \"" + name + "\", which a \"" + typeIt->get<std::string>() + "\" event does not take";
            return std::nullopt;
        }
    }
    return e;
}

// Only queues the event in the injector. The switch has no default, so a new Type needs its own
// case here or it is silently not sent.
void Send(const RecordedInputEvent& e) {
    switch (e.type) {
        case Type::Down: InputInjector::PointerDown(e.position, e.pointer); break;
        case Type::Move: InputInjector::PointerMove(e.position, e.pointer); break;
        case Type::Up: InputInjector::PointerUp(e.position, e.pointer); break;
        case Type::Tap: InputInjector::Tap(e.position, e.pointer); break;
        case Type::Key: InputInjector::KeyPress(e.key); break;
        case Type::KeyDown: InputInjector::KeyDown(e.key); break;
        case Type::KeyUp: InputInjector::KeyUp(e.key); break;
        case Type::Scroll: InputInjector::Scroll(e.position, e.scroll); break;
    }
}

}  // namespace

// All or nothing: the first bad entry drops the whole recording. An empty array is valid and gives
// a recording without events.
std::optional<InputRecording> InputRecording::Parse(std::string_view json, std::string& error) {
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& e) {
        // A number too large for a double ("1e400") is an out_of_range, not a parse_error.
        error = std::string("the recorded input is not valid JSON: ") + e.what();
        return std::nullopt;
    }
    InputRecording recording;
    if (document.is_object()) {
        for (const auto& [name, value] : document.items()) {
            if (name != "seed" && name != "events") {
                error = "the recorded input has the member \"" + name + "\", which takes only \"seed\" and \"events\"";
                return std::nullopt;
            }
        }
        auto seed = document.find("seed");
        if (seed != document.end()) {
            // The unsigned test catches values that wrap when read as int64_t: 2^64-1 reads as -1
            // and would pass both signed comparisons.
            if (!seed->is_number_integer() || seed->get<int64_t>() < INT32_MIN || seed->get<int64_t>() > INT32_MAX ||
                (seed->is_number_unsigned() && seed->get<uint64_t>() > INT32_MAX)) {
                error = "the recorded input's \"seed\" is not a whole number of 32 bits";
                return std::nullopt;
            }
            recording.seed_ = static_cast<int>(seed->get<int64_t>());
        }
        // The event list is copied out before document is replaced, as it lives inside document.
        // Without an "events" member this is a null value, which the array check below refuses, so
        // an object with only a seed is an error.
        Json events = document.contains("events") ? document["events"] : Json();
        document = std::move(events);
    }
    if (!document.is_array()) {
        error = "the recorded input must be a JSON array of events, or an object with one under \"events\"";
        return std::nullopt;
    }
    // The index in the error counts from 0 in file order, because sorting happens only after every
    // entry has been read.
    for (size_t i = 0; i < document.size(); ++i) {
        std::string reason;
        auto e = ReadEntry(document[i], reason);
        if (!e) {
            error = "recorded input event " + std::to_string(i) + " " + reason;
            return std::nullopt;
        }
        recording.events_.push_back(*e);
    }
    // PumpReplay stops at the first event that is not yet due, and duration reads the last one, so
    // both need this order. Stability matters for equal times: a "down" and an "up" both at 0.5
    // stay in the order the file gives them.
    std::stable_sort(recording.events_.begin(), recording.events_.end(),
                     [](const RecordedInputEvent& a, const RecordedInputEvent& b) { return a.time < b.time; });
    return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string& error) {
    auto text = Files::ReadAllText(file);
    if (!text) {
        error = "cannot read the recorded input file " + file.string();
        return std::nullopt;
    }
    // Errors from Parse don't know the file, so its path is put in front; the read error above
    // already has it.
    auto recording = Parse(*text, error);
    if (!recording) error = file.string() + ": " + error;
    return recording;
}

// Writes only the members that ReadEntry accepts for each type, since an extra one would make the
// text unreadable to Parse. The two name tables must therefore stay in step.
std::string InputRecording::ToJson() const {
    static constexpr std::pair<Type, const char*> kNames[] = {
        {Type::Down, "down"}, {Type::Move, "move"},       {Type::Up, "up"},       {Type::Tap, "tap"},
        {Type::Key, "key"},   {Type::KeyDown, "keydown"}, {Type::KeyUp, "keyup"}, {Type::Scroll, "scroll"}};
    Json events = Json::array();
    for (const auto& e : events_) {
        Json entry{{"t", e.time}};
        for (const auto& [t, name] : kNames)
            if (t == e.type) entry["type"] = name;
        if (IsPointerType(e.type) || e.type == Type::Scroll) {
            entry["x"] = e.position.x;
            entry["y"] = e.position.y;
        }
        if (IsPointerType(e.type)) entry["pointer"] = e.pointer;
        if (e.type == Type::Scroll) {
            entry["dx"] = e.scroll.x;
            entry["dy"] = e.scroll.y;
        }
        if (IsKeyType(e.type)) entry["key"] = std::string(KeyCodeName(e.key));
        events.push_back(std::move(entry));
    }
    if (!seed_) return events.dump();
    // The nested braces build an object, because each inner pair starts with a string.
    return Json{{"seed", *seed_}, {"events", std::move(events)}}.dump();
}

// Calling this during a recording discards what was recorded so far and starts over.
void InputRecorder::Start(int seed) {
    Random::InitState(seed);
    RecorderState& r = R();
    r.events.clear();
    r.seed = seed;
    r.start = Time::unscaledTimeAsDouble();
    r.on = true;
}

bool InputRecorder::isRecording() { return R().on; }

InputRecording InputRecorder::Stop() {
    RecorderState& r = R();
    InputRecording recording;
    // The exchange moves the events out and leaves an empty list, so a second Stop returns no
    // events.
    recording.events_ = std::exchange(r.events, {});
    recording.seed_ = r.seed;
    r.on = false;
    return recording;
}

// An empty recording also counts as playing until the next PumpReplay.
void InputReplay::Play(InputRecording recording) {
    detail::EnsureInputRegistered();
    // The same draws as when it was recorded, before the first event can ask for one.
    if (recording.seed()) Random::InitState(*recording.seed());
    ReplayState& s = S();
    s.events = recording.events();
    s.next = 0;
    s.start = Time::unscaledTimeAsDouble();
    s.playing = true;
}

bool InputReplay::PlayFile(const std::filesystem::path& file) {
    std::string error;
    auto recording = InputRecording::Load(file, error);
    // Returns before Play is reached, so a replay that is already running carries on untouched.
    if (!recording) {
        Log::Error(error + "; no input is replayed");
        return false;
    }
    Log::Info("Replaying " + std::to_string(recording->events().size()) + " recorded input events from " + file.string());
    Play(std::move(*recording));
    return true;
}

bool InputReplay::isPlaying() { return detail::InputRegistered() && S().playing; }

size_t InputReplay::remaining() { return isPlaying() ? S().events.size() - S().next : 0; }

// Drops the unsent events and clears the playing flag. Events already passed to the injector are
// not taken back here.
void InputReplay::Stop() { detail::ResetReplay(); }

namespace detail {

// Sends everything that is due, so a long frame catches up on several events at once. With start
// 10.0 and a clock of 10.55, elapsed is about 0.55: an event at 0.5 goes out and one at 0.6 waits.
void PumpReplay() {
    ReplayState& s = S();
    if (!s.playing) return;
    // A hair of slack so an event at 0.5 s lands in the frame that sums to 0.5 s.
    const double elapsed = Time::unscaledTimeAsDouble() - s.start + 1e-6;
    while (s.next < s.events.size() && s.events[s.next].time <= elapsed) Send(s.events[s.next++]);
    // Playing ends in the same call that sends the last event, when that event has only been
    // queued.
    if (s.next >= s.events.size()) s.playing = false;
}

void ResetReplay() { S() = ReplayState(); }

void RecordInput(const std::vector<RawInputEvent>& events) {
    RecorderState& r = R();
    if (!r.on) return;
    using T = RawInputEvent::Type;
    // Taken once per call, so all events of one frame share a time and only their order in the
    // list tells them apart. With start 12.0 and a clock of 12.5 they all get 0.5.
    const double at = Time::unscaledTimeAsDouble() - r.start;
    for (const auto& raw : events) {
        // Fields are copied whatever the type; ToJson later picks those that belong to it. Tap and
        // Key are never produced here, so a tap is kept as separate down and up events.
        RecordedInputEvent e;
        e.time = at;
        e.pointer = raw.pointerId;
        e.position = raw.position;
        e.key = raw.key;
        e.scroll = raw.scroll;
        switch (raw.type) {
            case T::PointerDown: e.type = Type::Down; break;
            case T::PointerMove: e.type = Type::Move; break;
            case T::PointerUp: e.type = Type::Up; break;
            case T::KeyDown: e.type = Type::KeyDown; break;
            case T::KeyUp: e.type = Type::KeyUp; break;
            case T::Scroll: e.type = Type::Scroll; break;
            // The continue applies to the for loop, so these events skip the push_back below.
            case T::MouseButtonDown:
            case T::MouseButtonUp: continue;
        }
        r.events.push_back(e);
    }
}

}  // namespace detail

}  // namespace Engine
