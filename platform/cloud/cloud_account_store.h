#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/ordered_map.h"
#include "engine/time/date_time.h"
#include "platform/cloud/cloud_types.h"

namespace Platform {

// One player of the embedded cloud, as the service side keeps it.
struct CloudAccount {
    std::string playerId;
    std::string titleEntityId;
    Engine::DateTime created;
    std::optional<Engine::DateTime> lastLogin;
    std::string displayName;
    std::optional<std::string> customId;
    std::optional<std::string> gameServicesId;
    std::optional<std::string> socialId;
    uint32_t dataVersion = 0;
    UserDataMap userData;
    int profileVersion = 0;
    Engine::OrderedMap<std::string, std::string> objects;  // name -> JSON text, in creation order
};

// How the service finds a player: by each linked identity and by title entity.
struct CloudIndex {
    std::map<std::string, std::string> customIds;     // custom id -> player id
    std::map<std::string, std::string> gameServices;  // game-services player id -> player id
    std::map<std::string, std::string> social;        // social identity -> player id
    std::map<std::string, std::string> entities;      // title entity id -> player id

    void Add(const CloudAccount& account);
    void Remove(const CloudAccount& account);
};

// The files of the embedded cloud: "index.json" and one file per player under "players/",
// every write atomic. The folder stands for the service's own storage, so it lives apart
// from the local save. Player file names are derived from a hash of the player id, so no
// account id ever shows up in a path (and so in a file error's log line). The writes are made
// off the calling thread (Engine::BackgroundWrites), each atomic, and every read here sees the
// newest text; a save is true once it is queued (a failure of the later write is logged). Not
// thread-safe: the service serialises its calls.
class CloudAccountStore {
public:
    explicit CloudAccountStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // A missing or unreadable index is rebuilt from the player files (and saved).
    CloudIndex LoadIndex() const;
    bool SaveIndex(const CloudIndex& index) const;

    // Nothing for an unknown id or an unreadable file (logged, without the id).
    std::optional<CloudAccount> Load(std::string_view playerId) const;
    bool Save(const CloudAccount& account) const;
    bool Erase(std::string_view playerId) const;

    std::filesystem::path PlayerFile(std::string_view playerId) const;

    // The first readable player file that matches, by file name order: the look-up of last
    // resort when the index lists no account for an identity.
    std::optional<CloudAccount> FindByIdentity(const std::function<bool(const CloudAccount&)>& matches) const;

private:
    std::optional<CloudAccount> LoadFile(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
};

// Moves a file that could not be read to "<name>.corrupt" (numbered when taken), so what is
// left of it survives the file written in its place; logged. The new path, or nothing when
// the move failed.
inline constexpr const char* kDamagedSuffix = ".corrupt";
std::optional<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& file);

// Upper-case hexadecimal digits from the system's random device.
std::string RandomHex(int digits);

}  // namespace Platform
