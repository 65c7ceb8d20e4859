#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace Platform {

// The analytics services' own files: one per service under DataPath::Persistent() /
// "analytics", one JSON object per line, in the order the events were sent.
enum class AnalyticsStream { Design, KeyValue, CrashReporter, Social };

// Appends and reads those files. Safe from any thread: one lock covers every append and
// read, so lines never interleave and a reader sees whole lines only. Lines are appended,
// not rewritten atomically as saves are: a crash can at worst cut the last line, which
// the reader skips.
struct AnalyticsLog {
    static constexpr const char* kFolderName = "analytics";

    static std::filesystem::path Path(AnalyticsStream stream);
    // Adds "time" (the device clock's UTC time) in front of the event's own keys.
    static bool Append(AnalyticsStream stream, const nlohmann::ordered_json& event);
    // Every readable line; unreadable ones are skipped with a warning.
    static std::vector<nlohmann::ordered_json> Read(AnalyticsStream stream);
    static void Clear(AnalyticsStream stream);
};

}  // namespace Platform
