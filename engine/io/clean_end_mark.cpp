#include "engine/io/clean_end_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeading = "merge-zelkin clean end\n";
constexpr std::string_view kTokenField = "token ";
constexpr std::string_view kLogField = "log ";
constexpr size_t kTokenLength = 32;

struct Mark {
    std::string token;
    uintmax_t logSize = 0;
};

// The field that is wrong, or empty when the text is a whole mark.
std::string Parse(std::string_view text, Mark& mark) {
    if (text.substr(0, kHeading.size()) != kHeading) return "its first line";
    text.remove_prefix(kHeading.size());
    auto line = [&text](std::string_view field) -> std::optional<std::string_view> {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos || text.substr(0, field.size()) != field) return std::nullopt;
        const std::string_view value = text.substr(field.size(), end - field.size());
        text.remove_prefix(end + 1);
        return value;
    };
    const std::optional<std::string_view> token = line(kTokenField);
    if (!token || token->size() != kTokenLength || token->find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return "token";
    mark.token = std::string(*token);
    const std::optional<std::string_view> size = line(kLogField);
    if (!size || size->empty()) return "log";
    const auto [end, error] = std::from_chars(size->data(), size->data() + size->size(), mark.logSize);
    if (error != std::errc() || end != size->data() + size->size()) return "log";
    if (!text.empty()) return "the end of the file";
    return {};
}

// True when the log is `size` bytes long and its last line is the clean end's with `token`.
bool LogEndsWith(const fs::path& log, const Mark& mark) {
    const int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string expected = CleanEndMark::EndLine(mark.token) + "\n";
    struct stat status {};
    bool matches = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                   static_cast<uintmax_t>(status.st_size) == mark.logSize && mark.logSize >= expected.size();
    if (matches) {
        std::string tail(expected.size(), '\0');
        const ssize_t n = ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(mark.logSize - expected.size()));
        matches = n == static_cast<ssize_t>(tail.size()) && tail == expected;
    }
    ::close(fd);
    return matches;
}

}  // namespace

std::string CleanEndMark::NewToken() {
    std::random_device device;
    std::string token;
    static constexpr char kDigits[] = "0123456789abcdef";
    while (token.size() < kTokenLength) {
        unsigned value = device();
        for (int i = 0; i < 8 && token.size() < kTokenLength; ++i, value >>= 4) token += kDigits[value & 0xf];
    }
    return token;
}

std::string CleanEndMark::EndLine(const std::string& token) { return "The game ended cleanly, mark " + token; }

bool CleanEndMark::Write(const fs::path& folder, const std::string& token) {
    const fs::path mark = folder / kFileName;
    struct stat status {};
    if (::stat((folder / kLogFileName).c_str(), &status) != 0) {
        Log::Warning("The clean-end mark '" + mark.string() + "' is not written: the log cannot be looked at (" +
                     std::strerror(errno) + ")");
        return false;
    }
    const std::string text = std::string(kHeading) + std::string(kTokenField) + token + "\n" + std::string(kLogField) +
                             std::to_string(static_cast<uintmax_t>(status.st_size)) + "\n";
    // Not synced: a mark the disk lost, or a log whose end it lost, only costs the next start
    // its sweep.
    const int fd = Files::OpenPrivate(mark, O_WRONLY | O_TRUNC);
    bool written = fd >= 0;
    if (written) {
        written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        written = ::close(fd) == 0 && written;
    }
    if (!written) {
        Log::Warning("The clean-end mark '" + mark.string() + "' cannot be written (" + std::strerror(errno) + ")");
        ::unlink(mark.c_str());
    }
    return written;
}

bool CleanEndMark::EndCleanly(const fs::path& folder) {
    const std::string token = NewToken();
    Log::Info(EndLine(token));
    // Every line written, the file's size final: nothing is logged to it after this.
    LogOutputs::CloseFile();
    return Write(folder, token);
}

bool CleanEndMark::Take(const fs::path& folder) {
    const fs::path mark = folder / kFileName;
    bool missing = false;
    // A read that fails is logged by ReadAllText itself.
    const std::optional<std::string> text = Files::ReadAllText(mark, &missing);
    if (missing) return false;
    // Gone before this run writes anything: a kill from here on leaves no mark that would
    // spare the next start its sweep. Its deletion is on the disk before this run's first
    // batch journal is, so a power loss that leaves a journal leaves no mark either.
    if (::unlink(mark.c_str()) != 0 && errno != ENOENT) {
        Log::Warning("The clean-end mark '" + mark.string() + "' cannot be deleted (" + std::strerror(errno) +
                     "); the data folder is looked through for unfinished writes");
        return false;
    }
    Files::SyncFolderBeforeItsNextBatch(folder);
    if (!text) return false;
    Mark parsed;
    if (const std::string field = Parse(*text, parsed); !field.empty()) {
        Log::Warning("The clean-end mark '" + mark.string() + "' is corrupt (" + field +
                     "); the data folder is looked through for unfinished writes");
        return false;
    }
    if (!LogEndsWith(folder / kLogFileName, parsed)) {
        Log::Info("The data folder '" + folder.string() +
                  "' was used since its last clean end; it is looked through for unfinished writes");
        return false;
    }
    return true;
}

}  // namespace Engine
