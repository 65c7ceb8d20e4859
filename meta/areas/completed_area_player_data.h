#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/ordered_map.h"

namespace Orvyn::MetaGame {

class AreaPlayerData;

// What a completed area keeps: the decor option chosen for each task where it is not the
// first. It keeps no task list: every task of a completed area counts as done.
//
// Saved as {"selectedOptionIndexesByTaskId":{...}}, the key written only when the map is not
// empty, so an area without stored options is the empty object.
class CompletedAreaPlayerData {
public:
    // Option 0 (the first) is never stored: its key is removed instead.
    Engine::OrderedMap<std::string, std::int32_t> selectedOptionIndexesByTaskId;

    CompletedAreaPlayerData() = default;
    // The options of the area's progress.
    explicit CompletedAreaPlayerData(const AreaPlayerData& data);

    // Drops a stored option 0 or an empty task id, for a record filled from outside.
    void EnsureData();

    // 0 when no option is stored.
    std::int32_t GetSelectedOptionIndex(const std::string& taskId) const;
    // An empty id is ignored; 0 removes the key, any other index (negative ones too) is stored.
    void SetSelectedOptionIndex(const std::string& taskId, std::int32_t selectedOptionIndex);

    friend bool operator==(const CompletedAreaPlayerData&, const CompletedAreaPlayerData&) = default;
};

}  // namespace Orvyn::MetaGame

// The saved form; reading is lenient (see area_data_json.h).
template <>
struct Engine::FullJsonAdapter<Orvyn::MetaGame::CompletedAreaPlayerData> {
    static JsonDetail::Json Write(const Orvyn::MetaGame::CompletedAreaPlayerData& data);
    // False only for a value that is not an object.
    static bool Read(const JsonDetail::Json& json, Orvyn::MetaGame::CompletedAreaPlayerData& data);
};
