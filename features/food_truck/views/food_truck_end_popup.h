#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "features/food_truck/i_food_truck_end_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::FoodTruckEvent {

// Closes the event for the week: encouragement when no race was ever closed, else the promise of
// the next contest. Its close asks the manager to start over, which it does only once the week's
// window has passed.
class FoodTruckEndPopup : public UI::BaseView, public IFoodTruckEndPopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kFailTerm = "Try harder next time!";
    static constexpr const char* kBackAgainTerm = "The contest will be back again with more challenges!";

    // Editor-set.
    Engine::Ref<Engine::LocalisedText> descriptionText;

    UI::BaseView* AsBaseView() override { return this; }
    void ShowPopup(bool isPlayerFail) override;
    void OnCloseButtonClick() override;
};

}  // namespace Orvyn::Events::FoodTruckEvent
