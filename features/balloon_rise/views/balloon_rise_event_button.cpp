/*
 * Counts down to the window's end on the map button, then queues the popup's end state and hides
 * the button.
 */
#include "features/balloon_rise/views/balloon_rise_event_button.h"

#include "engine/core/bind_to.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"

namespace Orvyn::Events::BalloonRise {

namespace {

void StartCountdown(BalloonRiseEventButton& button) {
    const auto* source = button.ml() ? button.FindOne<IBalloonRiseViewSource>() : nullptr;
    CoreGame::RemainingTimerClock* clock = button._remainingTimerClock.get();
    // Without a view source or a clock the button still shows, but no countdown is set.
    if (!source || !clock) return;
    // The callback holds a plain reference to the button, so it is bound to the button.
    clock->SetEndTime(source->EventEndTime(), Engine::BindTo(&button, [&button] {
                          BalloonRisePopup::QueueEventEndPopup(button);
                          button.HideButton();
                      }));
}

}  // namespace

void BalloonRiseEventButton::Start() { StartCountdown(*this); }

void BalloonRiseEventButton::ShowButton() {
    // A button kept across windows counts down to the window it now shows.
    StartCountdown(*this);
    gameObject()->SetActive(true);
}

void BalloonRiseEventButton::HideButton() { gameObject()->SetActive(false); }

// The false means this tap is not reported as a manual popup view.
void BalloonRiseEventButton::OnButtonClick() { BalloonRisePopup::OpenFrom(*this, false); }

}  // namespace Orvyn::Events::BalloonRise
