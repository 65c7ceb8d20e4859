#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/tile_breaker/energy_spend_task_data.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "features/tile_breaker/tile_breaker_gift_reward_data_so.h"

namespace Orvyn::Feature::TileBreaker {

class TileBreakerItemDataSO;

// The tile breaker's editor data (assets/data/tile_breaker/TileBreakerEventData.json); the
// remote configuration overwrites the six window fields at start-up.
class TileBreakerEventDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "tile_breaker/TileBreakerEventData";

    bool isEnable = false;
    // The core level from which the event is available.
    std::int32_t unlockLevel = 0;
    std::int32_t eventId = 0;
    // Hours before the start from which the event is announced.
    std::int32_t announcementHour = 0;
    Engine::DateTime eventStartDate = Engine::DateTime::MinValue();
    Engine::DateTime eventEndDate = Engine::DateTime::MinValue();
    // Conversation ids played on the first run only; empty for none.
    std::string eventStartConversation;
    std::string eventEndConversation;
    // In priority order; the default stands in when no condition passes.
    std::vector<TileBreakerGiftRewardDataSO> giftRewardDataSOList;
    TileBreakerGiftRewardDataSO _defaultGiftRewardDataSO;
    // Played in list order.
    std::vector<TileBreakerBoardData> tileBreakerBoardDataList;
    EnergySpendTaskData energySpendTaskData;
    // Hours after which the energy count of a session starts again.
    std::int32_t sessionTimerDiffInHour = 0;

    static void RegisterType();

    std::string GetGiftRewardDataSOId() const;
    // The table of the id, else the default.
    const TileBreakerGiftRewardDataSO& GetGiftRewardDataSO(const std::string& eventDataId) const;
    // Null outside the list.
    const TileBreakerBoardData* GetTileBreakerBoardData(std::int32_t index) const;
    std::int32_t BoardCount() const { return static_cast<std::int32_t>(tileBreakerBoardDataList.size()); }
    std::int32_t GetEnegySpendTaskRewardData(std::int32_t sessionCount, std::int32_t energySpendCount) const {
        return energySpendTaskData.GetEnegySpendWiseHammerCount(sessionCount, energySpendCount);
    }

    // One error line for each board no arrangement can fill (an item the catalogue lacks, one
    // larger than the grid, more item area than tiles): such a board could never be cleared and
    // its hammers would be wasted, so the manager skips it when it comes to it.
    void CheckBoards(const TileBreakerItemDataSO& items) const;
};
MZ_JSON_RECORD(TileBreakerEventDataSO, isEnable, unlockLevel, eventId, announcementHour, eventStartDate, eventEndDate,
               eventStartConversation, eventEndConversation, giftRewardDataSOList, _defaultGiftRewardDataSO,
               tileBreakerBoardDataList, energySpendTaskData, sessionTimerDiffInHour)

}  // namespace Orvyn::Feature::TileBreaker
