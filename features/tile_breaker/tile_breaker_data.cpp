/*
 * Answers the lookups the tile breaker makes in its loaded data: item names and spaces, gift
 * tables, boards and the hammers an energy total pays. The lookups scan or index the lists and
 * change nothing; depending on the method, a miss yields null, the default gift table or 0. Gift
 * tables are chosen in two steps: one method picks an id by condition, another turns an id back
 * into its table without asking the conditions again.
 */
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/tile_breaker/energy_spend_task_data.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_gift_reward_data_so.h"
#include "features/tile_breaker/tile_breaker_ids.h"
#include "features/tile_breaker/tile_breaker_item_data_so.h"
#include "features/tile_breaker/tile_breaker_placement.h"
#include "features/tile_breaker/tile_breaker_player_data.h"

namespace Orvyn::Feature::TileBreaker {

std::string ItemName(TileBreakerItemId id) {
    switch (id) {
        case TileBreakerItemId::SodaBottle: return "SodaBottle";
        case TileBreakerItemId::IceCreamCone: return "IceCreamCone";
        case TileBreakerItemId::IceCreamCandy: return "IceCreamCandy";
        case TileBreakerItemId::GelatoTub: return "GelatoTub";
        case TileBreakerItemId::JuiceGlass: return "JuiceGlass";
        case TileBreakerItemId::SwirlCandy: return "SwirlCandy";
        case TileBreakerItemId::Cake: return "Cake";
        case TileBreakerItemId::None: break;
    }
    // Reached for None and for a value outside the enumerators, which a cast can produce.
    return "None";
}

bool CurrentBoardData::IsItemUnlocked(TileBreakerItemId id) const {
    // An entry in the list means the item is still locked, so an id that was never on this board
    // also reads as unlocked.
    for (const CurrentItemPositionData& entry : currentItemPositionDataList)
        if (entry.tileBreakerItemId == id) return false;
    return true;
}

// With the rows 10 paying 1 and 30 paying 2, the step is 20: a total of 40 pays nothing, while 50
// and 70 pay 2 each.
std::int32_t EnergySpendTaskData::GetEnegySpendWiseHammerCount(std::int32_t sessionCount,
                                                               std::int32_t energySpendCount) const {
    const std::vector<EnergySpendHammerData>& table =
        sessionCount == 0 ? firstSessionEnergySpendHammerDataList : otherSessionEnergySpendHammerDataList;
    if (table.empty()) return 0;
    for (const EnergySpendHammerData& row : table)
        if (row.energySpendCount == energySpendCount) return row.hammerCount;
    const EnergySpendHammerData& last = table.back();
    // Keeps the difference below positive. Without it a total of -10 against a last row of 30 and
    // a step of 20 would give -40, a multiple of the step, and pay.
    if (energySpendCount <= last.energySpendCount) return 0;
    // Widened to 64 bits because the difference of two 32-bit totals can overflow.
    const std::int64_t step = table.size() == 1
                                  ? last.energySpendCount
                                  : static_cast<std::int64_t>(last.energySpendCount) - table[table.size() - 2].energySpendCount;
    // Two equal last totals give a step of 0, which would divide by zero below; descending totals
    // give a negative one.
    if (step <= 0) return 0;
    return (static_cast<std::int64_t>(energySpendCount) - last.energySpendCount) % step == 0 ? last.hammerCount : 0;
}

void TileBreakerItemDataSO::RegisterType() { Engine::DataAssets::Register<TileBreakerItemDataSO>(); }

const TileBreakerItemSpaceData* TileBreakerItemDataSO::GetTileBreakerItemSpaceDataById(TileBreakerItemId id) const {
    for (const TileBreakerItemSpaceData& entry : tileBreakerItemSpaceDataList)
        if (entry.itemId == id) return &entry;
    return nullptr;
}

const TileBreakerGiftRewardData* TileBreakerGiftRewardDataSO::GetGiftRewardData(std::int32_t giftIndex) const {
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge one.
    if (giftIndex < 0 || giftIndex >= static_cast<std::int32_t>(giftRewardDataList.size())) return nullptr;
    return &giftRewardDataList[static_cast<std::size_t>(giftIndex)];
}

void TileBreakerEventDataSO::RegisterType() { Engine::DataAssets::Register<TileBreakerEventDataSO>(); }

std::string TileBreakerEventDataSO::GetGiftRewardDataSOId() const {
    for (const TileBreakerGiftRewardDataSO& table : giftRewardDataSOList)
        if (table.IsConditionPassed()) return table.dataId;
    return _defaultGiftRewardDataSO.dataId;
}

const TileBreakerGiftRewardDataSO& TileBreakerEventDataSO::GetGiftRewardDataSO(const std::string& eventDataId) const {
    for (const TileBreakerGiftRewardDataSO& table : giftRewardDataSOList)
        if (table.dataId == eventDataId) return table;
    return _defaultGiftRewardDataSO;
}

const TileBreakerBoardData* TileBreakerEventDataSO::GetTileBreakerBoardData(std::int32_t index) const {
    if (index < 0 || index >= BoardCount()) return nullptr;
    return &tileBreakerBoardDataList[static_cast<std::size_t>(index)];
}

void TileBreakerEventDataSO::CheckBoards(const TileBreakerItemDataSO& items) const {
    for (std::int32_t i = 0; i < BoardCount(); ++i) {
        // This only reports: the board stays in the list, so the indices of the others do not
        // shift. An empty text means no fault was found.
        const std::string fault = TileBreakerPlacement::LayoutFault(tileBreakerBoardDataList[static_cast<std::size_t>(i)], items);
        if (!fault.empty())
            Engine::Log::Error(std::string("TileBreakerEventDataSO: \"") + kAddress + "\" tileBreakerBoardDataList[" +
                               std::to_string(i) + "] can never be cleared (" + fault + "); the board is skipped");
    }
}

}  // namespace Orvyn::Feature::TileBreaker
