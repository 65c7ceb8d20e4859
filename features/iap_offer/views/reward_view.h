#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::IAPOffer {

// One reward of an offer's pack: the item's picture and the quantity as a plain number.
class RewardView : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardText;

    void SetData(const Foundation::RewardData& rewardData);
};

}  // namespace Orvyn::Feature::IAPOffer
