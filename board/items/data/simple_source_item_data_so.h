#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "foundation/component/component_id.h"
#include "foundation/values/ranges.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// One entry of a generator's weighted pool.
struct SourceItemData {
    KestrunFramework::ComponentId itemId;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(SourceItemData, itemId, probability)

// One stage of a generator's charges. Position 0 of staticItemIds is the stage's lowest charge,
// so it is produced by the tap that empties the stage.
struct SourceDropsData {
    // Seconds to refill one charge while the charge count lies in this stage.
    std::int32_t itemSpawnTime = 0;
    IntRange DropCountRange;
    std::vector<KestrunFramework::ComponentId> staticItemIds;

    // A size for the stage, uniform over both ends of the range; a range whose max lies below
    // its min gives min (logged).
    std::int32_t RandomDropsCount(Engine::RandomSource& random = Engine::Random::Source()) const;
};
MZ_JSON_RECORD(SourceDropsData, itemSpawnTime, DropCountRange, staticItemIds)

// The developer tools' export of a definition; dropCount is the stage's least size.
struct ItemSpwamProbabilityData {
    std::string itemId;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(ItemSpwamProbabilityData, itemId, probability)

struct SourceDropsData1 {
    std::int32_t itemSpawnTime = 0;
    std::int32_t dropCount = 0;
    std::vector<std::string> staticItemIds;
};
MZ_JSON_RECORD(SourceDropsData1, itemSpawnTime, dropCount, staticItemIds)

struct SourceDataExport {
    std::string itemId;
    std::vector<ItemSpwamProbabilityData> itemSpwamProbabilityData;
    std::vector<SourceDropsData1> sourceDropsDatas;
};
MZ_JSON_RECORD(SourceDataExport, itemId, itemSpwamProbabilityData, sourceDropsDatas)

// The definition of a timed generator: its price, its stages and its weighted pool. The stage
// sizes the questions below take are the saved record's stacksLimit, one entry per stage.
class SimpleSourceItemDataSO : public BaseItemDataSO {
public:
    Foundation::RewardData sellingCost;
    // Only the currency is read: a skip is paid in it.
    Foundation::RewardData rechargeCost;
    // Percent of the full first-stage time one watched advert removes from the cooldown.
    std::int32_t rechargePercentageForAd = 0;
    std::vector<SourceItemData> sourceItemDataList;
    std::vector<SourceDropsData> sourceDropsDataList;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetAllDropItemList(); }
    // The pool's ids in order, repeats kept.
    std::vector<std::string> GetAllDropItemList() const;
    std::vector<std::int32_t> GetProbabilityList() const;
    // A weighted index into the pool; -1 (logged) for an empty pool.
    int SelectedIndex(Engine::RandomSource& random = Engine::Random::Source()) const;
    // The id at a weighted index; "" (logged) for an empty pool.
    std::string GetRandomItem(Engine::RandomSource& random = Engine::Random::Source()) const;
    // The largest number of charges: every stage at its most.
    std::int32_t GetMaxDrops() const;

    // The stage holding charge k: the first whose running total of sizes exceeds k; 0 when
    // none does.
    static std::int32_t GetCurrentStackIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k);
    // k's position inside that stage; 0 when no stage holds it.
    static std::int32_t GetCurrentItemIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k);
    // The item the tap leaving k charges produces: the first pool entry during the first-time
    // tutorial, the stage's fixed item at k's position where it has one, else a weighted draw.
    std::string GetItemIdByIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k,
                                 Engine::RandomSource& random = Engine::Random::Source()) const;

    // "Food Truck Level 2. Tap to produce items."
    std::string GetDescription() const override;

    SourceDataExport GetData() const;
    // The export as JSON, on the error log, where the developers read it.
    void DebugData() const;
};
MZ_JSON_RECORD_DERIVED(SimpleSourceItemDataSO, BaseItemDataSO, sellingCost, rechargeCost, rechargePercentageForAd,
                       sourceItemDataList, sourceDropsDataList)

}  // namespace Orvyn::CoreGame
