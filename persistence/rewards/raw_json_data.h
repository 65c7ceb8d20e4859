#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/ordered_map.h"

namespace Orvyn::Persistence {

// One handler's data as JSON text, stored inside the reward record as a JSON value of its
// own (inlined, not as a string). Null and empty differ: null is written as JSON null.
struct RawJsonData {
    std::optional<std::string> json;

    RawJsonData() = default;
    explicit RawJsonData(std::string text) : json(std::move(text)) {}

    // The text is not null, empty or white space.
    bool HasData() const;
};

// Handler key to handler data, in the order the keys were first met.
using RawJsonMap = Engine::OrderedMap<std::string, RawJsonData>;

// The reward record as it is saved: the cloud part under "sync", then the local part under
// "nonSync", compact, every handler's data inlined:
//     {"sync":{"Currency":{"Coin":250,"Gem":15}},"nonSync":{}}
struct CurrentSaveFileData {
    RawJsonMap SyncData;
    RawJsonMap NonSyncData;
};

struct RawJsonRecords {
    RawJsonRecords() = delete;

    // Handler key to inlined data as one compact JSON object. An entry without data is null.
    // The texts are inlined as they are: only texts that are one whole JSON value may be kept
    // in these maps (RewardDataManager::CanStoreData).
    static std::string WriteMap(const RawJsonMap& map);
    static std::string WriteRecord(const CurrentSaveFileData& record);

    // Parsing never throws. nullopt with the reason in `error` for text that is not JSON or
    // not of the record's shape; every entry's value is re-written compactly as its text, a
    // JSON null as no text. A missing or null part reads as an empty map; member names match
    // exactly or, failing that, ignoring ASCII case.
    static std::optional<RawJsonMap> ReadMap(std::string_view text, std::string& error);
    static std::optional<CurrentSaveFileData> ReadRecord(std::string_view text, std::string& error);

    static constexpr const char* SyncMember = "sync";
    static constexpr const char* NonSyncMember = "nonSync";
};

}  // namespace Orvyn::Persistence
