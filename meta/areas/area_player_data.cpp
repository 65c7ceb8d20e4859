/*
 * Keeps one area's progress: the completed task ids in order, without blanks or repeats, and the
 * chosen option of each task. The setters hold these rules as they write, and EnsureData restores
 * them for lists filled by other means, such as a loaded save.
 */
#include "meta/areas/area_player_data.h"

#include <algorithm>
#include <cstddef>

#include "meta/areas/completed_area_player_data.h"

namespace Orvyn::MetaGame {

void AreaPlayerData::EnsureData() {
    // Runs before every query of the record: it changes nothing, and allocates nothing, unless
    // something is wrong.
    const auto misplaced = [this](std::size_t i) {
        const std::string& id = completedTaskIds[i];
        return id.empty() ||
               std::find(completedTaskIds.begin(), completedTaskIds.begin() + static_cast<std::ptrdiff_t>(i), id) !=
                   completedTaskIds.begin() + static_cast<std::ptrdiff_t>(i);
    };
    // The index stays put after an erase, since the next id slides into its place. ["T1", "",
    // "T1", "T2"] ends as ["T1", "T2"], the first occurrence being the one kept.
    for (std::size_t i = 0; i < completedTaskIds.size();) {
        if (misplaced(i))
            completedTaskIds.erase(completedTaskIds.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    DropUnstoredOptions(selectedOptionIndexesByTaskId);
}

// Removing a zero loses nothing, because GetSelectedOptionIndex answers 0 for a task without an
// entry: {"T1": 2, "T2": 0} becomes {"T1": 2}.
void DropUnstoredOptions(Engine::OrderedMap<std::string, std::int32_t>& options) {
    const bool any = std::any_of(options.begin(), options.end(),
                                 [](const auto& entry) { return entry.first.empty() || entry.second == 0; });
    if (!any) return;
    for (const std::string& taskId : options.keys())
        if (taskId.empty() || options.at(taskId) == 0) options.erase(taskId);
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
    // Option 0 is stored as no entry, so going back to it erases the earlier choice.
    if (selectedOptionIndex == 0)
        selectedOptionIndexesByTaskId.erase(taskId);
    else
        selectedOptionIndexesByTaskId.insert_or_assign(taskId, selectedOptionIndex);
}

CompletedAreaPlayerData AreaPlayerData::ToCompletedAreaPlayerData() const { return CompletedAreaPlayerData(*this); }

}  // namespace Orvyn::MetaGame
