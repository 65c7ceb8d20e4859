#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "features/food_truck/i_food_truck_event_progress_view.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Events::FoodTruckEvent {

// The race's widget on the merge board: the player's score (with the energy spent since the race
// view last opened) against the goal, the player's place and the time left. A tap opens the race.
class FoodTruckEventProgressView : public KestrunFramework::CustomBehaviour, public IFoodTruckEventProgressView {
public:
    // Editor-set.
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::UIPerfectFill> _progressFillBar;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    std::string _fullAnimationName;
    std::string _defaultAnimationName;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::GameObject>> rankSpriteList;
    std::function<void()> _progressViewClickAction;

    // At the end the action runs, then an automatic popup view is reported.
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) override;
    void RegisterProgressViewClickAction(std::function<void()> action) override {
        _progressViewClickAction = std::move(action);
    }
    void SetProgress(std::int32_t currentScore, std::int32_t raceGoal, std::int32_t playerRank) override;
    void ShowView() override;
    void HideView() override;
    void OnProgressViewClick();
    bool IsShown() const;
};

}  // namespace Orvyn::Events::FoodTruckEvent
