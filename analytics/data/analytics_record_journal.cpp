#include "analytics/data/analytics_record_journal.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

#include "analytics/data/core_game_analytics_data_manager.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_full_profile.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Analytics {

namespace fs = std::filesystem;
using Engine::JsonDetail::Json;
using Persistence::GameDataStorage;

namespace {

constexpr const char* kLogPrefix = "[AnalyticsRecordJournal] ";

// One value of the record as last written, keyed by its path's JSON text (["a","b"]).
struct Unit {
    std::string text;
    std::uint32_t generation = 0;
};

struct JournalState {
    fs::path folder;
    std::map<std::string, Unit, std::less<>> units;
    bool based = false;
    std::uint32_t generation = 0;
    std::uint64_t lastSequence = 0;
    std::size_t piecesSinceFold = 0;
    // Written in this process, so perhaps still in the writer and not in the folder's listing.
    std::set<std::uint64_t> written;
};

JournalState& State() {
    static JournalState state;
    return state;
}

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// Cuts the record into the values a change replaces: a record's fields one by one, a map
// keyed by names entry by entry, anything else whole. `path` is the open JSON array of keys.
class UnitWalker {
public:
    explicit UnitWalker(std::function<void(const std::string& path, const std::string& text)> unit)
        : unit_(std::move(unit)) {}

    template <class T>
    void Walk(const T& value, std::string& path) {
        if constexpr (Engine::HasFullJsonAdapter<T>) {
            Leaf(value, path);
        } else if constexpr (Engine::JsonRecord<T>) {
            auto visit = [&](const char* name, const auto& field) {
                const std::size_t mark = Enter(path, name);
                Walk(field, path);
                path.resize(mark);
            };
            MzJsonVisitFields(value, visit);
        } else if constexpr (IsStringMap<T>::value) {
            for (const auto& [key, entry] : value) {
                const std::size_t mark = Enter(path, key);
                Leaf(entry, path);
                path.resize(mark);
            }
        } else {
            Leaf(value, path);
        }
    }

private:
    static std::size_t Enter(std::string& path, std::string_view key) {
        const std::size_t mark = path.size();
        if (path.size() > 1) path += ',';
        Engine::FullJsonDetail::AppendString(path, key);
        return mark;
    }

    template <class T>
    void Leaf(const T& value, const std::string& path) {
        key_.assign(path);
        key_ += ']';
        text_.clear();
        Engine::FullJsonDetail::WriteText<T>(value, text_);
        unit_(key_, text_);
    }

    std::function<void(const std::string&, const std::string&)> unit_;
    std::string key_;
    std::string text_;
};

template <class Each>
void WalkUnits(const CoreGameAnalyticsData& data, Each&& each) {
    std::string path = "[";
    UnitWalker walker(std::forward<Each>(each));
    walker.Walk(data, path);
}

fs::path FoldedPath() { return AnalyticsRecordJournal::Folder() / AnalyticsRecordJournal::kFoldedName; }

std::optional<std::uint64_t> SequenceOf(const fs::path& file) {
    const std::string stem = file.stem().string();
    std::uint64_t sequence = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), sequence);
    if (error != std::errc() || end != stem.data() + stem.size() || sequence == 0) return std::nullopt;
    return sequence;
}

// The last piece a fold holds; 0 (every piece applies again, which changes nothing a fold
// holds) when there is no marker or it does not read.
std::uint64_t FoldedThrough(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::uint64_t sequence = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), sequence);
    if (error != std::errc() || end != text->data() + text->size()) {
        Engine::Log::Error(std::string(kLogPrefix) + "the fold marker \"" + text->substr(0, 32) +
                           "\" is no piece number; every piece is applied again");
        return 0;
    }
    return sequence;
}

std::set<std::uint64_t> Pieces() {
    std::set<std::uint64_t> pieces = State().written;
    for (const fs::path& file :
         Engine::Files::ListFiles(AnalyticsRecordJournal::Folder(), std::string("*") + AnalyticsRecordJournal::kPieceExtension))
        if (const std::optional<std::uint64_t> sequence = SequenceOf(file)) pieces.insert(*sequence);
    return pieces;
}

