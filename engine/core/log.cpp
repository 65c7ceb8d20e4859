#include "engine/core/log.h"

#include <atomic>
#include <cstdio>

namespace Engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> g_minimumLevel{static_cast<int>(LogLevel::Info)};
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::mutex& Log::Mutex() {
    static std::mutex mutex;
    return mutex;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < g_minimumLevel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(Mutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(Mutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { g_minimumLevel.store(static_cast<int>(level)); }

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
