#pragma once

#include "ui/reward_popup/reward_collection_special_reward_view.h"

namespace Orvyn::UI {

// The energy-cap boost in the reward popup: the boost as a percentage ("+100" for a
// doubled cap) and how long it lasts.
class RewardCollectionEnergyCapBoostRewardView : public RewardCollectionSpecialRewardView {
public:
    static constexpr const char* RewardId = "EnergyCapBoost";

    Engine::Ref<Engine::Text> _energyCapPlusText;

    bool CanShow(const Foundation::RewardData& rewardData) const override;
    void SetRewardData(const Foundation::RewardData& rewardData) override;
};

}  // namespace Orvyn::UI
