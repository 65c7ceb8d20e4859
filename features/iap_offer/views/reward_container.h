#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "features/iap_offer/views/reward_view.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::IAPOffer {

// A pack's rewards in their slots: slot i shows reward i, slots past the last reward hide.
class RewardContainer : public KestrunFramework::CustomBehaviour {
public:
    static constexpr int kFlightIcons = 5;

    // Editor-set, in display order.
    std::vector<Engine::Ref<RewardView>> _rewardViews;

    void SetData(const std::vector<Foundation::RewardData>& rewardDatas);
    // The slot that shows reward i, when it has one.
    RewardView* ViewOf(std::size_t index) const;
    // The rewards' flights from the container, once they are granted: a reward of the character
    // gift queue flies as a gift, any other as five icons to its counter.
    void FlyRewards(const std::vector<Foundation::RewardData>& rewardDatas) const;
};

}  // namespace Orvyn::Feature::IAPOffer
