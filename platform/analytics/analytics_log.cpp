#include "platform/analytics/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/time/clock.h"

namespace Platform {

namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

const char* FileName(AnalyticsStream stream) {
    switch (stream) {
        case AnalyticsStream::Design: return "design_analytics.jsonl";
        case AnalyticsStream::KeyValue: return "key_value_analytics.jsonl";
        case AnalyticsStream::CrashReporter: return "crash_reporter.jsonl";
        case AnalyticsStream::Social: return "social_analytics.jsonl";
    }
    return "analytics.jsonl";
}

// A stream's file, kept open with its size known, and the lines not written yet: a start sends
// dozens of events, and each one opening, measuring and writing its file cost the frame three
// system calls or more. While the save writer batches, lines wait for its next batch and go in
// one write; a kill loses at most those, and never cuts a line but the last one written.
struct OpenStream {
    std::filesystem::path path;
    unsigned long long generation = 0;
    int fd = -1;
    uintmax_t size = 0;
    std::string pending;
};

constexpr size_t kStreams = 4;

std::array<OpenStream, kStreams>& Streams() {
    static std::array<OpenStream, kStreams> streams;
    return streams;
}

OpenStream& StreamOf(AnalyticsStream stream) { return Streams()[static_cast<size_t>(stream) % kStreams]; }

void Close(OpenStream& open) {
    if (open.fd >= 0) ::close(open.fd);
    open.fd = -1;
    open.size = 0;
}

// Opens the stream's file where the data folder is now. A file whose last line a kill cut
// short gets its line ended first, so the torn line costs itself alone, not the next event too.
bool Open(OpenStream& open, AnalyticsStream stream) {
    const std::filesystem::path path = AnalyticsLog::Path(stream);
    const unsigned long long generation = Engine::DataPath::Generation();
    if (open.fd >= 0 && open.generation == generation && open.path == path) return true;
    Close(open);
    open.path = path;
    open.generation = generation;
    if (!Engine::Files::CreateDirectories(path.parent_path())) return false;
    open.fd = Engine::Files::OpenPrivate(path, O_RDWR | O_APPEND | O_CLOEXEC);
    if (open.fd < 0) {
        Engine::Log::Error("Analytics: " + path.filename().string() + " could not be opened");
        return false;
    }
    struct stat info {};
    if (::fstat(open.fd, &info) == 0) open.size = static_cast<uintmax_t>(info.st_size);
    if (open.size > 0) {
        char last = '\n';
        if (::pread(open.fd, &last, 1, static_cast<off_t>(open.size - 1)) != 1) last = '\n';
        if (last != '\n' && Engine::Files::AppendToOpen(open.fd, path, "\n")) {
            open.size += 1;
            Engine::Log::Warning("Analytics: the last line of " + path.filename().string() +
                                 " was cut short; it is left out");
        }
    }
    return true;
}

void Rotate(OpenStream& open, AnalyticsStream stream) {
    const std::filesystem::path previous = AnalyticsLog::PreviousPath(stream);
    std::error_code ec;
    std::filesystem::rename(open.path, previous, ec);
    if (ec) {
        Engine::Log::Warning("Analytics: " + open.path.filename().string() + " could not become " +
                             previous.filename().string() + " (" + ec.message() + "); it grows on");
        return;
    }
    Engine::Log::Info("Analytics: " + open.path.filename().string() + " reached " +
                      std::to_string(AnalyticsLog::kMaxFileBytes) + " bytes; its lines so far are kept as " +
                      previous.filename().string());
    Close(open);
    (void)Open(open, stream);
}

// Writes whole lines, as many in one write as the file takes before it rotates.
bool WriteLines(OpenStream& open, AnalyticsStream stream, std::string_view lines) {
    if (!Open(open, stream)) return false;
    while (!lines.empty()) {
        // The lines that fit; a file holding nothing takes at least one whatever its length.
        size_t take = 0;
        while (take < lines.size()) {
            const size_t end = lines.find('\n', take);
            const size_t next = end == std::string_view::npos ? lines.size() : end + 1;
            if (open.size + next > AnalyticsLog::kMaxFileBytes && (open.size > 0 || take > 0)) break;
            take = next;
        }
        if (take == 0) {
            Rotate(open, stream);
            if (open.fd < 0) return false;
            if (open.size > 0) {
                // The rename failed: the file grows on with the next line.
                take = lines.find('\n');
                take = take == std::string_view::npos ? lines.size() : take + 1;
            } else {
                continue;
            }
        }
        if (!Engine::Files::AppendToOpen(open.fd, open.path, lines.substr(0, take))) {
            Engine::Log::Error("Analytics: an event could not be written to " + open.path.filename().string());
            Close(open);
            return false;
        }
        open.size += take;
        lines.remove_prefix(take);
    }
    return true;
}

void WritePendingLocked() {
    for (size_t i = 0; i < kStreams; ++i) {
        OpenStream& open = Streams()[i];
        if (open.pending.empty()) continue;
        const std::string lines = std::move(open.pending);
        open.pending.clear();
        (void)WriteLines(open, static_cast<AnalyticsStream>(i), lines);
    }
}

}  // namespace

