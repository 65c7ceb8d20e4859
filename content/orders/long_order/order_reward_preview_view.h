#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// What the long order pays, opened from its card.
class OrderRewardPreviewView : public UI::BaseView {
public:
    Engine::Ref<Engine::Text> rewardPreviewText;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;

    void ShowView() override;
    using UI::BaseView::ShowView;
};

}  // namespace Orvyn::CoreGame
