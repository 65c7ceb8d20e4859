#include "engine/assets/asset_pack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "MZPACK 1";

struct Entry {
    uint64_t size = 0;
    int64_t mtimeNs = 0;
    size_t offset = 0;
};

// The pack's bytes, read whole into memory of their own (not mapped: a pack rewritten in place
// while the game runs must not take the game down). Not cleared before the read fills it.
struct PackBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    void Reset() {
        data.reset();
        size = 0;
    }
    std::string_view View() const { return {data.get(), size}; }
};

// False when there is no pack, or it cannot be read whole.
bool ReadPack(const fs::path& pack, PackBytes& bytes) {
    const int fd = ::open(pack.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size <= 0) {
        ::close(fd);
        return false;
    }
    const auto size = static_cast<size_t>(status.st_size);
    std::unique_ptr<char[]> data(new char[size]);
    size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(fd, data.get() + got, size - got);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        got += static_cast<size_t>(read);
    }
    ::close(fd);
    if (got != size) return false;  // changed while it was read: not used
    bytes.data = std::move(data);
    bytes.size = size;
    return true;
}

struct PackState {
    std::mutex mutex;
    bool looked = false;
    std::optional<fs::path> override;
    uint64_t rootGeneration = 0;
    bool usable = false;
    std::string root;  // the assets folder the pack was made from, with a trailing '/'
    PackBytes packBytes;
    std::unordered_map<std::string, Entry> entries;
    size_t filesRead = 0;
};

PackState& State() {
    static PackState state;
    return state;
}

std::optional<fs::path> BesideTheExecutable() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe.parent_path() / AssetPack::kFileName;
}

// The next line of the text from `at`, without its '\n'; false at the end of the text.
bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsPlain(std::string_view path) {
    if (path.find("//") != std::string_view::npos || path.find("/./") != std::string_view::npos ||
        path.find("/../") != std::string_view::npos)
        return false;
    return !path.ends_with("/.") && !path.ends_with("/..") && !path.starts_with("./") && !path.starts_with("../");
}

// Reads the pack into the state; false (with the reason) when it cannot be used whole.
bool Load(PackState& state, const fs::path& pack, std::string& why) {
    state.packBytes.Reset();
    if (!ReadPack(pack, state.packBytes)) return false;  // no pack: the loose files, without a word
    const std::string_view text = state.packBytes.View();
    size_t at = 0;
    std::string_view line;
    if (!NextLine(text, at, line) || line != kMagic) {
        why = "it does not begin with \"" + std::string(kMagic) + "\"";
        return false;
    }
    std::string_view root;
    if (!NextLine(text, at, root) || root.empty()) {
        why = "it names no assets folder";
        return false;
    }
    std::vector<std::pair<std::string, Entry>> entries;
    uint64_t total = 0;
    while (true) {
        if (!NextLine(text, at, line)) {
            why = "its list of files does not end";
            return false;
        }
        if (line.empty()) break;
        const size_t first = line.find(' ');
        const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        Entry entry;
        if (second == std::string_view::npos || !ParseNumber(line.substr(0, first), entry.size) ||
            !ParseNumber(line.substr(first + 1, second - first - 1), entry.mtimeNs) || second + 1 >= line.size()) {
            why = "the line '" + std::string(line) + "' names no size, time and file";
            return false;
        }
        entry.offset = static_cast<size_t>(total);
        total += entry.size;
        entries.emplace_back(std::string(line.substr(second + 1)), entry);
    }
    if (total != text.size() - at) {
        why = "it holds " + std::to_string(text.size() - at) + " bytes of files where its list names " + std::to_string(total);
        return false;
    }
    state.entries.reserve(entries.size());
    for (auto& [path, entry] : entries) {
        entry.offset += at;
        state.entries.insert_or_assign(std::move(path), entry);
    }
    state.root = std::string(root);
    if (state.root.back() != '/') state.root += '/';
    return true;
}

// Makes the state fit the assets folder in use; the caller holds the lock.
void Refresh(PackState& state) {
    const uint64_t generation = Assets::RootGeneration();
    if (state.looked && state.rootGeneration == generation) return;
    state.rootGeneration = generation;
    if (!state.looked) {
        state.looked = true;
        const std::optional<fs::path> pack = state.override ? state.override : BesideTheExecutable();
        std::string why;
        const bool loaded = pack && Load(state, *pack, why);
        if (!loaded) state.packBytes.Reset();
        if (pack && !loaded && !why.empty())
            Log::Warning("Asset pack " + pack->string() + " is not used: " + why + "; the asset files are read one by one");
    }
    const std::string inUse = Assets::Root().lexically_normal().string() + "/";
    state.usable = !state.entries.empty() && inUse == state.root;
}

}  // namespace

std::optional<std::string> AssetPack::Read(const fs::path& file) {
    PackState& state = State();
    std::lock_guard lock(state.mutex);
    Refresh(state);
    if (!state.usable) return std::nullopt;
    // The callers' paths are the assets folder joined with a relative name, already plain; only
    // one with "." or ".." or a doubled separator in it is worth normalising.
    const std::string& given = file.native();
    const std::string path = IsPlain(given) ? given : file.lexically_normal().string();
    if (path.size() <= state.root.size() || path.compare(0, state.root.size(), state.root) != 0) return std::nullopt;
    const auto found = state.entries.find(path.substr(state.root.size()));
    if (found == state.entries.end()) return std::nullopt;
    const Entry& entry = found->second;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const int64_t mtimeNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    if (static_cast<uint64_t>(status.st_size) != entry.size || mtimeNs != entry.mtimeNs) return std::nullopt;
    ++state.filesRead;
    return std::string(state.packBytes.View().substr(entry.offset, entry.size));
}

void AssetPack::UseForTesting(const fs::path& pack) {
    PackState& state = State();
    std::lock_guard lock(state.mutex);
    state.looked = false;
    state.usable = false;
    state.entries.clear();
    state.packBytes.Reset();
    state.root.clear();
    state.filesRead = 0;
    state.override = pack.empty() ? std::nullopt : std::optional<fs::path>(pack);
}

size_t AssetPack::FilesReadForTesting() {
    PackState& state = State();
    std::lock_guard lock(state.mutex);
    return state.filesRead;
}

}  // namespace Engine
