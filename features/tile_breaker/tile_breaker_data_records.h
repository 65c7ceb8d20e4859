#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/tile_breaker/tile_breaker_ids.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TileBreaker {

// One board of a run: its grid and the items hidden under it (each id has a catalogue entry).
struct TileBreakerBoardData {
    std::int32_t rowCount = 0;
    std::int32_t columnCount = 0;
    // The board's x and y scale on the screen.
    float boardScaleX = 1.0f;
    float boardScaleY = 1.0f;
    std::vector<TileBreakerItemId> itemIdList;
};
MZ_JSON_RECORD(TileBreakerBoardData, rowCount, columnCount, boardScaleX, boardScaleY, itemIdList)

// One hidden item of the catalogue: the rectangle of tiles it covers and its picture (a glyph of
// the colour emoji font) on the board and its plate.
struct TileBreakerItemSpaceData {
    TileBreakerItemId itemId = TileBreakerItemId::None;
    std::string itemSprite;
    std::int32_t rowOccupancyCount = 0;
    std::int32_t columnOccupancyCount = 0;

    std::int32_t Area() const { return rowOccupancyCount * columnOccupancyCount; }
};
MZ_JSON_RECORD(TileBreakerItemSpaceData, itemId, itemSprite, rowOccupancyCount, columnOccupancyCount)

// A running energy total and the hammers it pays when hit exactly.
struct EnergySpendHammerData {
    std::int32_t energySpendCount = 0;
    std::int32_t hammerCount = 0;

    EnergySpendHammerData() = default;
    EnergySpendHammerData(std::int32_t energy, std::int32_t hammers) : energySpendCount(energy), hammerCount(hammers) {}
};
MZ_JSON_RECORD(EnergySpendHammerData, energySpendCount, hammerCount)

// A board's cloche: its look and what it grants.
struct TileBreakerGiftRewardData {
    ClocheType clocheType = ClocheType::None;
    std::vector<Foundation::RewardData> giftRewardList;
};
MZ_JSON_RECORD(TileBreakerGiftRewardData, clocheType, giftRewardList)

}  // namespace Orvyn::Feature::TileBreaker
