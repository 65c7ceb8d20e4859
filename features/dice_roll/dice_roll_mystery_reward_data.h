#pragma once

#include <string>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// One mystery card: the card's background, what it pays and the localisation term it shows.
struct DiceRollMysteryRewardData {
    std::string rewardBg;
    Foundation::RewardData reward;
    std::string rewardDescription;
};
MZ_JSON_RECORD(DiceRollMysteryRewardData, rewardBg, reward, rewardDescription)

}  // namespace Orvyn::Feature::DiceRollEvent
