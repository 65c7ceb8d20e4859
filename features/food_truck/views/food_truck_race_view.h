#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "engine/time/date_time.h"
#include "features/food_truck/views/food_truck_race_player_view.h"
#include "features/food_truck/views/food_truck_reward_view.h"
#include "features/food_truck/food_truck_event_player_data.h"
#include "features/food_truck/i_food_truck_race_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// The popup on which a race is seen: five lanes (the player first, then the bots), the race's
// number and goal, the rewards of places 1 to 3 behind their gifts, the places' badges and the
// time left. Opening it moves the race forward: the manager brings every score up to date, the
// trucks drive to their new scores (reporting those that reach the goal, in lane order), and once
// every lane has finished the manager checks whether the race is over. While the trucks move a
// blocker takes every tap and the back key does nothing.
class FoodTruckRaceView : public UI::BaseView, public IFoodTruckRaceView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::LocalisationParams> _titleLoc;
    Engine::Ref<Engine::Text> _finalGoalText;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<UI::BaseView> _eventInfoPopup;
    Engine::Ref<Engine::GameObject> _tapBlocker;
    Engine::Ref<Engine::GameObject> _letsGoButton;
    std::vector<Engine::Ref<FoodTruckRewardView>> _foodTruckRewardViewList;
    std::vector<Engine::Ref<FoodTruckRacePlayerView>> _foodTruckRacePlayerViewList;
    std::vector<Engine::Ref<Engine::GameObject>> rankSpriteList;

    UI::BaseView* AsBaseView() override { return this; }
    bool IsShowing() const override { return IsActive(); }
    // The race's number, goal and rewards, and lane i for racer i.
    void SetView(const std::vector<PlayerRaceData>& playerRaceDataList) override;
    // The countdown to the event's end; at its end the go button hides, then the action runs.
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) override;
    // A view already showing stays as it is; otherwise scores, trucks, badges, the end check.
    void ShowView() override;
    void HideView() override;
    void OnBack() override {}

    void OnLetsGoButtonClick();
    void OnCloseButtonClick() override;
    void OnInfoButtonClick();
    void OnGiftClick(std::int32_t rank);

    void UpdateRankSprite();
    void UpdateProgressView();

    // The trucks are moving (the blocker is up).
    bool IsAnimating() const { return lanesRunning_ > 0; }
    void AfterHideFxComplete() override;

private:
    void OnLaneComplete();
    void AllLanesComplete();
    void SetBlocker(bool on);

    std::int32_t lanesRunning_ = 0;
    bool hideFromLetsGo_ = false;
};

}  // namespace Orvyn::Events::FoodTruckEvent