std::filesystem::path AnalyticsLog::Path(AnalyticsStream stream) {
    return Engine::DataPath::Persistent() / kFolderName / FileName(stream);
}

std::filesystem::path AnalyticsLog::PreviousPath(AnalyticsStream stream) {
    std::filesystem::path path = Path(stream);
    path.replace_filename(path.stem().string() + ".previous" + path.extension().string());
    return path;
}

bool AnalyticsLog::Append(AnalyticsStream stream, const Engine::JsonDetail::Json& event) {
    // The line is the event with the time first, written out without a copy of the event's
    // tree (an event is logged inside the frame of what it reports). Invalid UTF-8 in a
    // parameter is repaired, never thrown out of an analytics call.
    namespace Text = Engine::FullJsonDetail;
    std::string text;
    text.reserve(256);
    text += "{\"time\":";
    const auto time = event.is_object() ? event.find("time") : event.end();
    if (time != event.end())
        Text::AppendCompact(text, *time);
    else
        Text::AppendString(text, Engine::Clocks::Device().UtcNow().ToIsoString());
    if (event.is_object())
        for (auto it = event.begin(); it != event.end(); ++it) {
            if (it == time) continue;
            text += ',';
            Text::AppendString(text, it.key());
            text += ':';
            if (it.value().is_string())
                Text::AppendString(text, it.value().get_ref<const std::string&>());
            else
                Text::AppendCompact(text, it.value());
        }
    text += "}\n";

    if (Engine::SaveWriter::Running()) {
        static const bool registered = (Engine::SaveWriter::AddRecordBuilder([] { WritePending(); }), true);
        (void)registered;
        std::lock_guard lock(LogMutex());
        StreamOf(stream).pending += text;
        return true;
    }
    std::lock_guard lock(LogMutex());
    OpenStream& open = StreamOf(stream);
    // Lines still waiting from a batch go first, so the file keeps the order they were sent in.
    std::string lines = std::move(open.pending);
    open.pending.clear();
    lines += text;
    return WriteLines(open, stream, lines);
}

void AnalyticsLog::WritePending() {
    std::lock_guard lock(LogMutex());
    WritePendingLocked();
}

std::vector<Engine::JsonDetail::Json> AnalyticsLog::Read(AnalyticsStream stream) {
    std::vector<Engine::JsonDetail::Json> events;
    std::filesystem::path path = Path(stream);
    std::optional<std::string> text;
    {
        std::lock_guard lock(LogMutex());
        WritePendingLocked();
        text = Engine::Files::ReadAllText(path);
    }
    if (!text) return events;
    std::istringstream lines(*text);
    std::string line;
    int skipped = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        Engine::JsonDetail::Json event = Engine::JsonDetail::ParseOrDiscarded(line);
        if (event.is_object())
            events.push_back(std::move(event));
        else
            ++skipped;
    }
    if (skipped > 0)
        Engine::Log::Warning("Analytics: " + std::to_string(skipped) + " unreadable line(s) skipped in " +
                             path.filename().string());
    return events;
}

void AnalyticsLog::Clear(AnalyticsStream stream) {
    std::lock_guard lock(LogMutex());
    OpenStream& open = StreamOf(stream);
    open.pending.clear();
    Close(open);
    Engine::Files::DeleteFile(Path(stream));
    Engine::Files::DeleteFile(PreviousPath(stream));
}

}  // namespace Platform
