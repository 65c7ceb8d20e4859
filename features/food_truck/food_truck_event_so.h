#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "features/food_truck/race_data.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::Events::FoodTruckEvent {

// The food truck event's editor data: the weekly window and the announcement lead (both
// overwritten by the chosen remote row), and the races of one event, run in list order.
class FoodTruckEventSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "food_truck/FoodTruckEventData";

    Foundation::EventActivateData eventActivateData;
    // Hours before the start from which the event is announced.
    std::int32_t announcementHour = 0;
    std::vector<RaceData> raceDataList;

    static void RegisterType();

    std::int32_t RaceCount() const { return static_cast<std::int32_t>(raceDataList.size()); }
    // The race at the index; none before the first or past the last (every race has run).
    const RaceData* GetRaceDataByRaceIndex(std::int32_t raceIndex) const {
        if (raceIndex < 0 || raceIndex >= RaceCount()) return nullptr;
        return &raceDataList[static_cast<std::size_t>(raceIndex)];
    }
};
MZ_JSON_RECORD(FoodTruckEventSO, eventActivateData, announcementHour, raceDataList)

}  // namespace Orvyn::Events::FoodTruckEvent
