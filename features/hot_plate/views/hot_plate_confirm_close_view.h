#pragma once

#include "engine/core/ref.h"
#include "features/hot_plate/views/rewards_holder.h"
#include "features/hot_plate/views/rounds_number_holder.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::HotPlate {

// Really give up after the fish and lose the pot? Continue goes back to the game-over view.
class HotPlateConfirmCloseView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    Engine::Ref<RewardsHolder> rewardsHolder;
    Engine::Ref<RoundsNumberHolder> roundsNumberHolder;

    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnCloseButtonClick() override {}
    void SetView();
    void OnContinueButtonClick();
    void OnExitButtonClick();
};

}  // namespace Orvyn::Feature::HotPlate
