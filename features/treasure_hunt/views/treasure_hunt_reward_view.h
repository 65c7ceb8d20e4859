#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TreasureHunt {

// One reward of a card: the item's picture and "x" with the quantity.
class TreasureHuntRewardView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardCountText;

    void SetRewardData(const Foundation::RewardData& reward);
};

}  // namespace Orvyn::Feature::TreasureHunt
