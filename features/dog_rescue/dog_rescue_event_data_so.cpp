/*
 * Resolves which goal set the event uses. Candidates and the default come from directly wired
 * references or, failing those, are loaded by address; the selector then picks by condition or by
 * id, and HandleOf turns its raw pointer back into a counted handle. Nothing loaded here is stored
 * in the object, so each query resolves the sets again.
 */
#include "features/dog_rescue/dog_rescue_event_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/event_kit/conditional_set_selector.h"

namespace Orvyn::MetaGame::DogRescue {

namespace {

using Set = DogRescueEventGoalDataSO;
using Selector = EventKit::ConditionalSetSelector<Set>;

// An empty address returns an empty handle silently, as no set was asked for; a missing set or one
// without goals is logged first.
Engine::Ref<Set> LoadGoalSet(const std::string& address) {
    if (address.empty()) return {};
    Engine::Ref<Set> set = Engine::DataAssets::Load<Set>(address);
    if (!set) {
        Engine::Log::Error("DogRescueEventDataSO: no goal set at \"" + address + "\"; it is left out");
        return {};
    }
    if (set->eventGoalDatas.empty()) {
        Engine::Log::Error("DogRescueEventDataSO: the goal set at \"" + address + "\" has no goals; it is left out");
        return {};
    }
    return set;
}

// The selector answers with the set itself; the handle is the candidate's (or the default's).
Engine::Ref<Set> HandleOf(const Set* chosen, const std::vector<Engine::Ref<Set>>& sets, const Engine::Ref<Set>& fallback) {
    // Compares addresses, not data ids, so two sets with the same id are still told apart.
    for (const Engine::Ref<Set>& set : sets)
        if (set.get() == chosen) return set;
    return fallback;
}

}  // namespace

void DogRescueEventDataSO::RegisterType() {
    Engine::DataAssets::Register<DogRescueEventDataSO>();
    Engine::DataAssets::Register<DogRescueEventGoalDataSO>();
}

std::vector<Engine::Ref<DogRescueEventGoalDataSO>> DogRescueEventDataSO::GoalSets() const {
    // One wired set is enough to make the address list ignored; the two are not merged.
    if (!goalSets.empty()) return goalSets;
    std::vector<Engine::Ref<Set>> loaded;
    for (const std::string& address : eventGoalDatas)
        if (Engine::Ref<Set> set = LoadGoalSet(address)) loaded.push_back(set);
    return loaded;
}

Engine::Ref<DogRescueEventGoalDataSO> DogRescueEventDataSO::DefaultDataSO() const {
    return defaultGoalSet ? defaultGoalSet : LoadGoalSet(defaultDataSO);
}

Engine::Ref<DogRescueEventGoalDataSO> DogRescueEventDataSO::GetCurrantEventGoalData() const {
    const std::vector<Engine::Ref<Set>> sets = GoalSets();
    // The selector gets only a raw pointer, so this handle has to live until HandleOf has
    // returned.
    const Engine::Ref<Set> fallback = DefaultDataSO();
    return HandleOf(Selector::ByCondition(sets, fallback.get()), sets, fallback);
}

Engine::Ref<DogRescueEventGoalDataSO> DogRescueEventDataSO::GetCurrantEventGoalData(
    const std::optional<std::string>& dataId) const {
    const std::vector<Engine::Ref<Set>> sets = GoalSets();
    const Engine::Ref<Set> fallback = DefaultDataSO();
    return HandleOf(Selector::ById(sets, dataId, fallback.get()), sets, fallback);
}

}  // namespace Orvyn::MetaGame::DogRescue