// The pieces that a fold on the disk holds are no longer needed.
void DeleteFoldedPieces() {
    const std::uint64_t folded = FoldedThrough(Engine::Files::ReadAllText(FoldedPath()));
    if (folded == 0) return;
    for (const std::uint64_t sequence : Pieces()) {
        if (sequence > folded) break;
        Engine::Files::DeleteFile(AnalyticsRecordJournal::PiecePath(sequence));
        State().written.erase(sequence);
    }
}

bool SavingAllowed() {
    return GameDataStorage::CanDataSave() ||
           GameDataStorage::IsExemptFromSaveSwitch(CoreGameAnalyticsDataManager::DataFolderName,
                                                   CoreGameAnalyticsDataManager::DataId);
}

Json* Child(Json& node, const std::string& key, bool create) {
    if (!node.is_object()) {
        if (!create) return nullptr;
        node = Json::object();
    }
    if (!create) {
        const auto it = node.find(key);
        return it == node.end() ? nullptr : &*it;
    }
    return &node[key];
}

}  // namespace

fs::path AnalyticsRecordJournal::Folder() {
    return GameDataStorage::GetFolderPath(CoreGameAnalyticsDataManager::DataFolderName) / kFolderName;
}

fs::path AnalyticsRecordJournal::PiecePath(std::uint64_t sequence) {
    return Folder() / (std::to_string(sequence) + kPieceExtension);
}

std::size_t AnalyticsRecordJournal::Replay(Json& document) {
    if (State().folder != Folder()) {
        // Another data folder (a test's): nothing of the last one's pieces applies.
        State() = JournalState{};
        State().folder = Folder();
    }
    JournalState& state = State();
    DeleteFoldedPieces();
    // A fold of this process may still be in the writer: what it holds is not applied again.
    const std::uint64_t folded = FoldedThrough(Engine::SaveWriter::ReadText(FoldedPath()));
    std::size_t applied = 0;
    state.piecesSinceFold = 0;
    state.lastSequence = std::max(state.lastSequence, folded);
    for (const std::uint64_t sequence : Pieces()) {
        state.lastSequence = std::max(state.lastSequence, sequence);
        if (sequence <= folded) continue;
        ++state.piecesSinceFold;
        const fs::path path = PiecePath(sequence);
        const std::optional<std::string> piece = Engine::SaveWriter::ReadText(path);
        if (!piece) continue;
        if (Apply(*piece, document)) {
            ++applied;
            continue;
        }
        Engine::Log::Error(std::string(kLogPrefix) + "the piece " + path.filename().string() +
                           " of the analytics record could not be read; its changes are left out");
    }
    return applied;
}

void AnalyticsRecordJournal::Discard() {
    const std::set<std::uint64_t> pieces = Pieces();
    if (pieces.empty()) return;
    Engine::Log::Warning(std::string(kLogPrefix) + std::to_string(pieces.size()) +
                         " pieces of an analytics record that did not read are deleted");
    for (const std::uint64_t sequence : pieces) Engine::Files::DeleteFile(PiecePath(sequence));
    Engine::Files::DeleteFile(FoldedPath());
    State().written.clear();
    State().piecesSinceFold = 0;
}

void AnalyticsRecordJournal::Rebase(const CoreGameAnalyticsData& data) {
    JournalState& state = State();
    state.units.clear();
    WalkUnits(data, [&state](const std::string& path, const std::string& text) {
        state.units.emplace(path, Unit{text, state.generation});
    });
    state.based = true;
}

