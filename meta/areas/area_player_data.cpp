#include "meta/areas/area_player_data.h"

#include <algorithm>

#include "meta/areas/completed_area_player_data.h"

namespace Orvyn::MetaGame {

void AreaPlayerData::EnsureData() {
    std::vector<std::string> ids;
    ids.reserve(completedTaskIds.size());
    for (std::string& id : completedTaskIds)
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    completedTaskIds = std::move(ids);
    for (const std::string& taskId : selectedOptionIndexesByTaskId.keys())
        if (taskId.empty() || selectedOptionIndexesByTaskId.at(taskId) == 0)
            selectedOptionIndexesByTaskId.erase(taskId);
}

bool AreaPlayerData::IsTaskCompleted(const std::string& taskId) const {
    return std::find(completedTaskIds.begin(), completedTaskIds.end(), taskId) != completedTaskIds.end();
}

void AreaPlayerData::MarkTaskCompleted(const std::string& taskId) {
    if (taskId.empty() || IsTaskCompleted(taskId)) return;
    completedTaskIds.push_back(taskId);
}

std::int32_t AreaPlayerData::GetSelectedOptionIndex(const std::string& taskId) const {
    auto it = selectedOptionIndexesByTaskId.find(taskId);
    return it == selectedOptionIndexesByTaskId.end() ? 0 : it->second;
}

void AreaPlayerData::SetSelectedOptionIndex(const std::string& taskId, std::int32_t selectedOptionIndex) {
    if (taskId.empty()) return;
    if (selectedOptionIndex == 0)
        selectedOptionIndexesByTaskId.erase(taskId);
    else
        selectedOptionIndexesByTaskId.insert_or_assign(taskId, selectedOptionIndex);
}

CompletedAreaPlayerData AreaPlayerData::ToCompletedAreaPlayerData() const { return CompletedAreaPlayerData(*this); }

}  // namespace Orvyn::MetaGame
