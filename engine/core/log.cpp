#include "engine/core/log.h"

#include "engine/core/log_outputs.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <system_error>
#include <thread>

namespace Engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> g_minimumLevel{static_cast<int>(LogLevel::Info)};
std::atomic<int> g_consoleLevel{static_cast<int>(LogLevel::Info)};

// Local wall-clock time to the millisecond, so the file can be read beside other logs.
void AppendTime(std::string& line) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[48];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d ", static_cast<int>(millis));
    line += text;
}

// The console's and the file's lines wait here and a thread of the log writes them, so a frame
// that logs makes no write() of its own. A warning or an error wakes the thread at once (it
// reaches the console within a moment); info lines go within kInfoDelay, or once kBurst bytes
// wait. What waits is written at exit (atexit, CloseFile), on LogOutputs::Flush, and on a crash
// signal or an abort (OpenFile installs the handler where no other is).
constexpr auto kInfoDelay = std::chrono::milliseconds(100);
constexpr size_t kBurst = 32 * 1024;

struct Outputs {
    std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    std::string console;  // for stderr
    std::string file;     // for `fileFd`
    int fileFd = -1;
    bool urgent = false;
    bool threadRunning = false;
};
// Never destroyed: lines logged by static destructors, and the crash handler, still find it.
Outputs& O() {
    static Outputs* outputs = new Outputs;
    return *outputs;
}
// Held while lines are written, so two writers (the thread, and an exit or a flush) keep their
// order: each takes what waits under `mutex`, then writes under this one.
std::mutex g_writing;

void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// `lock` (of `mutex`) is held on entry and on return, released while writing.
void WriteWaiting(std::unique_lock<std::mutex>& lock) {
    Outputs& o = O();
    if (o.console.empty() && o.file.empty()) return;
    // The lines are taken only while `g_writing` is held (taken before `mutex`, as everywhere),
    // so a flush that gets `g_writing` knows that no line taken before it is still unwritten.
    lock.unlock();
    std::lock_guard writing(g_writing);
    lock.lock();
    std::string console = std::move(o.console);
    std::string file = std::move(o.file);
    o.console.clear();
    o.file.clear();
    const int fd = o.fileFd;
    lock.unlock();
    if (!console.empty()) WriteAll(STDERR_FILENO, console.data(), console.size());
    if (!file.empty() && fd >= 0) WriteAll(fd, file.data(), file.size());
    lock.lock();
}

void RunOutputThread() {
    Outputs& o = O();
    std::unique_lock lock(o.mutex);
    for (;;) {
        o.wake.wait(lock, [&] { return !o.console.empty() || !o.file.empty(); });
        if (!o.urgent) o.wake.wait_for(lock, kInfoDelay, [&] { return o.urgent; });
        o.urgent = false;
        WriteWaiting(lock);
    }
}

void FlushOutputs() {
    {
        std::unique_lock lock(O().mutex);
        WriteWaiting(lock);
    }
    // The output thread may have taken the last lines just before: wait for its write.
    std::lock_guard writing(g_writing);
}

// A child forked while the thread held a lock would find it held for ever: the child starts
// with the locks free and no thread (its next line starts one).
void BeforeFork() {
    g_writing.lock();
    O().mutex.lock();
}
void AfterForkInParent() {
    O().mutex.unlock();
    g_writing.unlock();
}
void AfterForkInChild() {
    new (&O().mutex) std::mutex;
    new (&g_writing) std::mutex;
    new (&O().wake) std::condition_variable;
    O().threadRunning = false;
}

// `mutex` is held.
void StartThreadLocked(Outputs& o) {
    if (o.threadRunning) return;
    static const bool registered = [] {
        std::atexit(FlushOutputs);
        ::pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        return true;
    }();
    (void)registered;
    o.threadRunning = true;
    std::thread(RunOutputThread).detach();
}

void Queue(LogLevel level, std::string_view consoleLine, std::string_view fileLine) {
    Outputs& o = O();
    {
        std::lock_guard lock(o.mutex);
        if (o.fileFd < 0) fileLine = {};
        if (consoleLine.empty() && fileLine.empty()) return;
        o.console.append(consoleLine);
        o.file.append(fileLine);
        if (level != LogLevel::Info || o.console.size() + o.file.size() >= kBurst) o.urgent = true;
        StartThreadLocked(o);
    }
    o.wake.notify_one();
}

// On a crash or an abort: what waits is written if the lock can be had (the crash may have come
// inside it), then the signal's own action runs.
void OnCrashSignal(int signal) {
    Outputs& o = O();
    if (o.mutex.try_lock()) {
        if (!o.console.empty()) WriteAll(STDERR_FILENO, o.console.data(), o.console.size());
        if (!o.file.empty() && o.fileFd >= 0) WriteAll(o.fileFd, o.file.data(), o.file.size());
        o.console.clear();
        o.file.clear();
        o.mutex.unlock();
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void InstallCrashFlush() {
    static const bool installed = [] {
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            struct sigaction previous {};
            // A handler installed by someone else (a sanitizer's) stays theirs.
            if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
            struct sigaction action {};
            action.sa_handler = OnCrashSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = static_cast<int>(SA_RESETHAND);
            ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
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
    std::string levelled = "[";
    levelled += LogLevelName(level);
    levelled += "] ";
    levelled += plain;
    levelled += '\n';
    std::string fileLine;
    AppendTime(fileLine);
    fileLine += levelled;
    std::string_view consoleLine;
    if (static_cast<int>(level) >= g_minimumLevel.load(std::memory_order_relaxed)) {
        std::lock_guard lock(Mutex());
        if (auto& sink = CurrentSink())
            sink(level, message);
        else if (static_cast<int>(level) >= g_consoleLevel.load(std::memory_order_relaxed))
            consoleLine = levelled;
    }
    Queue(level, consoleLine, fileLine);
}

void LogOutputs::Flush() { FlushOutputs(); }

bool LogOutputs::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous.replace_filename(path.stem().string() + ".previous" + path.extension().string());
        std::filesystem::rename(path, previous, ec);
    }
    // For this user alone, whatever the umask: the log names the data folder's accounts.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("The log file " + path.string() + " cannot be written; the log goes on without it");
        return false;
    }
    ::fchmod(fd, 0600);
    // Lines logged before go where they were meant to; the file starts with this one's.
    FlushOutputs();
    {
        std::lock_guard writing(g_writing);
        std::lock_guard lock(O().mutex);
        if (O().fileFd >= 0) ::close(O().fileFd);
        O().fileFd = fd;
    }
    InstallCrashFlush();
    return true;
}

void LogOutputs::CloseFile() {
    FlushOutputs();
    std::lock_guard writing(g_writing);
    std::lock_guard lock(O().mutex);
    if (O().fileFd >= 0) ::close(O().fileFd);
    O().fileFd = -1;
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
