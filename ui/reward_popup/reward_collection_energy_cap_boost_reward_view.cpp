#include "ui/reward_popup/reward_collection_energy_cap_boost_reward_view.h"

#include <cstdint>
#include <string>

namespace Orvyn::UI {

bool RewardCollectionEnergyCapBoostRewardView::CanShow(const Foundation::RewardData& rewardData) const {
    return rewardData.rewardId.stringId == RewardId;
}

void RewardCollectionEnergyCapBoostRewardView::SetRewardData(const Foundation::RewardData& rewardData) {
    // In 64 bits: the percentage of a large quantity does not fit the quantity's type.
    const std::int64_t percent = static_cast<std::int64_t>(rewardData.quantity) * 100 - 100;
    Write(_energyCapPlusText, "+" + std::to_string(percent));
    Write(_durationText, GetDurationText(rewardData.duration));
}

}  // namespace Orvyn::UI
