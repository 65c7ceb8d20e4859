/*
 * Stores each cloud account as a JSON file under "players", with an index.json that maps sign-in
 * ids and entity ids to player ids. The player files are the source and the index is derived from
 * them: LoadIndex rebuilds it through CloudIndex::Add when it is absent or unreadable. Save and
 * Erase leave the index alone, so whoever changes an account must also update the CloudIndex and
 * call SaveIndex. Reads and writes of file text go through Engine::BackgroundWrites, and a file
 * whose content cannot be used is renamed, not deleted.
 */
#include "platform/cloud/cloud_account_store.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"

namespace Platform {

namespace fs = std::filesystem;
using Json = Engine::JsonDetail::Json;

namespace {

// Goes into player files and the index alike; the loaders below go by the keys and their types,
// not by this number.
constexpr int kFormatVersion = 1;

std::string Iso(const Engine::DateTime& time) { return time.ToIsoString(); }

std::optional<Engine::DateTime> ReadTime(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return Engine::DateTime::ParseIso(it->get_ref<const std::string&>());
}

// A missing key and a value of another type both give empty text; use ReadOptionalString where
// that must differ from a stored empty string.
std::string ReadString(const Json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<std::string> ReadOptionalString(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Accepts integer JSON numbers only: 3 is read, while 3.0 and "3" give the fallback.
template <class T>
T ReadNumber(const Json& json, const char* key, T fallback) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return fallback;
    return it->get<T>();
}

// An unset id leaves no key, which is what ReadOptionalString turns back into nullopt. An id that
// is set but empty is written and comes back as set.
void PutOptional(Json& json, const char* key, const std::optional<std::string>& value) {
    if (value) json[key] = *value;
}

Json ToJson(const CloudAccount& account) {
    Json json = Json::object();
    json["format"] = kFormatVersion;
    json["playerId"] = account.playerId;
    json["titleEntityId"] = account.titleEntityId;
    json["created"] = Iso(account.created);
    if (account.lastLogin) json["lastLogin"] = Iso(*account.lastLogin);
    json["displayName"] = account.displayName;
    PutOptional(json, "customId", account.customId);
    PutOptional(json, "gameServicesId", account.gameServicesId);
    PutOptional(json, "socialId", account.socialId);
    json["dataVersion"] = account.dataVersion;
    Json data = Json::object();
    for (const auto& [key, record] : account.userData) {
        data[key] = Json{{"value", record.value},
                         {"lastUpdated", Iso(record.lastUpdated)},
                         {"permission", record.permission == UserDataPermission::Public ? "Public" : "Private"}};
    }
    json["userData"] = std::move(data);
    json["profileVersion"] = account.profileVersion;
    Json objects = Json::array();
    for (const auto& [name, text] : account.objects) objects.push_back(Json{{"name", name}, {"data", text}});
    json["objects"] = std::move(objects);
    return json;
}

// Refuses an account only when the root is not an object or one of its two ids is missing. Other
// damage costs just the part concerned: a "dataVersion" stored as text loads as 0, and a
// "userData" that is not an object loads as no records.
std::optional<CloudAccount> FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    CloudAccount account;
    account.playerId = ReadString(json, "playerId");
    account.titleEntityId = ReadString(json, "titleEntityId");
    // Load compares the player id with the one asked for, and CloudIndex::Add uses the entity id
    // as a key unchecked, so neither may be empty.
    if (account.playerId.empty() || account.titleEntityId.empty()) return std::nullopt;
    account.created = ReadTime(json, "created").value_or(Engine::DateTime());
    account.lastLogin = ReadTime(json, "lastLogin");
    account.displayName = ReadString(json, "displayName");
    account.customId = ReadOptionalString(json, "customId");
    account.gameServicesId = ReadOptionalString(json, "gameServicesId");
    account.socialId = ReadOptionalString(json, "socialId");
    account.dataVersion = ReadNumber<uint32_t>(json, "dataVersion", 0);
    account.profileVersion = ReadNumber<int>(json, "profileVersion", 0);
    if (auto it = json.find("userData"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_object()) continue;
            UserDataRecord record;
            record.value = ReadString(value, "value");
            record.lastUpdated = ReadTime(value, "lastUpdated").value_or(Engine::DateTime());
            // Anything but the exact text "Public" reads as Private, so a damaged permission does
            // not open a record to others.
            record.permission =
                ReadString(value, "permission") == "Public" ? UserDataPermission::Public : UserDataPermission::Private;
            account.userData.insert_or_assign(key, std::move(record));
        }
    }
    if (auto it = json.find("objects"); it != json.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // For an entry that is not an object, find yields end(), so the name comes back empty
            // and the entry is skipped. If a name occurs twice, the later entry wins.
            std::string name = ReadString(entry, "name");
            if (!name.empty()) account.objects.insert_or_assign(name, ReadString(entry, "data"));
        }
    }
    return account;
}

