#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class CustomerSkeletonAnimation;

// The accepted popup: what the long order asks for and pays. Closed on the map screen, its
// go button takes the player to the board, where the card waits from then on.
class OrderRequestAcceptedView : public UI::BaseView {
public:
    Engine::Ref<Engine::Transform> charecterParentTransform;
    std::vector<Engine::Ref<Engine::Image>> orderItems;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;
    Engine::Ref<CustomerSkeletonAnimation> _customerSkeletonAnimation;
    bool isPopupHideFromMetaButton = false;

    void ShowView() override;
    using UI::BaseView::ShowView;
    void SetCharacter();
    void SetOrderItems();
    void ResetOrderItems();
    void SetRewardItemViews();
    void OnLetsGoClick();
    void AfterHideFxComplete() override;
    // The back key cannot close it: the player goes on through its button.
    void OnBack() override {}
};

}  // namespace Orvyn::CoreGame
