/*
 * Recognises the multiplier reward by its id and writes its two texts when the base class's Show
 * calls SetRewardData.
 */
#include "ui/reward_popup/reward_collection_puzzle_master_point2x_reward_view.h"

#include <string>

namespace Orvyn::UI {

bool RewardCollectionPuzzleMasterPoint2xRewardView::CanShow(const Foundation::RewardData& rewardData) const {
    return rewardData.rewardId.stringId == RewardId;
}

void RewardCollectionPuzzleMasterPoint2xRewardView::SetRewardData(const Foundation::RewardData& rewardData) {
    // The number comes from the quantity, not from the id: 2 reads "x2" and 3 would read "x3".
    Write(_multiplierText, "x" + std::to_string(rewardData.quantity));
    Write(_durationText, GetDurationText(rewardData.duration));
}

}  // namespace Orvyn::UI
