#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/ordered_map.h"

namespace Orvyn::MetaGame {

class CompletedAreaPlayerData;

// The decor progress of the area being restored: the tasks done, in the order they were done,
// and the decor option chosen for a task where it is not the first. The task system keeps a
// different record of the same name in MetaGame::TaskSystem.
//
// Saved as {"completedTaskIds":[...],"selectedOptionIndexesByTaskId":{...}}, each key written
// only when its list or map is not empty.
class AreaPlayerData {
public:
    // No duplicates and no empty ids.
    std::vector<std::string> completedTaskIds;
    // Option 0 (the first) is never stored: its key is removed instead.
    Engine::OrderedMap<std::string, std::int32_t> selectedOptionIndexesByTaskId;

    // Restores what the two fields promise (an empty or repeated id, a stored option 0 is
    // dropped), for a record that was filled from outside.
    void EnsureData();

    bool IsTaskCompleted(const std::string& taskId) const;
    // An empty id is ignored; an id already done stays where it is.
    void MarkTaskCompleted(const std::string& taskId);
    // 0 when no option is stored.
    std::int32_t GetSelectedOptionIndex(const std::string& taskId) const;
    // An empty id is ignored; 0 removes the key, any other index (negative ones too) is stored.
    void SetSelectedOptionIndex(const std::string& taskId, std::int32_t selectedOptionIndex);

    // What is kept once the area is completed: its options only (every task of a completed
    // area counts as done).
    CompletedAreaPlayerData ToCompletedAreaPlayerData() const;

    friend bool operator==(const AreaPlayerData&, const AreaPlayerData&) = default;
};

// Removes the entries an option map never stores (an empty task id, option 0).
void DropUnstoredOptions(Engine::OrderedMap<std::string, std::int32_t>& options);

}  // namespace Orvyn::MetaGame

// The saved form; reading is lenient (see area_data_json.h): a damaged part costs only itself.
template <>
struct Engine::FullJsonAdapter<Orvyn::MetaGame::AreaPlayerData> {
    static JsonDetail::Json Write(const Orvyn::MetaGame::AreaPlayerData& data);
    // False only for a value that is not an object.
    static bool Read(const JsonDetail::Json& json, Orvyn::MetaGame::AreaPlayerData& data);
};
