/*
 * Hides the hammer offer's button for an end time already reached, or shows it and starts the
 * countdown whose end action hides it again, and sends a tap on to the offer's popup.
 */
#include "features/tile_breaker/views/hammer_offer_button.h"

#include "engine/core/bind_to.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Feature::TileBreaker {

void HammerOfferButton::OnButtonClick() {
    // The opening is reported before the popup is looked up, so it is reported even when no popup
    // view is assigned.
    if (auto* manager = FindOne<TileBreakerManager>()) manager->OnHammerOfferOpenedUser();
    if (UI::BaseView* offer = _hammerPackOfferView.get()) offer->ShowView();
}

void HammerOfferButton::SetButton(Engine::DateTime endTime) {
    // The clock's end action runs on its next tick; an offer already over never shows.
    if (endTime <= Foundation::CustomeTimer::GetCurrentTime()) {
        HideButton();
        return;
    }
    ShowButton();
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) {
        clock->SetEndTime(endTime, Engine::BindTo(this, [this] { HideButton(); }));
        clock->StartTimer();
    }
}

void HammerOfferButton::ShowButton() { gameObject()->SetActive(true); }

void HammerOfferButton::HideButton() { gameObject()->SetActive(false); }

}  // namespace Orvyn::Feature::TileBreaker
