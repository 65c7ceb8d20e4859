// The journal of a save batch as a kill, a disk fault or a hand edit may leave it, with the
// staged texts it names and its targets' old texts, and the start's recovery over them. The
// recovery finishes the whole batch or none of it, touches nothing outside the data folder,
// and leaves no journal and no staged text behind.
//
// The input: a flags byte, then parts split on NUL bytes: the journal's text, and for each of
// its files a new text (its first byte says how the kill left it) and an old text. The seeds
// give both bytes as digits, whose low bits are the same.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_hash.h"
#include "engine/io/batch_journal.h"
#include "fuzz/fuzz_support.h"

using Engine::BatchJournal;
using Engine::ContentHash;
using FuzzSupport::Require;

namespace {

namespace fs = std::filesystem;

// What the flags byte asks for.
constexpr std::uint8_t kReseal = 1;      // the check line is made anew, so the lines behind it are read
constexpr std::uint8_t kMatch = 2;       // each file's size and hash are those of its new text
constexpr std::uint8_t kInGameData = 4;  // the journal lies in GameData/ rather than the data folder

// How the kill left one file of the batch (the low bits of its new text's first byte).
enum class Left { Staged, Renamed, StagedTorn, StagedGone };
constexpr std::uint8_t kNoOldText = 4;  // the target did not exist before the batch

struct File {
    Left left = Left::Staged;
    bool hadOldText = true;
    std::string newText;
    std::string oldText;
};

std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t nul = text.find('\0', at);
        parts.push_back(text.substr(at, nul == std::string_view::npos ? std::string_view::npos : nul - at));
        if (nul == std::string_view::npos) return parts;
        at = nul + 1;
    }
}

File FileOf(const std::vector<std::string_view>& parts, size_t index) {
    File file;
    file.oldText = "old text " + std::to_string(index);
    if (1 + 2 * index < parts.size() && !parts[1 + 2 * index].empty()) {
        const std::string_view part = parts[1 + 2 * index];
        file.left = static_cast<Left>(static_cast<std::uint8_t>(part[0]) % 4);
        file.hadOldText = (static_cast<std::uint8_t>(part[0]) & kNoOldText) == 0;
        file.newText = std::string(part.substr(1));
    }
    if (2 + 2 * index < parts.size()) file.oldText = std::string(parts[2 + 2 * index]);
    return file;
}

// The journal's text with its check line made for what comes before it.
std::string Resealed(std::string_view text) {
    std::string body(text);
    if (!body.empty() && body.back() == '\n') {
        const size_t last = body.rfind('\n', body.size() - 2);
        const size_t lineStart = last == std::string::npos ? 0 : last + 1;
        if (body.compare(lineStart, 4, "end ") == 0) body.resize(lineStart);
    }
    return body + "end " + ContentHash::ToHex(ContentHash::Fnv1a64(body)) + "\n";
}

bool Holds(const std::optional<std::string>& text, const BatchJournal::Entry& entry) {
    return text && text->size() == entry.size && ContentHash::Fnv1a64(*text) == entry.hash;
}

bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// A journal or a staged text ("<name>.<16 hex digits>.staged"): the recovery's own files.
bool IsJournalOrStaged(std::string_view name) {
    const std::string_view staged = BatchJournal::kStagedSuffix;
    const bool isStaged = EndsWith(name, staged) && name.size() >= staged.size() + 18 &&
                          name[name.size() - staged.size() - 17] == '.' &&
                          ContentHash::ParseHex(name.substr(name.size() - staged.size() - 16, 16));
    return name == BatchJournal::kFileName || isStaged;
}

bool IsBatchLeftover(std::string_view name) {
    return IsJournalOrStaged(name) || EndsWith(name, ".json.tmp") || EndsWith(name, ".png.tmp");
}

using Tree = std::map<std::string, std::optional<std::string>>;  // a folder holds no text

// Every file and folder below the root, by path below it, with its text.
Tree Snapshot(const fs::path& root) {
    Tree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().lexically_relative(root).generic_string();
        tree[name] = it->is_directory()
                         ? std::nullopt
                         : std::optional(Engine::Files::ReadAllText(it->path()).value_or("<unreadable>"));
    }
    return tree;
}

// What recovery may change: the game's own files, not the leftovers it is there to remove.
Tree Kept(const Tree& tree) {
    Tree kept;
    for (const auto& [name, text] : tree)
        if (!IsBatchLeftover(fs::path(name).filename().string())) kept.emplace(name, text);
    return kept;
}

