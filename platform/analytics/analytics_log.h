#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/json/json_detail.h"

namespace Platform {

// The analytics services' own files: one per service under DataPath::Persistent() /
// "analytics", one JSON object per line, in the order the events were sent.
enum class AnalyticsStream { Design, KeyValue, CrashReporter, Social };

// Appends and reads those files. Safe from any thread: one lock covers every append and
// read, so lines never interleave and a reader sees whole lines only. Each file stays open
// with its size known; while the save writer batches, the lines wait for its next batch and go
// in one write (a read writes them first). Lines are appended, not rewritten atomically as
// saves are: a crash can at worst cut the last line, which the reader skips and the next
// start ends, so the line after it is whole. A file that would grow past kMaxFileBytes becomes the stream's previous
// file (the one before it goes) and the line starts a new one, so the folder never holds
// more than two files of a stream however many starts there are.
struct AnalyticsLog {
    static constexpr const char* kFolderName = "analytics";
    static constexpr size_t kMaxFileBytes = 2 * 1024 * 1024;

    static std::filesystem::path Path(AnalyticsStream stream);
    // "<name>.previous.jsonl" beside Path: the lines before the last rotation.
    static std::filesystem::path PreviousPath(AnalyticsStream stream);
    // Adds "time" (the device clock's UTC time) in front of the event's own keys.
    static bool Append(AnalyticsStream stream, const Engine::JsonDetail::Json& event);
    // Every readable line of the current file; unreadable ones are skipped with a warning.
    static std::vector<Engine::JsonDetail::Json> Read(AnalyticsStream stream);
    // Writes the lines waiting for the writer's batch now.
    static void WritePending();
    static void Clear(AnalyticsStream stream);
};

}  // namespace Platform
