// The --input replay file as a player or a tool may hand it over: any bytes through the
// recording's reader; a recording that reads is sorted by time, and what it writes reads
// back to the same recording.
#include <algorithm>
#include <string>

#include "engine/input/input_replay.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    std::string error;
    const auto recording = Engine::InputRecording::Parse(FuzzSupport::Text(data, size), error);
    if (!recording) {
        Require(!error.empty());
        return 0;
    }
    const auto& events = recording->events();
    Require(std::is_sorted(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; }));
    for (const auto& event : events) Require(event.time >= 0);

    const std::string written = recording->ToJson();
    const auto again = Engine::InputRecording::Parse(written, error);
    Require(again.has_value());
    Require(again->events().size() == events.size() && again->seed() == recording->seed());
    Require(again->ToJson() == written);
    return 0;
}
