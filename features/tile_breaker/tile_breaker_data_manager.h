#pragma once

#include <cstdint>

#include "features/event_kit/event_record_manager.h"
#include "features/tile_breaker/tile_breaker_player_data.h"

namespace Orvyn::Feature::TileBreaker {

// The tile breaker's saved record ("TileBreakerDataManager"), a component of the scene that the
// manager finds in the library; the legacy preference "TileBreakerPlayerData" is imported once
// and deleted only after the file was written. No record (after a reset) is the JSON null.
//
// What a record read from the disk may not hold is repaired with one line naming the file and
// the field: counters and the hammer balance below 0 start at 0, a run number below 1 is 1, and
// a broken tile below 0 is dropped.
class TileBreakerDataManager : public MetaGame::EventKit::EventRecordManager<TileBreakerPlayerData> {
public:
    static constexpr const char* kDataId = "TileBreakerDataManager";
    static constexpr const char* kLegacyPrefsKey = "TileBreakerPlayerData";

    TileBreakerDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "TileBreaker") {}

    TileBreakerPlayerData* GetData() { return Get(); }
    bool SetData(TileBreakerPlayerData record) { return Set(std::move(record)); }
    bool ClearData() { return Clear(); }

protected:
    void Repair(TileBreakerPlayerData& record) override {
        Clamp("currentTokenData.quantity", record.currentTokenData.quantity, 0, kMaxCount);
        Clamp("currentBoardIndex", record.currentBoardIndex, 0, kMaxCount);
        Clamp("eventRunCount", record.eventRunCount, 1, kMaxCount);
        Clamp("energySpendCount", record.energySpendCount, 0, kMaxCount);
        Clamp("daySessionCount", record.daySessionCount, 0, kMaxCount);
        Clamp("totalHammerSpend", record.totalHammerSpend, 0, kMaxCount);
        Clamp("previousIndexHammerSpend", record.previousIndexHammerSpend, 0, kMaxCount);
        Clamp("totalOfferOpenedUser", record.totalOfferOpenedUser, 0, kMaxCount);
        Clamp("totalOfferPurchaseCount", record.totalOfferPurchaseCount, 0, kMaxCount);
        if (record.boardData) {
            std::vector<std::int32_t>& broken = record.boardData->breackTileIdList;
            const auto before = broken.size();
            std::erase_if(broken, [](std::int32_t id) { return id < 0; });
            if (broken.size() != before) ReportRepaired("boardData.breackTileIdList", "a tile id below 0 was dropped");
            for (CurrentItemPositionData& entry : record.boardData->currentItemPositionDataList)
                Clamp("boardData.currentItemPositionDataList.firstTileId", entry.firstTileId, 0, kMaxCount);
        }
    }

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::Feature::TileBreaker
