/*
 * Holds the player's place among the areas: the current area's id and progress, and a dictionary
 * of completed areas. The getters and setters call EnsureData first, so they also work on a record
 * with gaps. The current progress is a shared object that others may hold, so finishing or
 * changing the area installs a new object instead of clearing the old one. CompleteCurrentArea
 * records the area as completed, while SetCurrentArea alone stores nothing of the old one.
 */
#include "meta/areas/area_data.h"

#include <iterator>

namespace Orvyn::MetaGame {

// The progress is cloned, not shared, so marking a task in the copy does not reach the original's
// current area.
AreaData::AreaData(const AreaData& other)
    : currentAreaId(other.currentAreaId),
      currentAreaPlayerData(other.currentAreaPlayerData ? std::make_shared<AreaPlayerData>(*other.currentAreaPlayerData)
                                                        : nullptr),
      completedAreaDataDict(other.completedAreaDataDict) {}

AreaData& AreaData::operator=(const AreaData& other) {
    // The temporary goes to the move assignment, which this line depends on: with only the copy
    // assignment it would call itself without end.
    if (this != &other) *this = AreaData(other);
    return *this;
}

bool operator==(const AreaData& a, const AreaData& b) {
    // Stands in for a missing progress, so a record without one equals a record whose progress is
    // empty.
    const AreaPlayerData empty;
    const AreaPlayerData& aProgress = a.currentAreaPlayerData ? *a.currentAreaPlayerData : empty;
    const AreaPlayerData& bProgress = b.currentAreaPlayerData ? *b.currentAreaPlayerData : empty;
    return a.currentAreaId == b.currentAreaId && aProgress == bProgress &&
           a.completedAreaDataDict == b.completedAreaDataDict;
}

AreaData AreaData::CreateDefault(const std::string& currentAreaId) {
    AreaData data;
    data.currentAreaId = currentAreaId;
    data.EnsureData();
    return data;
}

void AreaData::EnsureData() {
    if (currentAreaId.empty()) currentAreaId = kDefaultAreaId;
    if (!currentAreaPlayerData) currentAreaPlayerData = std::make_shared<AreaPlayerData>();
    currentAreaPlayerData->EnsureData();
    for (auto& [areaId, area] : completedAreaDataDict) area.EnsureData();
}

const std::string& AreaData::GetCurrentAreaId() {
    EnsureData();
    return currentAreaId;
}

std::shared_ptr<AreaPlayerData> AreaData::GetCurrentAreaPlayerData() {
    EnsureData();
    return currentAreaPlayerData;
}

bool AreaData::IsCurrentArea(const std::string& areaId) {
    EnsureData();
    return areaId == currentAreaId;
}

bool AreaData::IsAreaLocked(const std::string& areaId) {
    EnsureData();
    return areaId != currentAreaId && !completedAreaDataDict.contains(areaId);
}

AreaState AreaData::GetAreaState(const std::string& areaId) {
    EnsureData();
    // Completed is tested first because an area can be both: CompleteCurrentArea records it and
    // leaves its id current, and the state is then Complete, not Running.
    if (completedAreaDataDict.contains(areaId)) return AreaState::Complete;
    if (areaId == currentAreaId) return AreaState::Running;
    return AreaState::None;
}

std::string AreaData::GetLastCompleteAreaId() {
    EnsureData();
    if (completedAreaDataDict.empty()) return kDefaultAreaId;
    // This is the last entry in the dictionary's own order, which need not be the area completed
    // most recently.
    return std::prev(completedAreaDataDict.end())->first;
}

void AreaData::MarkTaskComplete(const std::string& areaId, const std::string& taskId) {
    EnsureData();
    // A task of an area that is not the current one is ignored here, whereas SetTaskSelectedOption
    // also accepts other areas.
    if (areaId == currentAreaId) currentAreaPlayerData->MarkTaskCompleted(taskId);
}

void AreaData::SetTaskSelectedOption(const std::string& areaId, const std::string& taskId,
                                     std::int32_t selectedOptionIndex) {
    EnsureData();
    if (areaId == currentAreaId) {
        currentAreaPlayerData->MarkTaskCompleted(taskId);
        currentAreaPlayerData->SetSelectedOptionIndex(taskId, selectedOptionIndex);
        return;
    }
    GetCompletedAreaPlayerData(areaId).SetSelectedOptionIndex(taskId, selectedOptionIndex);
}

CompletedAreaPlayerData& AreaData::GetCompletedAreaPlayerData(const std::string& areaId) {
    EnsureData();
    // Indexing creates an empty record for an unknown id, and having a record is what makes an
    // area count as complete and unlocked. TryGetCompletedAreaPlayerData looks without adding one.
    return completedAreaDataDict[areaId];
}

CompletedAreaPlayerData* AreaData::TryGetCompletedAreaPlayerData(const std::string& areaId) {
    EnsureData();
    auto it = completedAreaDataDict.find(areaId);
    return it == completedAreaDataDict.end() ? nullptr : &it->second;
}

void AreaData::MoveCurrentAreaToCompletedDataIfNeeded() {
    EnsureData();
    auto it = completedAreaDataDict.find(currentAreaId);
    if (it == completedAreaDataDict.end()) {
        completedAreaDataDict.insert_or_assign(currentAreaId, currentAreaPlayerData->ToCompletedAreaPlayerData());
        return;
    }
    // The area already has a completed record, so only the options chosen in this run are passed
    // on to it and the record itself is not replaced.
    for (const auto& [taskId, index] : currentAreaPlayerData->selectedOptionIndexesByTaskId)
        it->second.SetSelectedOptionIndex(taskId, index);
}

void AreaData::SetCurrentArea(const std::string& areaId) {
    EnsureData();
    currentAreaId = areaId.empty() ? kDefaultAreaId : areaId;
    // A new object: the area that holds the old progress keeps it.
    currentAreaPlayerData = std::make_shared<AreaPlayerData>();
}

void AreaData::CompleteCurrentArea() {
    MoveCurrentAreaToCompletedDataIfNeeded();
    currentAreaPlayerData = std::make_shared<AreaPlayerData>();
}

}  // namespace Orvyn::MetaGame