void RequireSameJournalAfterEncoding(const BatchJournal& journal) {
    const std::optional<BatchJournal> again = BatchJournal::Decode(journal.Encode());
    Require(again && again->id == journal.id && again->entries.size() == journal.entries.size());
    for (size_t i = 0; i < journal.entries.size(); ++i) {
        const BatchJournal::Entry& a = journal.entries[i];
        const BatchJournal::Entry& b = again->entries[i];
        Require(a.target == b.target && a.size == b.size && a.hash == b.hash);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    const fs::path& root = FuzzSupport::FreshDataFolder();
    const std::uint8_t flags = data[0];
    const std::vector<std::string_view> parts = Parts(FuzzSupport::Text(data + 1, size - 1));

    // The data folder is a folder of the root; what lies beside it stands for the rest of the
    // disk, which no journal may reach.
    const fs::path folder = root / "data";
    FuzzSupport::WriteFile(root / "outside.json", "outside");
    FuzzSupport::WriteFile(root / "outside" / "PlayerPrefs.json", "outside");
    FuzzSupport::WriteFile(folder / "GameData" / "Orders.json", "not in the batch");
    FuzzSupport::WriteFile(folder / "notes.tmp", "the player's own file");
    FuzzSupport::WriteFile(folder / "Stray.json.0123456789abcdef.staged", "an earlier batch's staged text");
    FuzzSupport::WriteFile(folder / "Reward.json.tmp", "an interrupted write");
    const fs::path journalFolder = flags & kInGameData ? folder / "GameData" : folder;

    std::string text = flags & kReseal ? Resealed(parts[0]) : std::string(parts[0]);
    std::optional<BatchJournal> journal = BatchJournal::Decode(text);
    std::vector<File> files;
    if (journal) {
        RequireSameJournalAfterEncoding(*journal);
        for (size_t i = 0; i < journal->entries.size(); ++i) files.push_back(FileOf(parts, i));
        if (flags & kMatch) {
            for (size_t i = 0; i < files.size(); ++i) {
                journal->entries[i].size = files[i].newText.size();
                journal->entries[i].hash = ContentHash::Fnv1a64(files[i].newText);
            }
            text = journal->Encode();
        }
    }
    FuzzSupport::WriteFile(journalFolder / BatchJournal::kFileName, text);

    // Each file as the kill left it; a target that cannot be laid (its name too long, a file
    // where its folder would be) is taken as the disk holds it. A journal the writer never
    // makes, naming a temporary as a target, is held only to the first rules below: nothing
    // outside reached, no journal nor staged text left behind.
    bool ordinary = true;
    for (size_t i = 0; i < files.size(); ++i) {
        const BatchJournal::Entry& entry = journal->entries[i];
        Require(!entry.target.has_root_path() && !IsJournalOrStaged(entry.target.filename().string()));
        for (const fs::path& part : entry.target) Require(part != "..");
        if (IsBatchLeftover(entry.target.filename().string())) ordinary = false;
        const fs::path target = journalFolder / entry.target;
        const fs::path staged = BatchJournal::StagedPathFor(target, journal->id);
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        const auto lay = [](const fs::path& path, std::string_view laid) {
            std::error_code ignored;
            if (!fs::is_directory(path, ignored)) (void)Engine::Files::WriteAllText(path, laid);
        };
        const File& file = files[i];
        if (file.hadOldText || file.left == Left::Renamed)
            lay(target, file.left == Left::Renamed ? file.newText : file.oldText);
        if (file.left == Left::Staged) lay(staged, file.newText);
        if (file.left == Left::StagedTorn) lay(staged, file.newText.substr(0, file.newText.size() / 2));
    }

    // What the start must do: finish the batch when every new text is on the disk, some are
    // still staged and no folder stands where a file goes; else change nothing.
    const Tree before = Snapshot(root);
    bool finish = journal.has_value();
    bool anyStaged = false;
    if (journal) {
        for (const BatchJournal::Entry& entry : journal->entries) {
            const fs::path target = journalFolder / entry.target;
            const bool staged =
                Holds(Engine::Files::ReadAllText(BatchJournal::StagedPathFor(target, journal->id)), entry);
            std::error_code error;
            anyStaged = anyStaged || staged;
            finish = finish && !fs::is_directory(target, error) &&
                     (staged || Holds(Engine::Files::ReadAllText(target), entry));
        }
    }
    finish = finish && anyStaged;

    FuzzSupport::QuietLog::problems = 0;
    Engine::Files::RemoveStaleTemporaries(folder);
    const Tree after = Snapshot(root);

    // Nothing beside the data folder changed or came; no journal nor staged text stays in it.
    const auto inData = [](const std::string& name) { return name == "data" || name.rfind("data/", 0) == 0; };
    for (const auto& [name, content] : before)
        if (!inData(name)) Require(after.count(name) && after.at(name) == content);
    for (const auto& [name, content] : after) {
        if (!inData(name)) Require(before.count(name));
        if (content) Require(!IsJournalOrStaged(fs::path(name).filename().string()));
    }
    if (!ordinary) return 0;

    // No temporary left; every target one of its new texts, or everything as it was; no other
    // file changed.
    for (const auto& [name, content] : after)
        if (content) Require(!IsBatchLeftover(fs::path(name).filename().string()));
    Tree expected = Kept(before);
    if (finish) {
        std::map<std::string, std::vector<const BatchJournal::Entry*>> byTarget;
        for (const BatchJournal::Entry& entry : journal->entries)
            byTarget[(journalFolder / entry.target).lexically_relative(root).generic_string()].push_back(&entry);
        for (const auto& [name, entries] : byTarget) {
            Require(after.count(name));
            bool holdsOne = false;
            for (const BatchJournal::Entry* entry : entries) holdsOne = holdsOne || Holds(after.at(name), *entry);
            Require(holdsOne);
            expected[name] = after.at(name);
        }
    }
    Require(Kept(after) == expected);
    return 0;
}
