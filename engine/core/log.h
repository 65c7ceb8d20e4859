#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: info, warning and error lines. Lines go to stderr unless a sink is
// installed; a LogCapture collects them for tests. Safe to call from worker threads.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink in place of stderr; returns the previous one (empty means stderr).
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (the default keeps everything).
    static void SetMinimumLevel(LogLevel level);

private:
    static std::mutex& Mutex();
};

const char* LogLevelName(LogLevel level);

// Collects every log line while it lives, and restores the previous sink on destruction.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    // True when some line at this level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Log::Sink previous_;
};

}  // namespace Engine