// FNV-1a: stable across runs and builds, unlike std::hash.
uint64_t StableHash(std::string_view text) {
    // The result names files on disk, so a change to either constant or to the order of the two
    // steps would leave existing players' files unfound.
    uint64_t hash = 14695981039346656037ull;
    // Unsigned, because a signed char would extend bytes from 0x80 up with one bits and give
    // another hash on platforms where plain char is signed. The multiplication is meant to wrap at
    // 64 bits.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The explicit object makes an empty map come out as {}. A null would be refused by MapFromJson
// and the whole index would count as unreadable.
Json MapToJson(const std::map<std::string, std::string>& map) {
    Json json = Json::object();
    for (const auto& [key, value] : map) json[key] = value;
    return json;
}

// False when the entry is there but not a map of texts: such an index cannot be trusted to
// list every account, and a missed look-up would make a second one.
bool MapFromJson(const Json& json, const char* key, std::map<std::string, std::string>& map) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_object()) return false;
    for (const auto& [k, v] : it->items()) {
        // An empty player id is refused as well, since Load finds no account for it. The map may
        // be partly filled by now, so on false the caller has to discard it.
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
        map[k] = v.get<std::string>();
    }
    return true;
}

}  // namespace

// An id that is already listed moves to this account. Ids the account no longer has are not taken
// out here, so call Remove first when one was changed or unlinked.
void CloudIndex::Add(const CloudAccount& account) {
    if (account.customId) customIds[*account.customId] = account.playerId;
    if (account.gameServicesId) gameServices[*account.gameServicesId] = account.playerId;
    if (account.socialId) social[*account.socialId] = account.playerId;
    entities[account.titleEntityId] = account.playerId;
}

void CloudIndex::Remove(const CloudAccount& account) {
    auto drop = [&](std::map<std::string, std::string>& map) {
        // Matches on the player id held as the value, not on the account's present ids, so entries
        // left by former ids go too: with a and b pointing to P1 and c to P2, removing P1 leaves
        // only c. The iterator moves on through the result of erase, because the erased one is no
        // longer valid.
        for (auto it = map.begin(); it != map.end();) it = it->second == account.playerId ? map.erase(it) : ++it;
    };
    drop(customIds);
    drop(gameServices);
    drop(social);
    drop(entities);
}

CloudAccountStore::CloudAccountStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path CloudAccountStore::PlayerFile(std::string_view playerId) const {
    // Sixteen hex digits and the terminator. Padding keeps the length fixed, so a hash of 0xab
    // becomes 00000000000000ab.json. Hashing also means that the id may hold characters or a
    // length that a file name could not.
    char stem[17];
    std::snprintf(stem, sizeof(stem), "%016llx", static_cast<unsigned long long>(StableHash(playerId)));
    return folder_ / "players" / (Engine::Files::SanitizeFileName(stem) + ".json");
}

// Gives nullopt both when there is no text to read and when the content is unusable. In the second
// case the file is also renamed, so even a look-up or a scan can change the folder.
std::optional<CloudAccount> CloudAccountStore::LoadFile(const fs::path& file) const {
    std::optional<std::string> text = Engine::BackgroundWrites::ReadText(file);
    if (!text) return std::nullopt;
    Json json = Engine::JsonDetail::ParseOrDiscarded(*text);
    std::optional<CloudAccount> account = FromJson(json);
    if (!account) {
        Engine::Log::Warning("Cloud store: an unreadable player file was skipped: " + file.filename().string());
        // Kept for whoever recovers it by hand; a later save of the same player must not
        // overwrite what is left of it.
        SetAsideDamagedFile(file);
    }
    return account;
}

std::optional<CloudAccount> CloudAccountStore::Load(std::string_view playerId) const {
    if (playerId.empty()) return std::nullopt;
    std::optional<CloudAccount> account = LoadFile(PlayerFile(playerId));
    // Two ids that share a hash must not see each other's account.
    if (account && account->playerId != playerId) return std::nullopt;
    return account;
}

// True means that the folder exists and the text was handed to the background writer, not that it
// has reached the disk.
bool CloudAccountStore::Save(const CloudAccount& account) const {
    fs::path file = PlayerFile(account.playerId);
    if (!Engine::Files::CreateDirectories(file.parent_path())) return false;
    Engine::BackgroundWrites::Write(file, ToJson(account).dump(2));
    return true;
}

