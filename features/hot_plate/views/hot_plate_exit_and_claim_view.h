#pragma once

#include "engine/core/ref.h"
#include "features/hot_plate/views/rewards_holder.h"
#include "features/hot_plate/views/rounds_number_holder.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::HotPlate {

// Stop between lifts and take the pot home? Continue goes back to the round.
class HotPlateExitAndClaimView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    Engine::Ref<RewardsHolder> rewardsHolder;
    Engine::Ref<RoundsNumberHolder> roundsNumberHolder;

    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnCloseButtonClick() override { OnContinueButtonClick(); }
    void SetView();
    void OnContinueButtonClick();
    void OnClaimButtonClick();
};

}  // namespace Orvyn::Feature::HotPlate
