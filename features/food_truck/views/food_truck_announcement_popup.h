#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "features/food_truck/i_food_truck_announcement_popup.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// Tells the player, in the hours before the start, that the race is coming, with the time left
// until it opens; it closes itself when the race opens.
class FoodTruckAnnouncementPopup : public UI::BaseView, public IFoodTruckAnnouncementPopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override { UI::BaseView::ShowView(); }
    // At the end the action runs (when given), then the popup hides.
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) override;
    void OnAwesomeButtonClicked();
    void OnCloseButtonClick() override;
};

}  // namespace Orvyn::Events::FoodTruckEvent
