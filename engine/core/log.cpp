#include "engine/core/log.h"

#include "engine/core/log_outputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace Engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> g_minimumLevel{static_cast<int>(LogLevel::Info)};
std::atomic<int> g_consoleLevel{static_cast<int>(LogLevel::Info)};
std::mutex g_fileMutex;
std::FILE* g_file = nullptr;  // guarded by g_fileMutex

// Local wall-clock time to the millisecond, so the file can be read beside other logs.
void WriteTime(std::FILE* file) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(file, "%s.%03d ", text, static_cast<int>(millis));
}
// The markup of the screen's texts (<color=red>, </color>, <b>, <i>, <size=N> and their
// closing tags) that some lines carry: a tag is the name alone, or the name, "=" and a value
// without spaces.
bool IsMarkupTag(std::string_view body) {
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    if (name != "b" && name != "i" && name != "size" && name != "color") return false;
    if (equals == std::string_view::npos) return name == "b" || name == "i" || closing;
    const std::string_view value = body.substr(equals + 1);
    return !closing && (name == "size" || name == "color") && !value.empty() &&
           value.find_first_of(" \t\n") == std::string_view::npos;
}

// The line as the console and the file show it: its text without the tags. A "<" that opens
// no tag stays.
std::string_view WithoutMarkup(std::string_view message, std::string& plain) {
    if (message.find('<') == std::string_view::npos) return message;
    plain.clear();
    plain.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        const size_t lt = message.find('<', i);
        const size_t gt = lt == std::string_view::npos ? lt : message.find('>', lt + 1);
        if (gt == std::string_view::npos) break;
        plain.append(message.substr(i, lt - i));
        if (IsMarkupTag(message.substr(lt + 1, gt - lt - 1))) {
            i = gt + 1;
        } else {
            plain.push_back('<');
            i = lt + 1;
        }
    }
    if (i < message.size()) plain.append(message.substr(i));
    return plain;
}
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
    std::string buffer;
    const std::string_view plain = WithoutMarkup(message, buffer);
    {
        std::lock_guard file(g_fileMutex);
        if (g_file) {
            WriteTime(g_file);
            std::fprintf(g_file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(plain.size()), plain.data());
        }
    }
    if (static_cast<int>(level) < g_minimumLevel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(Mutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (static_cast<int>(level) < g_consoleLevel.load(std::memory_order_relaxed)) return;
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(plain.size()), plain.data());
}

bool LogOutputs::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous.replace_filename(path.stem().string() + ".previous" + path.extension().string());
        std::filesystem::rename(path, previous, ec);
    }
    // For this user alone, whatever the umask: the log names the data folder's accounts.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::fchmod(fd, 0600);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (fd >= 0 && !file) ::close(fd);
    if (!file) {
        Log::Warning("The log file " + path.string() + " cannot be written; the log goes on without it");
        return false;
    }
    // Line by line, so a crash loses at most the line being written.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    std::lock_guard lock(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = file;
    return true;
}

void LogOutputs::CloseFile() {
    std::lock_guard lock(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void LogOutputs::SetConsoleLevel(LogLevel level) { g_consoleLevel.store(static_cast<int>(level)); }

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
