#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/event_kit/event_record_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

// The event's saved record ("DiceRollDataManager"), a component of the scene; the legacy
// preference "DiceRollSaveData" is imported once, and its key goes only once the imported
// record is on the disk. No record is saved as the JSON null.
//
// A wallet, counter or index read below 0 starts at 0, a mini-game that names none reads None
// and a multiplier below 1 reads 1; each repair is told in one line naming the file and field.
class DiceRollDataManager : public MetaGame::EventKit::EventRecordManager<DiceRollEventPlayerData> {
public:
    static constexpr const char* kDataId = "DiceRollDataManager";
    static constexpr const char* kLegacyPrefsKey = "DiceRollSaveData";

    DiceRollDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "DiceRoll") {}

    DiceRollEventPlayerData* GetSavedData() { return Get(); }
    bool SetSavedData(DiceRollEventPlayerData record) { return Set(std::move(record)); }
    bool HasSavedData() { return Has(); }
    bool ClearSavedData() { return Clear(); }

protected:
    void Repair(DiceRollEventPlayerData& record) override {
        Clamp("dice", record.dice, 0, kMaxCount);
        Clamp("notes", record.notes, 0, kMaxCount);
        Clamp("rollCountSinceMysteryCard", record.rollCountSinceMysteryCard, 0, kMaxCount);
        Clamp("rollCountSinceMiniGame", record.rollCountSinceMiniGame, 0, kMaxCount);
        Clamp("gemOfferPurchase", record.gemOfferPurchase, 0, kMaxCount);
        // A mini-game the record does not know is none, not the nearest one.
        if (record.currentRunningMiniGame < 0 || record.currentRunningMiniGame > 2) {
            ReportRepaired("currentRunningMiniGame",
                           "is " + std::to_string(record.currentRunningMiniGame) + "; it is set to 0 (no mini-game)");
            record.currentRunningMiniGame = 0;
        }
        Clamp("currentMultiplier", record.currentMultiplier, 1, kMaxCount);
    }

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::Feature::DiceRollEvent
