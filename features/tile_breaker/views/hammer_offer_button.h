#pragma once

#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TileBreaker {

// The event screen's button of the hammer offer, with its own countdown to the event's end: a
// tap counts one opening of the offer and opens its popup; once the countdown has run out the
// button is hidden, as the offer ends with the event.
class HammerOfferButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<UI::BaseView> _hammerPackOfferView;

    void OnButtonClick();
    // Shows the button with its countdown to `endTime`, at whose end it hides itself; an end
    // already past hides it at once.
    void SetButton(Engine::DateTime endTime);
    void ShowButton();
    void HideButton();
    bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Orvyn::Feature::TileBreaker
