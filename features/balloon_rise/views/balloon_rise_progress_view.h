#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/fill_bar.h"
#include "ui/reward_fx/reward_target_location.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Events::BalloonRise {

// The event's widget on the merge board: the next milestone's rewards, the points collected
// toward it ("points/value", counting the points not yet applied to the road) and the time left.
// Once those points reach the milestone a go button glows, telling the player the popup will pay
// it. A tap opens the popup; the balloons' token flights land on its balloon.
class BalloonRiseProgressView : public KestrunFramework::CustomBehaviour, public IBalloonRiseProgressView {
public:
    // Editor-set.
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::FillBar> _progressFillBar;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _goButton;
    Engine::Ref<Engine::GameObject> _glowImageGO;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardViews;
    // Where the token flights land; its id is the balloons' category id.
    Engine::Ref<UI::RewardTargetLocation> balloonTarget;

    // Filled, with a countdown to the window's end that queues the popup's end state and hides
    // the widget; then shown.
    void ShowView() override;
    void HideView() override;
    // Leaves everything as it is once every milestone is paid.
    void UpdateView() override;
    bool IsShown() const override { return gameObject()->activeSelf(); }
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action);
    void OnProgressBarClick();

    bool IsGoButtonShown() const { return _goButton && _goButton->activeSelf(); }
};

}  // namespace Orvyn::Events::BalloonRise
