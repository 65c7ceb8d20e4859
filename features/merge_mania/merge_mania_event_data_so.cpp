#include "features/merge_mania/merge_mania_event_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

Engine::Ref<EventGoalDataSO> LoadGoalList(const std::string& address) {
    if (address.empty()) return {};
    Engine::Ref<EventGoalDataSO> list = Engine::DataAssets::Load<EventGoalDataSO>(address);
    if (!list) Engine::Log::Error("MergeManiaEventDataSO: no goal list at \"" + address + "\"; it is left out");
    return list;
}

}  // namespace

void MergeManiaEventDataSO::RegisterType() {
    Engine::DataAssets::Register<MergeManiaEventDataSO>();
    Engine::DataAssets::Register<EventGoalDataSO>();
}

std::vector<Engine::Ref<EventGoalDataSO>> MergeManiaEventDataSO::GoalLists() const {
    if (!goalLists.empty()) return goalLists;
    std::vector<Engine::Ref<EventGoalDataSO>> loaded;
    for (const std::string& address : eventGoalDatas)
        if (Engine::Ref<EventGoalDataSO> list = LoadGoalList(address)) loaded.push_back(list);
    return loaded;
}

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::DefaultDataSO() const {
    return defaultGoalList ? defaultGoalList : LoadGoalList(defaultDataSO);
}

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::GetCurrantEventGoalData() const {
    for (const Engine::Ref<EventGoalDataSO>& list : GoalLists())
        if (list->IsConditionPassed()) return list;
    return DefaultDataSO();
}

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::GetEventGoalData(const std::optional<std::string>& dataId) const {
    for (const Engine::Ref<EventGoalDataSO>& list : GoalLists())
        if (dataId && list->dataId == *dataId) return list;
    return DefaultDataSO();
}

}  // namespace Orvyn::MetaGame::MergeMania
