#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/tile_breaker/tile_breaker_ids.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TileBreaker {

// Where an item not found yet lies: the id of its top-left tile (row-major).
struct CurrentItemPositionData {
    TileBreakerItemId tileBreakerItemId = TileBreakerItemId::None;
    std::int32_t firstTileId = 0;
};
MZ_JSON_RECORD(CurrentItemPositionData, tileBreakerItemId, firstTileId)

// The board being played: the broken tiles in breaking order and the items not found yet.
struct CurrentBoardData {
    std::vector<std::int32_t> breackTileIdList;
    std::vector<CurrentItemPositionData> currentItemPositionDataList;

    // No entry of the id is left: the item was found.
    bool IsItemUnlocked(TileBreakerItemId id) const;
};
MZ_JSON_RECORD(CurrentBoardData, breackTileIdList, currentItemPositionDataList)

// The saved record of one run ("TileBreakerDataManager"); the keys are the field names, in this
// order, and are the file's format.
struct TileBreakerPlayerData {
    // The gift table chosen for the run; empty until chosen.
    std::string eventDataId;
    bool isEventAnnounced = false;
    // The intro popup was closed.
    bool isEventStarted = false;
    std::int32_t eventId = 0;
    Engine::DateTime eventStartDate = Engine::DateTime::MinValue();
    Engine::DateTime playerStartDate = Engine::DateTime::MinValue();
    bool isEventCompleted = false;
    bool isEventEnd = false;
    // The hammer balance: the hammer token's id and the hammers held.
    Foundation::RewardData currentTokenData;
    // Equals the board count once every board is cleared.
    std::int32_t currentBoardIndex = 0;
    std::int32_t eventRunCount = 1;
    std::int32_t energySpendCount = 0;
    Engine::DateTime lastEnegySpendResetTime = Engine::DateTime::MinValue();
    // 0 selects the first-session hammer table.
    std::int32_t daySessionCount = 0;
    std::int32_t totalHammerSpend = 0;
    std::int32_t previousIndexHammerSpend = 0;
    std::int32_t totalOfferOpenedUser = 0;
    std::int32_t totalOfferPurchaseCount = 0;
    std::vector<std::string> totalOfferPurchaseIDList;
    // Null between a cleared board and the next layout, and after the last board.
    std::optional<CurrentBoardData> boardData;
};
MZ_JSON_RECORD(TileBreakerPlayerData, eventDataId, isEventAnnounced, isEventStarted, eventId, eventStartDate,
               playerStartDate, isEventCompleted, isEventEnd, currentTokenData, currentBoardIndex, eventRunCount,
               energySpendCount, lastEnegySpendResetTime, daySessionCount, totalHammerSpend, previousIndexHammerSpend,
               totalOfferOpenedUser, totalOfferPurchaseCount, totalOfferPurchaseIDList, boardData)

}  // namespace Orvyn::Feature::TileBreaker
