#include "features/pool_party/pool_party_data_manager.h"

#include <string>

#include "features/pool_party/pool_party_race_rules.h"

namespace Orvyn::Feature::PoolParty {

void PoolPartyDataManager::Repair(PoolPartySavedData& record) {
    Clamp("currentIterationRaceNumber", record.currentIterationRaceNumber, 0, 1'000'000);
    if (!record.poolPartyRaceData) return;
    PoolPartyRaceData& race = *record.poolPartyRaceData;
    // The field is drawn once per race and cannot be drawn again without changing the race the
    // player sees; a field that is not one the draw can make drops the race (the player may
    // join again in the window).
    if (!PoolPartyRaceRules::IsField(race.playerRemainingOnMilestone)) {
        ReportRepaired("poolPartyRaceData.playerRemainingOnMilestone",
                       "is not eight counts falling from 100; the race is dropped");
        record.poolPartyRaceData.reset();
        return;
    }
    Clamp("poolPartyRaceData.currentMileStoneIndex", race.currentMileStoneIndex, 0, PoolPartyRaceRules::kMilestones);
    if (race.isRaceCompleted && race.currentMileStoneIndex < PoolPartyRaceRules::kMilestones) {
        ReportRepaired("poolPartyRaceData.isRaceCompleted",
                       "is set at milestone " + std::to_string(race.currentMileStoneIndex) + "; it is cleared");
        race.isRaceCompleted = false;
    }
    if (race.botDataList.size() > PoolPartyRaceRules::kStartBots) {
        ReportRepaired("poolPartyRaceData.botDataList",
                       "holds " + std::to_string(race.botDataList.size()) + " bots; the first " +
                           std::to_string(PoolPartyRaceRules::kStartBots) + " are kept");
        race.botDataList.resize(PoolPartyRaceRules::kStartBots);
    }
    race.currentMilestoneData.TimeGivenMinutes = race.currentMilestoneData.GetTimeGivenMinutes();
}

}  // namespace Orvyn::Feature::PoolParty
