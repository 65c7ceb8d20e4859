#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/time/date_time.h"
#include "features/food_truck/i_food_truck_participate_popup.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// Offers the next race ("Race 2") with the time left in the event; its button enters the player in
// the race, its close puts the offer off (the map's button brings it back). The back key leaves
// it open: the player answers it or closes it.
class FoodTruckParticipatePopup : public UI::BaseView, public IFoodTruckParticipatePopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::LocalisationParams> _titleLoc;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    UI::BaseView* AsBaseView() override { return this; }
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) override;
    // The title takes the race number, then the popup shows.
    void ShowView() override;
    // Only a popup that shows is hidden.
    void HideView() override;
    void OnBack() override {}
    void OnLetsGoButtonClick();
};

}  // namespace Orvyn::Events::FoodTruckEvent
