/*
 * Turns the journal of a save batch into text and back, and works out the batch's id, staged names
 * and common folder. CommitJournaled asks for the folder and an id first, stages each text under a
 * name built from that id, and writes the encoded journal only after those texts are synced.
 * FinishBatch hands Decode what it finds on the disk and gets a whole journal or nothing, then
 * rebuilds the same staged names from the id. Nothing here touches the disk, and NewId's counter
 * is the only state kept between calls.
 */
#include "engine/io/batch_journal.h"

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>

#include "engine/assets/content_hash.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Decode compares this byte for byte, so after a change here a journal already on the disk is
// refused and FinishBatch renames nothing from it.
constexpr std::string_view kHeader = "merge-zelkin save batch 1\n";
constexpr std::string_view kEnd = "end ";

// Keeps a target on one line, since Decode splits the journal at '\n'. Backslashes are doubled so
// that a name really holding '\' and 'n' does not come back as a line break.
std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

// Undoes Escape and accepts only what Escape can write: a backslash at the end, or one before any
// other character, gives nullopt.
std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        if (text[i] == '\\')
            plain += '\\';
        else if (text[i] == 'n')
            plain += '\n';
        else
            return std::nullopt;
    }
    return plain;
}

// The next space-ended word of the line, taken off its front.
std::optional<std::string_view> Word(std::string_view& line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    std::string_view word = line.substr(0, space);
    line.remove_prefix(space + 1);
    return word;
}

std::optional<uint64_t> Decimal(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12x" stops before its end, and a number above 64 bits sets
    // the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Inside the journal's folder and naming a file: no root, no "..", no "." nor empty part.
bool IsPlainRelative(const fs::path& target) {
    if (target.empty() || target.has_root_path()) return false;
    for (const fs::path& part : target) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

}  // namespace

std::string BatchJournal::Encode() const {
    std::string text(kHeader);
    text += "id " + id + "\n";
    for (const Entry& entry : entries)
        text += "file " + std::to_string(entry.size) + " " + ContentHash::ToHex(entry.hash) + " " +
                Escape(entry.target.generic_string()) + "\n";
    // The hash is taken before the append, so it covers the header, id and file lines but not the
    // check line itself.
    text += std::string(kEnd) + ContentHash::ToHex(ContentHash::Fnv1a64(text)) + "\n";
    return text;
}

std::optional<BatchJournal> BatchJournal::Decode(std::string_view text) {
    // The check line is the last: what it covers ends where it begins.
    if (text.size() < kEnd.size() + 17 || text.back() != '\n') return std::nullopt;
    // 17 is the 16 hex digits and the line break. With the 4 bytes of "end " the check line takes
    // 21, so in a text of 200 bytes it begins at 179.
    const size_t checkAt = text.size() - (kEnd.size() + 17);
    if (text.substr(checkAt, kEnd.size()) != kEnd || (checkAt > 0 && text[checkAt - 1] != '\n')) return std::nullopt;
    const std::optional<uint64_t> check = ContentHash::ParseHex(text.substr(checkAt + kEnd.size(), 16));
    std::string_view body = text.substr(0, checkAt);
    if (!check || *check != ContentHash::Fnv1a64(body)) return std::nullopt;
    if (body.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    body.remove_prefix(kHeader.size());

    BatchJournal journal;
    bool first = true;
    while (!body.empty()) {
        const size_t newline = body.find('\n');
        if (newline == std::string_view::npos) return std::nullopt;
        std::string_view line = body.substr(0, newline);
        body.remove_prefix(newline + 1);
        const std::optional<std::string_view> kind = Word(line);
        if (!kind) return std::nullopt;
        if (first) {
            if (*kind != "id" || !ContentHash::ParseHex(line)) return std::nullopt;
            journal.id = std::string(line);
            first = false;
            continue;
        }
        if (*kind != "file") return std::nullopt;
        const std::optional<std::string_view> size = Word(line);
        const std::optional<std::string_view> hash = Word(line);
        if (!size || !hash) return std::nullopt;
        const std::optional<uint64_t> sizeValue = Decimal(*size);
        const std::optional<uint64_t> hashValue = ContentHash::ParseHex(*hash);
        // Size and hash are already taken off the front, so the rest of the line is the target,
        // spaces included.
        const std::optional<std::string> target = Unescape(line);
        if (!sizeValue || !hashValue || !target) return std::nullopt;
        Entry entry{fs::path(*target), *sizeValue, *hashValue};
        // The recovery's own files are never a batch's targets: a journal renamed into place
        // after the start had looked for journals would be left for the next start to drop.
        const std::string name = entry.target.filename().string();
        // FinishBatch joins the target to the journal's folder; an absolute path would replace
        // that folder and ".." would climb out of it.
        if (!IsPlainRelative(entry.target) || name == kFileName || name.ends_with(kStagedSuffix)) return std::nullopt;
        journal.entries.push_back(std::move(entry));
    }
    // A batch of one changed file is written without a journal, so fewer than two entries is no
    // batch of WriteAllTexts.
    if (first || journal.entries.size() < 2) return std::nullopt;
    return journal;
}

// The counter sets apart two ids asked for at the same clock reading, the process id those of two
// running processes.
std::string BatchJournal::NewId() {
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string seed = std::to_string(::getpid()) + ":" +
                             std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + ":" +
                             std::to_string(counter.fetch_add(1));
    return ContentHash::ToHex(ContentHash::Fnv1a64(seed));
}

// Appends with += rather than /, so the staged file lies in its target's own folder. IsStagedName
// looks for this same shape when leftovers are swept.
fs::path BatchJournal::StagedPathFor(const fs::path& target, std::string_view id) {
    fs::path staged = target;
    staged += ".";
    staged += std::string(id);
    staged += kStagedSuffix;
    return staged;
}

// Shortens the first target's folder to the parts it shares with each other one. Whole names are
// compared: "data/ab/x" and "data/a/y" give "data". Relative targets with nothing in common give
// an empty path.
fs::path BatchJournal::FolderFor(const std::vector<fs::path>& targets) {
    if (targets.empty()) return {};
    fs::path common = targets.front().parent_path();
    for (const fs::path& target : targets) {
        const fs::path folder = target.parent_path();
        fs::path shared;
        auto a = common.begin();
        auto b = folder.begin();
        for (; a != common.end() && b != folder.end() && *a == *b; ++a, ++b) shared /= *a;
        common = shared;
    }
    return common;
}

}  // namespace Engine
