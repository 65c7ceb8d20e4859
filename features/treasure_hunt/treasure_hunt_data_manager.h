#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/treasure_hunt/treasure_hunt_data.h"

namespace Orvyn::Feature::TreasureHunt {

// The treasure hunt's saved progress ("TreasureHuntDataManager"), a component of the scene that
// the handler finds in the library; the legacy preference is imported once. Values out of range
// are held within it, each told in one line: a negative set index or card count, a card of an
// unknown purchase type (it becomes an advert card: a broken type neither gives a store card
// away nor asks for money) and a reward quantity outside 1 to 100,000 (the card's reward goes).
class TreasureHuntDataManager : public MetaGame::EventKit::EventRecordManager<TreasureHuntProgressData> {
public:
    static constexpr const char* kDataId = "TreasureHuntDataManager";
    static constexpr const char* kLegacyPrefsKey = "TreasureHuntProgressData";

    TreasureHuntDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "TreasureHunt") {}

    // The record, loaded on first use; null when there is none.
    TreasureHuntProgressData* GetData() { return Get(); }
    // Makes it the record and saves it; false when the write did not happen.
    bool SetData(TreasureHuntProgressData record) { return Set(std::move(record)); }

protected:
    void Repair(TreasureHuntProgressData& record) override;
};

}  // namespace Orvyn::Feature::TreasureHunt
