#pragma once

#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The completion popup of a served long order. Its collect button sends the rewards off and
// then runs the serve's next step; the rewards themselves are paid by the manager.
class OrderCompletedView : public UI::BaseView {
public:
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Engine::Text> orderCompleteText;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;

    void ShowView(NeighbourAction serveOrder);
    void ShowView() override;
    void OnCollectClick();
    // The back key cannot close it: the serve must go on through the collect button.
    void OnBack() override {}

private:
    Engine::Routine RewardClaimAnimation();

    NeighbourAction _serveOrder;
};

}  // namespace Orvyn::CoreGame
