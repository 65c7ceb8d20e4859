/*
 * Picks the set list the treasure hunt plays from and finds the purchase data of a card type.
 * Candidates gathers the lists and Default supplies the fallback; both GetCurrantEventGoalData
 * overloads pass them to the shared selector, one by condition and one by id. The selector answers
 * with a raw pointer, which HandleOf turns back into an owning handle. The lists are gathered
 * afresh on each call, so nothing is cached between calls.
 */
#include "features/treasure_hunt/treasure_hunt_all_set_so.h"

#include "engine/assets/data_assets.h"
#include "features/event_kit/conditional_set_selector.h"

namespace Orvyn::Feature::TreasureHunt {

namespace {

using Selector = MetaGame::EventKit::ConditionalSetSelector<TreasureHuntSetDataSO>;

// Matches by address, not by id, so two lists with the same id are kept apart. A pointer found in
// none of the lists, such as the default's own, gives the fallback.
Engine::Ref<TreasureHuntSetDataSO> HandleOf(const TreasureHuntSetDataSO* chosen,
                                            const std::vector<Engine::Ref<TreasureHuntSetDataSO>>& lists,
                                            const Engine::Ref<TreasureHuntSetDataSO>& fallback) {
    for (const Engine::Ref<TreasureHuntSetDataSO>& list : lists)
        if (list.get() == chosen) return list;
    return fallback;
}

}  // namespace

void TreasureHuntAllSetSO::RegisterType() {
    Engine::DataAssets::Register<TreasureHuntAllSetSO>();
    Engine::DataAssets::Register<TreasureHuntSetDataSO>();
}

std::vector<Engine::Ref<TreasureHuntSetDataSO>> TreasureHuntAllSetSO::Candidates() const {
    // Works on a copy, so setLists does not grow with each call. An address that fails to load is
    // left out and the rest keep their order: a list A made in code with addresses b and c, where
    // b fails, gives A, c.
    std::vector<Engine::Ref<TreasureHuntSetDataSO>> lists = setLists;
    for (const std::string& address : _treasureHuntSetDataSO)
        if (Engine::Ref<TreasureHuntSetDataSO> list = Engine::DataAssets::Load<TreasureHuntSetDataSO>(address))
            lists.push_back(list);
    return lists;
}

Engine::Ref<TreasureHuntSetDataSO> TreasureHuntAllSetSO::Default() const {
    // A default made in code wins over the address. With neither, the handle is empty and the
    // caller must cope with having no list.
    if (defaultSetList) return defaultSetList;
    if (_defaultTreasureHuntSetDataSO.empty()) return {};
    return Engine::DataAssets::Load<TreasureHuntSetDataSO>(_defaultTreasureHuntSetDataSO);
}

Engine::Ref<TreasureHuntSetDataSO> TreasureHuntAllSetSO::GetCurrantEventGoalData() const {
    const auto lists = Candidates();
    const Engine::Ref<TreasureHuntSetDataSO> fallback = Default();
    return HandleOf(Selector::ByCondition(lists, fallback.get()), lists, fallback);
}

Engine::Ref<TreasureHuntSetDataSO> TreasureHuntAllSetSO::GetCurrantEventGoalData(const std::string& dataId) const {
    const auto lists = Candidates();
    const Engine::Ref<TreasureHuntSetDataSO> fallback = Default();
    return HandleOf(Selector::ById(lists, dataId, fallback.get()), lists, fallback);
}

const CommonPurchaseSystem::BasePurchaseDataSO* TreasureHuntAllSetSO::GetPurchaseDataSO(
    TreasureHuntPurchaseType type) const {
    for (const TreasureHuntPurchaseData& entry : treasureHuntPurchaseData)
        if (entry.treasureHuntPurchaseType == type) return entry.basePurchaseDataSO.get();
    return nullptr;
}

}  // namespace Orvyn::Feature::TreasureHunt
