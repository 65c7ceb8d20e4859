/*
 * Chooses the milestone set the event runs with, from wired handles or from data addresses. Both
 * sources go through the same defect check, so the selector only sees sets that passed it. Each
 * query gathers the candidates and the default afresh, lets the selector pick one as a plain
 * pointer, and then turns that pointer back into a handle.
 */
#include "features/balloon_rise/balloon_rise_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/event_kit/conditional_set_selector.h"

namespace Orvyn::Events::BalloonRise {

namespace {

using Set = BalloonRiseMilestoneDataSO;
using Selector = MetaGame::EventKit::ConditionalSetSelector<Set>;

// A set the road cannot be drawn or paid from is no set: its look-ups assume levels 1 to n
// with ascending values.
Engine::Ref<Set> Sound(Engine::Ref<Set> set, const std::string& where) {
    if (!set) return {};
    const std::string defect = set->Defect();
    if (defect.empty()) return set;
    Engine::Log::Error("BalloonRiseSO: the milestone set " + where + " " + defect + "; it is left out");
    return {};
}

Engine::Ref<Set> LoadSet(const std::string& address) {
    // An empty address is skipped silently, unlike one that fails to load, which is logged.
    if (address.empty()) return {};
    Engine::Ref<Set> set = Engine::DataAssets::Load<Set>(address);
    if (!set) {
        Engine::Log::Error("BalloonRiseSO: no milestone set at \"" + address + "\"; it is left out");
        return {};
    }
    return Sound(set, "at \"" + address + "\"");
}

// Finds the handle by pointer identity. Anything that matches no candidate yields the fallback,
// which may itself be empty.
Engine::Ref<Set> HandleOf(const Set* chosen, const std::vector<Engine::Ref<Set>>& sets, const Engine::Ref<Set>& fallback) {
    for (const Engine::Ref<Set>& set : sets)
        if (set.get() == chosen) return set;
    return fallback;
}

}  // namespace

void BalloonRiseSO::RegisterType() {
    Engine::DataAssets::Register<BalloonRiseSO>();
    Engine::DataAssets::Register<BalloonRiseMilestoneDataSO>();
}

std::vector<Engine::Ref<BalloonRiseMilestoneDataSO>> BalloonRiseSO::MilestoneSets() const {
    std::vector<Engine::Ref<Set>> sets;
    // Wiring is all or nothing: a single wired entry, even a null or defective one, keeps the
    // addresses from being read, so the result can be empty.
    if (!milestoneSets.empty()) {
        // The label is built before Sound tests for null, hence the null check around dataId.
        for (const Engine::Ref<Set>& set : milestoneSets)
            if (Engine::Ref<Set> sound = Sound(set, "\"" + (set ? set->dataId : std::string()) + "\"")) sets.push_back(sound);
        return sets;
    }
    for (const std::string& address : _balloonRiseMilestoneDataSOs)
        if (Engine::Ref<Set> set = LoadSet(address)) sets.push_back(set);
    return sets;
}

Engine::Ref<BalloonRiseMilestoneDataSO> BalloonRiseSO::DefaultMilestoneSet() const {
    // A wired default that fails the check gives an empty handle; the address is not tried in its
    // place.
    if (defaultMilestoneSet) return Sound(defaultMilestoneSet, "\"" + defaultMilestoneSet->dataId + "\"");
    return LoadSet(_defaultBalloonRiseMilestoneDataSO);
}

Engine::Ref<BalloonRiseMilestoneDataSO> BalloonRiseSO::GetCurrantEventGoalData() const {
    const std::vector<Engine::Ref<Set>> sets = MilestoneSets();
    const Engine::Ref<Set> fallback = DefaultMilestoneSet();
    return HandleOf(Selector::ByCondition(sets, fallback.get()), sets, fallback);
}

Engine::Ref<BalloonRiseMilestoneDataSO> BalloonRiseSO::GetCurrantEventGoalData(
    const std::optional<std::string>& dataId) const {
    const std::vector<Engine::Ref<Set>> sets = MilestoneSets();
    const Engine::Ref<Set> fallback = DefaultMilestoneSet();
    return HandleOf(Selector::ById(sets, dataId, fallback.get()), sets, fallback);
}

}  // namespace Orvyn::Events::BalloonRise
