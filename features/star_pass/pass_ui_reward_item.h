#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::StarPass {

// The small reward tile of the two end popups: the reward's icon and its quantity.
class PassUIRewardItem : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Text> rewardText;

    void SetRewardItemUI(const Foundation::RewardData& rewardData);
    const Foundation::RewardData& Reward() const { return reward_; }

private:
    Foundation::RewardData reward_;
};

}  // namespace Orvyn::Feature::StarPass
