/*
 * Reduces an area's progress to its chosen options and keeps that map sparse: a missing key and
 * option 0 mean the same, so lookups need no special case.
 */
#include "meta/areas/completed_area_player_data.h"

#include "meta/areas/area_player_data.h"

namespace Orvyn::MetaGame {

CompletedAreaPlayerData::CompletedAreaPlayerData(const AreaPlayerData& data) {
    // Copied through the setter rather than as a whole map, so an option 0 or empty id in the
    // source is not carried over.
    for (const auto& [taskId, index] : data.selectedOptionIndexesByTaskId) SetSelectedOptionIndex(taskId, index);
}

void CompletedAreaPlayerData::EnsureData() {
    for (const std::string& taskId : selectedOptionIndexesByTaskId.keys())
        if (taskId.empty() || selectedOptionIndexesByTaskId.at(taskId) == 0)
            selectedOptionIndexesByTaskId.erase(taskId);
}

std::int32_t CompletedAreaPlayerData::GetSelectedOptionIndex(const std::string& taskId) const {
    auto it = selectedOptionIndexesByTaskId.find(taskId);
    return it == selectedOptionIndexesByTaskId.end() ? 0 : it->second;
}

void CompletedAreaPlayerData::SetSelectedOptionIndex(const std::string& taskId, std::int32_t selectedOptionIndex) {
    if (taskId.empty()) return;
    // Storing 2 and then 0 for a task leaves no key, and the getter answers 0 again.
    if (selectedOptionIndex == 0)
        selectedOptionIndexesByTaskId.erase(taskId);
    else
        selectedOptionIndexesByTaskId.insert_or_assign(taskId, selectedOptionIndex);
}

}  // namespace Orvyn::MetaGame
