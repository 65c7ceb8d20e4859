#pragma once

#include "ui/reward_popup/reward_collection_special_reward_view.h"

namespace Orvyn::UI {

// The puzzle-master point multiplier in the reward popup: "x2" and how long it lasts.
class RewardCollectionPuzzleMasterPoint2xRewardView : public RewardCollectionSpecialRewardView {
public:
    static constexpr const char* RewardId = "PuzzleMaster2x";

    Engine::Ref<Engine::Text> _multiplierText;

    bool CanShow(const Foundation::RewardData& rewardData) const override;
    void SetRewardData(const Foundation::RewardData& rewardData) override;
};

}  // namespace Orvyn::UI
