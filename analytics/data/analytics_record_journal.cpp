#include "analytics/data/analytics_record_journal.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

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

struct JournalState {
    fs::path folder;
    // The record as last written (whole or with the pieces since).
    std::optional<CoreGameAnalyticsData> base;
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

// Whether == compares the values (the standard containers declare it whatever their elements).
template <class T>
constexpr bool kComparable = std::equality_comparable<T>;
template <class E, class A>
constexpr bool kComparable<std::vector<E, A>> = kComparable<E>;
template <class E>
constexpr bool kComparable<std::optional<E>> = kComparable<E>;
template <class K, class V, class C, class A>
constexpr bool kComparable<std::map<K, V, C, A>> = kComparable<K> && kComparable<V>;

// Compares the record with the one last written and writes each difference into the piece,
// bringing the old one up to date: a record's fields one by one, a map keyed by names entry
// by entry (both maps are in key order, so they are walked side by side), anything else
// whole. Values are compared, not their texts, so what did not change costs no text.
class Differ {
public:
    explicit Differ(std::string& piece) : piece_(piece) {}

    template <class T>
    void Diff(T& old, const T& now) {
        if constexpr (!Engine::HasFullJsonAdapter<T> && Engine::JsonRecord<T>) {
            auto visit = [&](const char* name, const auto& field) {
                using Field = std::remove_cvref_t<decltype(field)>;
                // The same field of the old record: both are of type T.
                const std::ptrdiff_t offset =
                    reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&now);
                Field& oldField = *reinterpret_cast<Field*>(reinterpret_cast<char*>(&old) + offset);
                const std::size_t mark = Enter(name);
                Diff(oldField, field);
                path_.resize(mark);
            };
            MzJsonVisitFields(now, visit);
        } else if constexpr (!Engine::HasFullJsonAdapter<T> && IsStringMap<T>::value) {
            auto o = old.begin();
            for (auto n = now.begin(); n != now.end(); ++n) {
                while (o != old.end() && o->first < n->first) {
                    Gone(o->first);
                    o = old.erase(o);
                }
                const std::size_t mark = Enter(n->first);
                if (o != old.end() && o->first == n->first) {
                    Diff(o->second, n->second);
                    ++o;
                } else {
                    Set(n->second);
                    o = std::next(old.emplace_hint(o, n->first, n->second));
                }
                path_.resize(mark);
            }
            while (o != old.end()) {
                Gone(o->first);
                o = old.erase(o);
            }
        } else if (!Equal(old, now)) {
            Set(now);
            old = now;
        }
    }

private:
    template <class T>
    static bool Equal(const T& a, const T& b) {
        if constexpr (kComparable<T>) {
            return a == b;
        } else {
            std::string left;
            std::string right;
            Engine::FullJsonDetail::WriteText<T>(a, left);
            Engine::FullJsonDetail::WriteText<T>(b, right);
            return left == right;
        }
    }

    // The keys are kept as views and written out only for a change.
    std::size_t Enter(std::string_view key) {
        path_.push_back(key);
        return path_.size() - 1;
    }

    void Open() {
        if (piece_.size() > 1) piece_ += ',';
        piece_ += "[[";
        for (std::size_t i = 0; i < path_.size(); ++i) {
            if (i > 0) piece_ += ',';
            Engine::FullJsonDetail::AppendString(piece_, path_[i]);
        }
        piece_ += ']';
    }

    template <class T>
    void Set(const T& value) {
        Open();
        piece_ += ',';
        Engine::FullJsonDetail::WriteText<T>(value, piece_);
        piece_ += ']';
    }

    void Gone(const std::string& key) {
        const std::size_t mark = Enter(key);
        Open();
        piece_ += ']';
        path_.resize(mark);
    }

    std::string& piece_;
    std::vector<std::string_view> path_;
};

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

void AnalyticsRecordJournal::Rebase(const CoreGameAnalyticsData& data) { State().base = data; }

std::string AnalyticsRecordJournal::Changes(const CoreGameAnalyticsData& data) {
    JournalState& state = State();
    if (!state.base) {
        state.base = data;
        return std::string();
    }
    std::string piece = "[";
    Differ(piece).Diff(*state.base, data);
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
    JournalState& state = State();
    // Whole, the text is parked by the storage while saving is held back, as every record's.
    if (!Engine::SaveWriter::Running() || !state.base || state.piecesSinceFold >= kFoldAfterPieces) return Fold(data);
    // A piece is not parked: what changed stays changed and goes with the first batch after.
    if (!SavingAllowed()) return false;
    const std::string piece = Changes(data);
    if (piece.empty()) return true;
    const std::uint64_t sequence = ++state.lastSequence;
    if (!Engine::Files::CreateDirectories(Folder()) || !Engine::SaveWriter::Write(PiecePath(sequence), piece)) {
        Engine::Log::Error(std::string(kLogPrefix) + "could not write " + PiecePath(sequence).string() +
                           "; the record is written whole at the next save");
        state.base.reset();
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
