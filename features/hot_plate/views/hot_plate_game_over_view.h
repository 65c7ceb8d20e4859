#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/hot_plate/views/rewards_holder.h"
#include "features/hot_plate/views/rounds_number_holder.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::HotPlate {

// The fish was found: revive by an advert (when one is available) or by gems, or give up. It
// shows its own copy of the pot and the round strip while the plates screen's are hidden.
class HotPlateGameOverView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    static constexpr const char* kAdViewName = "HotPlate";
    static constexpr const char* kShopLocation = "HotPlateGameOverPopup";

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<RewardsHolder> rewardsHolder;
    Engine::Ref<Engine::GameObject> adReviveButtonGO;
    Engine::Ref<Engine::Text> gemPriceText;
    Engine::Ref<RoundsNumberHolder> roundsNumberHolder;

    void ShowView() override;
    void ShowWithoutFx() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnCloseButtonClick() override {}
    void SetView();
    void ShowGemTopBar();
    void HideGemTopBar();
    void AdCompleted();
    void OnAdFailed() {}
    void OnAdReviveButtonClick();
    void OnPlayOnButtonClick();
    void OnGiveUpButtonClick();

private:
    void ShowPlatesParts(bool shown);

    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::HotPlate
