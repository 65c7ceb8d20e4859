/*
 * Resolves which goal list merge mania uses, either by condition for a new entry or by the data id
 * a record has saved. Both lookups gather the candidates and the default first, let the shared
 * selector pick a raw pointer, then turn that pointer back into a counted handle. Nothing is
 * cached here, so each call walks the addresses again.
 */
#include "features/merge_mania/merge_mania_event_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/event_kit/conditional_set_selector.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

Engine::Ref<EventGoalDataSO> LoadGoalList(const std::string& address) {
    if (address.empty()) return {};
    Engine::Ref<EventGoalDataSO> list = Engine::DataAssets::Load<EventGoalDataSO>(address);
    // A bad address costs only its own list: the empty handle returned here is skipped by
    // GoalLists, and the remaining candidates keep their order.
    if (!list) Engine::Log::Error("MergeManiaEventDataSO: no goal list at \"" + address + "\"; it is left out");
    return list;
}

}  // namespace

void MergeManiaEventDataSO::RegisterType() {
    Engine::DataAssets::Register<MergeManiaEventDataSO>();
    Engine::DataAssets::Register<EventGoalDataSO>();
}

std::vector<Engine::Ref<EventGoalDataSO>> MergeManiaEventDataSO::GoalLists() const {
    // One wired list is enough to set all the addresses aside; the two sources are never mixed.
    if (!goalLists.empty()) return goalLists;
    std::vector<Engine::Ref<EventGoalDataSO>> loaded;
    for (const std::string& address : eventGoalDatas)
        if (Engine::Ref<EventGoalDataSO> list = LoadGoalList(address)) loaded.push_back(list);
    return loaded;
}

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::DefaultDataSO() const {
    return defaultGoalList ? defaultGoalList : LoadGoalList(defaultDataSO);
}

namespace {

using Selector = EventKit::ConditionalSetSelector<EventGoalDataSO>;

// The selector answers with the list itself; the asset store's handle of it is the one of the
// candidates (or the default) it came from.
Engine::Ref<EventGoalDataSO> HandleOf(const EventGoalDataSO* chosen,
                                      const std::vector<Engine::Ref<EventGoalDataSO>>& lists,
                                      const Engine::Ref<EventGoalDataSO>& fallback) {
    // Compares by pointer identity, so the lists must be the same handles the selector was given.
    // A pointer found in none of them, null included, yields the fallback.
    for (const Engine::Ref<EventGoalDataSO>& list : lists)
        if (list.get() == chosen) return list;
    return fallback;
}

}  // namespace

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::GetCurrantEventGoalData() const {
    const std::vector<Engine::Ref<EventGoalDataSO>> lists = GoalLists();
    const Engine::Ref<EventGoalDataSO> fallback = DefaultDataSO();
    return HandleOf(Selector::ByCondition(lists, fallback.get()), lists, fallback);
}

Engine::Ref<EventGoalDataSO> MergeManiaEventDataSO::GetEventGoalData(const std::optional<std::string>& dataId) const {
    const std::vector<Engine::Ref<EventGoalDataSO>> lists = GoalLists();
    const Engine::Ref<EventGoalDataSO> fallback = DefaultDataSO();
    return HandleOf(Selector::ById(lists, dataId, fallback.get()), lists, fallback);
}

}  // namespace Orvyn::MetaGame::MergeMania
