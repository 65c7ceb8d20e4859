#include "platform/analytics/analytics_log.h"

#include <mutex>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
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
    Engine::JsonDetail::Json line = Engine::JsonDetail::Json::object();
    line["time"] = Engine::Clocks::Device().UtcNow().ToIsoString();
    if (event.is_object())
        for (const auto& [key, value] : event.items()) line[key] = value;
    // Invalid UTF-8 in a parameter must not throw out of an analytics call.
    std::string text = line.dump(-1, ' ', false, Engine::JsonDetail::Json::error_handler_t::replace);
    text += '\n';

    std::filesystem::path path = Path(stream);
    std::lock_guard lock(LogMutex());
    if (!Engine::Files::CreateDirectories(path.parent_path())) return false;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0 && size + text.size() > kMaxFileBytes) {
        const std::filesystem::path previous = PreviousPath(stream);
        std::filesystem::rename(path, previous, ec);
        if (ec)
            Engine::Log::Warning("Analytics: " + path.filename().string() + " could not become " +
                                 previous.filename().string() + " (" + ec.message() + "); it grows on");
        else
            Engine::Log::Info("Analytics: " + path.filename().string() + " reached " + std::to_string(kMaxFileBytes) +
                              " bytes; its lines so far are kept as " + previous.filename().string());
    }
    if (!Engine::Files::AppendText(path, text)) {
        Engine::Log::Error("Analytics: an event could not be written to " + path.filename().string());
        return false;
    }
    return true;
}

std::vector<Engine::JsonDetail::Json> AnalyticsLog::Read(AnalyticsStream stream) {
    std::vector<Engine::JsonDetail::Json> events;
    std::filesystem::path path = Path(stream);
    std::optional<std::string> text;
    {
        std::lock_guard lock(LogMutex());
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
    Engine::Files::DeleteFile(Path(stream));
    Engine::Files::DeleteFile(PreviousPath(stream));
}

}  // namespace Platform
