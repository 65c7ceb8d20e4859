#pragma once

#include <string>

#include "contracts/tutorial/i_hot_plate_tutorial_screen.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_span.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::HotPlate {

// The entry choice over the plates screen: the free run while it is available, else tickets
// when the player has enough, else gems; the countdown to the next free run; only the gem
// counter shows above it. It takes the payment before it starts the run.
class HotPlateStartView : public UI::BaseView, public CoreGame::IHotPlateTutorialScreen {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    static constexpr const char* kShopLocation = "HotPlateStartPopup";
    static constexpr double kRaiseAgainSeconds = 0.5;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> timerContainer;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> freeButtonGo;
    Engine::Ref<Engine::GameObject> ticketButtonGo;
    Engine::Ref<Engine::GameObject> gemButtonGo;
    Engine::Ref<Engine::Text> ticketPriceText;
    Engine::Ref<Engine::Text> gemPriceText;
    Engine::Ref<UI::RewardItemView> _rewardItemView;

    void ShowView() override;
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;
    void OnBack() override { OnCloseButtonClick(); }
    void SetView();
    void SetTimerText(Engine::TimeSpan left);
    static std::string GetFormatTimeString(Engine::TimeSpan left);
    void ShowGemTopBar();
    void HideGemTopBar();
    void OnPlayButtonClick();
    void OnTicketPlayButtonClick();
    void OnGemPlayButtonClick();
    void OnCloseButtonClick() override;
    Engine::Transform* TutorialTarget() const override;
    void OnTutorialTap() override { OnPlayButtonClick(); }

private:
    Engine::Routine CountdownCO();
    Engine::Routine RaiseAgainCO();

    Engine::Coroutine countdown_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::HotPlate
