#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// One reward on an order card: the reward's picture and "x" with its quantity.
class OrderRewardItemView : public KestrunFramework::CustomBehaviour {
public:
    Foundation::RewardData RewardData;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _rewardText;

    void SetView(const Foundation::RewardData& rewardData);
    // The side boards' rows show the quantity alone.
    void SetViewMiniGridOrder(const Foundation::RewardData& rewardData);
    // Hides the picture and the text; the view's own object stays.
    void HideView();

    const std::string& RewardId() const { return RewardData.rewardId.stringId; }
    Engine::Image* RewardImage() const { return _rewardImage.get(); }

private:
    void Show(const Foundation::RewardData& rewardData, std::string text);
};

}  // namespace Orvyn::CoreGame
