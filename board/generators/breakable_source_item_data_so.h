#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "board/items/data/simple_source_item_data_so.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"

namespace Orvyn::CoreGame {

// One of the items a breakable generator may leave in its cell when it breaks.
struct BreakableSourceRewardData {
    KestrunFramework::ComponentId itemId;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(BreakableSourceRewardData, itemId, probability)

// The definition of a breakable generator: stacks of items taken one per tap, a cooldown before
// each stack after the first (that stack's itemSpawnTime), and the weighted break rewards.
class BreakableSourceItemDataSO : public BaseItemDataSO {
public:
    Foundation::RewardData sellingCost;
    // Only the currency is read: a skip is paid in it.
    Foundation::RewardData rechargeCost;
    std::vector<SourceItemData> sourceItemDataList;
    std::vector<SourceDropsData> sourceDropsDataList;
    std::vector<BreakableSourceRewardData> breakableSourceRewardDatas;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetAllDropItemList(); }
    std::vector<std::string> GetAllDropItemList() const;
    // The stack's fixed item at that position where it has one, else a weighted pool item.
    std::string GetItemIdByIndex(std::int32_t stackIndex, std::int32_t itemIndex,
                                 Engine::RandomSource& random = Engine::Random::Source()) const;
    std::vector<std::int32_t> GetProbabilityList() const;
    int SelectedIndex(Engine::RandomSource& random = Engine::Random::Source()) const;
    // "" (logged) for an empty pool.
    std::string GetRandomItem(Engine::RandomSource& random = Engine::Random::Source()) const;
    std::vector<std::int32_t> GetRewardProbabilityList() const;
    int RewardSelectedIndex(Engine::RandomSource& random = Engine::Random::Source()) const;
    // "" when there are no rewards.
    std::string GetRewardItem(Engine::RandomSource& random = Engine::Random::Source()) const;
    bool IsRewardAvailable() const { return !breakableSourceRewardDatas.empty(); }
    // The itemSpawnTime of the stack at the index, clamped into the stacks; 0 without stacks.
    std::int32_t GetIntervalTime(std::int32_t index) const;
    std::int32_t GetMaxDrops() const;
    std::string GetDescription() const override { return ChainLevelText() + "."; }

    // The event boards turn the definition into a fixed chest: one stack of the rewards' ids,
    // each repeated by its quantity, opening at once. It changes the shared asset in memory.
    void SetMSBRewardData(const std::vector<Foundation::RewardData>& rewards) override { UseRewardStack(rewards); }
    void SetMineBoardRewardData(const std::vector<Foundation::RewardData>& rewards) override {
        UseRewardStack(rewards);
    }

private:
    void UseRewardStack(const std::vector<Foundation::RewardData>& rewards);
};
MZ_JSON_RECORD_DERIVED(BreakableSourceItemDataSO, BaseItemDataSO, sellingCost, rechargeCost, sourceItemDataList,
                       sourceDropsDataList, breakableSourceRewardDatas)

}  // namespace Orvyn::CoreGame
