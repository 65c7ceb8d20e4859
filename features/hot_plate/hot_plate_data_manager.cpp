/*
 * Pulls a next free time saved more than two days past the game clock back to now and reports it;
 * exactly two days ahead is left alone.
 */
#include "features/hot_plate/hot_plate_data_manager.h"

#include "foundation/time/custome_timer.h"

namespace Orvyn::Feature::HotPlate {

void HotPlateDataManager::Repair(HotPlateSavedData& record) {
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    if (record.nextFreeHotPlateAvailableTime > now.AddDays(2)) {
        ReportRepaired("nextFreeHotPlateAvailableTime", "lies more than two days ahead; now is used");
        record.nextFreeHotPlateAvailableTime = now;
    }
}

}  // namespace Orvyn::Feature::HotPlate