std::string AnalyticsRecordJournal::Changes(const CoreGameAnalyticsData& data) {
    JournalState& state = State();
    const std::uint32_t generation = ++state.generation;
    std::string piece = "[";
    const auto change = [&piece](const std::string& path, const std::string* text) {
        if (piece.size() > 1) piece += ',';
        piece += '[';
        piece += path;
        if (text) {
            piece += ',';
            piece += *text;
        }
        piece += ']';
    };
    WalkUnits(data, [&](const std::string& path, const std::string& text) {
        const auto it = state.units.find(path);
        if (it == state.units.end()) {
            state.units.emplace(path, Unit{text, generation});
            change(path, &text);
            return;
        }
        it->second.generation = generation;
        if (it->second.text == text) return;
        it->second.text = text;
        change(path, &text);
    });
    for (auto it = state.units.begin(); it != state.units.end();) {
        if (it->second.generation == generation) {
            ++it;
            continue;
        }
        change(it->first, nullptr);
        it = state.units.erase(it);
    }
    state.based = true;
    if (piece.size() == 1) return std::string();
    piece += ']';
    return piece;
}

bool AnalyticsRecordJournal::Apply(const std::string& piece, Json& document) {
    std::string error;
    const std::optional<Json> changes = Engine::JsonDetail::TryParse(piece, false, error);
    if (!changes || !changes->is_array()) return false;
    for (const Json& change : *changes) {
        const bool wellFormed = change.is_array() && (change.size() == 1 || change.size() == 2) &&
                                change[0].is_array() && !change[0].empty() &&
                                std::all_of(change[0].begin(), change[0].end(), [](const Json& key) { return key.is_string(); });
        if (!wellFormed) return false;
    }
    // Checked whole first: a piece applies entirely or not at all.
    for (const Json& change : *changes) {
        const Json& path = change[0];
        const bool set = change.size() == 2;
        Json* node = &document;
        for (std::size_t i = 0; node && i + 1 < path.size(); ++i) node = Child(*node, path[i].get<std::string>(), set);
        if (!node) continue;
        const std::string& last = path.back().get_ref<const std::string&>();
        if (set) {
            *Child(*node, last, true) = change[1];
        } else if (node->is_object()) {
            node->erase(last);
        }
    }
    return true;
}

bool AnalyticsRecordJournal::Save(const CoreGameAnalyticsData& data) {
    if (!SavingAllowed()) return false;
    JournalState& state = State();
    if (!Engine::SaveWriter::Running() || !state.based || state.piecesSinceFold >= kFoldAfterPieces) return Fold(data);
    const std::string piece = Changes(data);
    if (piece.empty()) return true;
    const std::uint64_t sequence = ++state.lastSequence;
    if (!Engine::Files::CreateDirectories(Folder()) || !Engine::SaveWriter::Write(PiecePath(sequence), piece)) {
        Engine::Log::Error(std::string(kLogPrefix) + "could not write " + PiecePath(sequence).string() +
                           "; the record is written whole at the next save");
        state.based = false;
        return false;
    }
    state.written.insert(sequence);
    ++state.piecesSinceFold;
    return true;
}

bool AnalyticsRecordJournal::Fold(const CoreGameAnalyticsData& data) {
    JournalState& state = State();
    const bool saved = GameDataStorage::SaveData(CoreGameAnalyticsDataManager::DataFolderName,
                                                 CoreGameAnalyticsDataManager::DataId,
                                                 CoreGameAnalyticsDataManager::SerializeData(data));
    Rebase(data);
    if (!saved) return false;
    if (!Engine::SaveWriter::Running()) {
        // Written at once: no piece is needed any more.
        if (!state.written.empty() || Engine::Files::DirectoryExists(Folder())) {
            for (const std::uint64_t sequence : Pieces()) Engine::Files::DeleteFile(PiecePath(sequence));
            Engine::Files::DeleteFile(FoldedPath());
            state.written.clear();
        }
        state.piecesSinceFold = 0;
        return true;
    }
    if (state.lastSequence > 0) {
        // In the record's batch: once the marker is on the disk, so is the record it speaks for.
        Engine::Files::CreateDirectories(Folder());
        Engine::SaveWriter::Write(FoldedPath(), std::to_string(state.lastSequence));
        DeleteFoldedPieces();
    }
    state.piecesSinceFold = 0;
    return true;
}

std::size_t AnalyticsRecordJournal::PiecesSinceFold() { return State().piecesSinceFold; }

void AnalyticsRecordJournal::ResetProcessState() { State() = JournalState{}; }

}  // namespace Orvyn::Analytics
