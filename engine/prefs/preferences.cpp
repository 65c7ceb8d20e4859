/*
 * Keeps typed key-value preferences in memory and stores them as one JSON document. Constructing a
 * store loads the file; setters and deletes change only the map and raise dirty_, and Save writes
 * the document when that flag is up. Damage is handled at two levels: a document that does not
 * read as a whole is moved aside and the store starts empty, while a single bad entry is dropped
 * after the file has been copied. PlayerPrefs wraps one current store, reopens it when the data
 * folder changes and, while the save writer runs, turns saves into one request served by a
 * callback.
 */
#include "engine/prefs/preferences.h"
#include "engine/prefs/preference_repairs.h"

#include <bit>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_detail.h"

namespace Engine {

namespace fs = std::filesystem;
using JsonDetail::Json;

namespace {

// File layout: {"version":1,"entries":[{"key":…,"type":"int"|"float"|"string","value":…},…]}
// An array keeps the order of the keys and cannot hold a key twice by accident of parsing.
constexpr int kFileVersion = 1;
// These words are stored in the file, and Load drops an entry whose type matches none of them, so
// changing one loses the values already saved under it.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Decides whether a Set changes anything. Floats are compared by their bits: 0.0f and -0.0f are
// equal by == yet are different slots to save, and a NaN, never equal to itself, would otherwise
// mark the store changed at every Set.
bool SameSlot(const std::variant<std::int32_t, float, std::string>& a,
              const std::variant<std::int32_t, float, std::string>& b) {
    // Must come first: std::get<float>(b) below throws when b holds another kind.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// The copy each open store made of its file: one a store, whatever number of entries were
// repaired.
std::map<const Preferences*, fs::path>& CopiesOfStores() {
    static std::map<const Preferences*, fs::path> copies;
    return copies;
}

// Gives the copy already made for this store, or makes one now. A failed copy is not recorded, so
// the next repair tries again.
std::optional<fs::path> KeepCopyOnce(const Preferences& store) {
    auto& copies = CopiesOfStores();
    if (const auto earlier = copies.find(&store); earlier != copies.end()) return earlier->second;
    std::optional<fs::path> copy = Files::CopyAside(store.FilePath(), Preferences::kCorruptSuffix);
    if (copy) copies.insert_or_assign(&store, *copy);
    return copy;
}

}  // namespace

Preferences::Preferences(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    // A store made where an earlier one lived has made no copy yet.
    CopiesOfStores().erase(this);
    // Runs after the erase above, because a bad entry makes Load record a copy under this same
    // address.
    Load();
}

// Copies and logs only; the stored entry is not changed here. The copy is taken from the file on
// disk, so values set but not yet saved are not in it.
void ReportRepairedPreference(std::string_view key, std::string_view repair) {
    Preferences& store = PlayerPrefs::Instance();
    const std::optional<fs::path> copy = KeepCopyOnce(store);
    Log::Error("Preferences file '" + store.FilePath().string() + "': the entry '" + std::string(key) + "' " +
               std::string(repair) +
               (copy ? "; the original is kept as '" + copy->filename().string() + "'" : std::string()));
}

// The pointer leads into entries_, so use it before the next change to the map. Null means the key
// is absent.
const Preferences::Slot* Preferences::Find(std::string_view key) const {
    auto it = entries_.find(std::string(key));
    return it == entries_.end() ? nullptr : &it->second;
}

// All setters end here. Setting an equal slot again leaves dirty_ alone, so code that sets the
// same value every frame causes no write. A change of kind counts as a change: the integer 1 over
// the float 1.0 replaces the slot.
void Preferences::Put(std::string_view key, Slot slot) {
    std::string name(key);
    auto it = entries_.find(name);
    if (it != entries_.end() && SameSlot(it->second, slot)) return;
    entries_.insert_or_assign(name, std::move(slot));
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Put(key, Slot(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, Slot(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, Slot(std::string(value))); }

// No conversion between kinds: with 0.5 stored as a float, GetInt(key, 3) gives 3, just as for a
// missing key.
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Slot* slot = Find(key);
    const auto* value = slot ? std::get_if<std::int32_t>(slot) : nullptr;
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const Slot* slot = Find(key);
    const auto* value = slot ? std::get_if<float>(slot) : nullptr;
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const Slot* slot = Find(key);
    const auto* value = slot ? std::get_if<std::string>(slot) : nullptr;
    return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a key that is not there leaves nothing to save.
    if (entries_.erase(std::string(key)) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

// Builds the whole document from the map each time; there is no partial update of the file.
bool Preferences::Save() {
    if (!dirty_) return true;
    Json entries = Json::array();
    for (const auto& [key, slot] : entries_) {
        Json entry = Json::object();
        entry["key"] = key;
        if (const auto* i = std::get_if<std::int32_t>(&slot)) {
            entry["type"] = kTypeInt;
            entry["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&slot)) {
            entry["type"] = kTypeFloat;
            // Load reads this back with the matching JsonDetail::ToFloat; change the two together.
            entry["value"] = JsonDetail::FromFloat(*f);
        } else {
            entry["type"] = kTypeString;
            entry["value"] = std::get<std::string>(slot);
        }
        entries.push_back(std::move(entry));
    }
    Json document = Json::object();
    document["version"] = kFileVersion;
    document["entries"] = std::move(entries);
    // The folder is made only here, when there is something to write, so merely reading
    // preferences creates none.
    if (!Files::CreateDirectories(folder_)) return false;
    if (!SaveWriter::Write(file_, JsonDetail::Dump(document, 2))) return false;
    // Cleared last, so both failing returns above leave the changes pending.
    dirty_ = false;
    return true;
}

// Fills entries_ from the stored document. It ends with dirty_ set only when entries were dropped.
void Preferences::Load() {
    entries_.clear();
    dirty_ = false;
    // Text the save writer still holds for this path is preferred to the file, which may be older.
    std::optional<std::string> text = SaveWriter::PendingText(file_);
    // No text and no file is the normal first run: an empty store, with nothing logged.
    if (!text && !Files::Exists(file_)) return;
    if (!text) text = Files::ReadAllText(file_);
    if (!text) {
        SetAside("it cannot be read");
        return;
    }
    const std::string context = "Preferences file '" + file_.string() + "'";
    std::optional<Json> document = JsonDetail::Parse(*text, context, false);
    if (!document) {
        SetAside("it is not valid JSON");
        return;
    }
    const Json* version = document->is_object() ? JsonDetail::FindKey(*document, "version", false) : nullptr;
    const Json* list = document->is_object() ? JsonDetail::FindKey(*document, "entries", false) : nullptr;
    // A missing version or one other than 1 sets the whole document aside; entries are not read
    // from a layout this code does not know.
    if (version == nullptr || *version != kFileVersion || list == nullptr || !list->is_array()) {
        SetAside("it is not a preferences document of a known version");
        return;
    }
    // Entry by entry: one that does not read is left out (its key reads as its default) and
    // the others stay; the file as it was is copied aside once and the next save writes it
    // without the bad entries.
    std::vector<std::string> dropped;
    for (const Json& entry : *list) {
        const Json* key = entry.is_object() ? JsonDetail::FindKey(entry, "key", false) : nullptr;
        const Json* type = entry.is_object() ? JsonDetail::FindKey(entry, "type", false) : nullptr;
        const Json* value = entry.is_object() ? JsonDetail::FindKey(entry, "value", false) : nullptr;
        if (key == nullptr || !key->is_string() || type == nullptr || !type->is_string() || value == nullptr) {
            dropped.push_back("an entry lacks its key, type or value (" + JsonDetail::Dump(entry, -1).substr(0, 200) +
                              ")");
            continue;
        }
        const std::string& kind = type->get_ref<const std::string&>();
        // Stays empty when the value does not fit its type or the type is unknown. For example,
        // type "int" with the value "x", or a type "bool", ends in the dropped list.
        std::optional<Slot> slot;
        if (kind == kTypeInt) {
            if (auto i = JsonDetail::ToInteger<std::int32_t>(*value)) slot = Slot(*i);
        } else if (kind == kTypeFloat) {
            if (auto f = JsonDetail::ToFloat(*value)) slot = Slot(*f);
        } else if (kind == kTypeString) {
            if (value->is_string()) slot = Slot(value->get<std::string>());
        }
        if (!slot) {
            dropped.push_back("the entry '" + key->get<std::string>() + "' holds no valid " + kind + " value (" +
                              JsonDetail::Dump(*value, -1).substr(0, 200) + "); it reads as its default");
            continue;
        }
        // If a key appears twice in the file, the later entry wins.
        entries_.insert_or_assign(key->get<std::string>(), std::move(*slot));
    }
    if (dropped.empty()) return;
    // Makes the next Save rewrite the file without the dropped entries even if nothing else
    // changes; the copy below is taken before that can happen.
    dirty_ = true;
    const std::optional<fs::path> copy = KeepCopyOnce(*this);
    for (const std::string& reason : dropped)
        Log::Error("Preferences file '" + file_.string() + "': " + reason +
                   (copy ? "; the original is kept as '" + copy->filename().string() + "'" : std::string()));
}

// Gives up on the whole file: empties the store and moves the file away. dirty_ stays false, so no
// new file is written until something is set.
void Preferences::SetAside(std::string_view reason) {
    entries_.clear();
    dirty_ = false;
    fs::path aside = file_;
    aside += kCorruptSuffix;
    // Never overwrite an earlier damaged file: each one may hold something worth recovering.
    for (int n = 1; Files::Exists(aside) && n < 1000; ++n) {
        // Rebuilt from file_ each round, since appending to the last try would pile up suffixes.
        // The names run ".corrupt", ".corrupt.1", ".corrupt.2".
        aside = file_;
        aside += std::string(kCorruptSuffix) + "." + std::to_string(n);
    }
    std::error_code ec;
    // The error_code form does not throw; a failed move is only reported, and the store still
    // starts empty.
    fs::rename(file_, aside, ec);
    std::string message = "Preferences file '" + file_.string() + "' is damaged (" + std::string(reason) + "); ";
    if (ec)
        message += "it could not be moved aside (" + ec.message() + "); starting empty";
    else
        message += "moved to '" + aside.string() + "'; starting empty";
    Log::Error(message);
}

namespace {
std::unique_ptr<Preferences>& CurrentPreferences() {
    static std::unique_ptr<Preferences> current;
    return current;
}

// Set by PlayerPrefs::Save, cleared by the callback it registers or by Reload.
bool& SaveAtFrameEnd() {
    static bool requested = false;
    return requested;
}
}  // namespace

// Also cancels a save that was requested but not yet carried out. References obtained from
// Instance() before this call are dangling afterwards.
void PlayerPrefs::Reload() {
    SaveAtFrameEnd() = false;
    CurrentPreferences().reset();
}

bool PlayerPrefs::Save() {
    if (!SaveWriter::Running()) return Instance().Save();
    // The static initialiser registers the callback once per process, at the first Save made with
    // the writer running. The comma expression only supplies a value to store.
    static const bool registered = (SaveWriter::AddRecordBuilder([] {
                                        // Reads and clears the request in one step, so several
                                        // saves in a frame give one write.
                                        if (!std::exchange(SaveAtFrameEnd(), false)) return;
                                        // Not Save(): with the writer running, that would only
                                        // raise the flag again and write nothing.
                                        SaveIfOpen();
                                    }),
                                    true);
    (void)registered;
    // Opens the store now, because the callback's SaveIfOpen does nothing when none is open.
    Instance();
    SaveAtFrameEnd() = true;
    return true;
}

bool PlayerPrefs::SaveIfOpen() {
    auto& current = CurrentPreferences();
    // Having no open store counts as success.
    return !current || current->Save();
}

Preferences& PlayerPrefs::Instance() {
    auto& current = CurrentPreferences();
    // The data folder changes within a run only through DataPath::SetPersistent, which counts
    // its calls: a preference read many times a frame (the clock's zone offset) need not build
    // the folder's path at each read.
    static unsigned long long madeFor = 0;
    const unsigned long long generation = DataPath::Generation();
    if (current && madeFor == generation) return *current;
    fs::path folder = DataPath::Persistent();
    // A new generation with an unchanged folder keeps the store and its unsaved changes; only a
    // different path replaces it. That also invalidates references handed out earlier.
    if (!current || current->Folder() != folder) current = std::make_unique<Preferences>(std::move(folder));
    madeFor = generation;
    return *current;
}

}  // namespace Engine