bool CloudAccountStore::Erase(std::string_view playerId) const {
    // A save still on its way would bring the account back.
    Engine::BackgroundWrites::Drain();
    return Engine::Files::DeleteFile(PlayerFile(playerId));
}

CloudIndex CloudAccountStore::LoadIndex() const {
    fs::path file = folder_ / "index.json";
    if (std::optional<std::string> text = Engine::BackgroundWrites::ReadText(file)) {
        Json json = Engine::JsonDetail::ParseOrDiscarded(*text);
        if (json.is_object()) {
            CloudIndex index;
            // One bad map rejects all four, and the partly filled index is dropped with this
            // scope. An absent file skips this block and is rebuilt without a warning.
            if (MapFromJson(json, "customIds", index.customIds) && MapFromJson(json, "gameServices", index.gameServices) &&
                MapFromJson(json, "social", index.social) && MapFromJson(json, "entities", index.entities))
                return index;
        }
        Engine::Log::Warning("Cloud store: the index was unreadable and is rebuilt from the player files");
        // Moved away before the rebuild, since SaveIndex below writes to the same path.
        SetAsideDamagedFile(file);
    }
    CloudIndex index;
    bool any = false;
    for (const fs::path& player : Engine::Files::ListFiles(folder_ / "players", "*.json")) {
        if (std::optional<CloudAccount> account = LoadFile(player)) {
            // If two files claim the same sign-in id, the one listed later gets it.
            index.Add(*account);
            any = true;
        }
    }
    // With no readable account nothing is written, so looking at an empty store does not create
    // its folder or an index. The result of the save is not needed: the index in memory is
    // complete either way.
    if (any) SaveIndex(index);
    return index;
}

bool CloudAccountStore::SaveIndex(const CloudIndex& index) const {
    if (!Engine::Files::CreateDirectories(folder_)) return false;
    Json json = Json::object();
    json["format"] = kFormatVersion;
    json["customIds"] = MapToJson(index.customIds);
    json["gameServices"] = MapToJson(index.gameServices);
    json["social"] = MapToJson(index.social);
    json["entities"] = MapToJson(index.entities);
    Engine::BackgroundWrites::Write(folder_ / "index.json", json.dump(2));
    return true;
}

// Reads the player files one by one and does not consult the index, so it also finds an account
// the index lacks, at a cost that grows with the number of players. The first match in listing
// order is returned.
std::optional<CloudAccount> CloudAccountStore::FindByIdentity(
    const std::function<bool(const CloudAccount&)>& matches) const {
    for (const fs::path& player : Engine::Files::ListFiles(folder_ / "players", "*.json")) {
        std::optional<CloudAccount> account = LoadFile(player);
        if (account && matches(*account)) return account;
    }
    return std::nullopt;
}

std::optional<fs::path> SetAsideDamagedFile(const fs::path& file) {
    fs::path aside = file;
    aside += kDamagedSuffix;
    // Never over an earlier one: each may hold something worth recovering.
    for (int n = 1; Engine::Files::Exists(aside) && n < 1000; ++n) {
        // Starts again from the original path, as += would otherwise pile one suffix on another.
        // If the plain suffix and ".1" are taken, the loop stops at ".2".
        aside = file;
        aside += std::string(kDamagedSuffix) + "." + std::to_string(n);
    }
    std::error_code error;
    // The overload with an error_code reports failure instead of throwing. The damaged file then
    // stays where it was and the caller gets nullopt.
    fs::rename(file, aside, error);
    if (error) {
        Engine::Log::Error("Cloud store: a damaged file could not be moved aside (" + error.message() + "): " +
                           file.filename().string());
        return std::nullopt;
    }
    Engine::Log::Warning("Cloud store: a damaged file was moved aside as " + aside.filename().string());
    return aside;
}

// Each digit carries 4 random bits, so 8 digits give 32. Zero gives empty text; a negative count
// is not allowed, as the cast below would turn it into a huge size and reserve would throw.
std::string RandomHex(int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // One device per thread, so concurrent callers need no lock and it is not reopened on each
    // call.
    thread_local std::random_device device;
    // Both ends are included, which matches the sixteen characters of kDigits and stays clear of
    // its terminator.
    std::uniform_int_distribution<int> pick(0, 15);
    std::string text;
    text.reserve(static_cast<size_t>(digits));
    for (int i = 0; i < digits; ++i) text += kDigits[pick(device)];
    return text;
}

}  // namespace Platform
