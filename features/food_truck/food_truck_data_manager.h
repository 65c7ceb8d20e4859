#pragma once

#include <cstdint>

#include "features/event_kit/event_record_manager.h"
#include "features/food_truck/food_truck_event_player_data.h"

namespace Orvyn::Events::FoodTruckEvent {

// The food truck event's saved record ("FoodTruckDataManager"), a component of the scene that
// the race manager finds in the library; the legacy preference "FoodTruckEventPlayerData" is
// imported once. No record is saved as the JSON null.
//
// What a record read from the disk may not hold is repaired with one line naming the file and
// the field: a negative race index or pending score starts at 0, a racer's score below 0 at 0,
// a place list longer than three or naming a racer twice or an id that is no racer is cut back
// to its sound entries, and a racer list that is not the player first with distinct bots is
// dropped with the race (the player is put back between races, keeping the window's progress).
class FoodTruckDataManager : public MetaGame::EventKit::EventRecordManager<FoodTruckEventPlayerData> {
public:
    static constexpr const char* kDataId = "FoodTruckDataManager";
    static constexpr const char* kLegacyPrefsKey = "FoodTruckEventPlayerData";

    FoodTruckDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "FoodTruck") {}

    FoodTruckEventPlayerData* GetPlayerData() { return Get(); }
    bool SetPlayerData(FoodTruckEventPlayerData record) { return Set(std::move(record)); }
    bool HasPlayerData() { return Has(); }
    bool ClearPlayerData() { return Clear(); }

protected:
    void Repair(FoodTruckEventPlayerData& record) override;

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::Events::FoodTruckEvent
