#include "gameflow/settings/credits_popup.h"

#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

void CreditsPopup::ShowView() {
    BaseView::ShowView();
    // Hiding deactivates the popup, which ends the routine; each show starts at the top.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Scroll());
}

Engine::Routine CreditsPopup::Scroll() {
    float value = 1;
    if (_scrollBar) _scrollBar->SetValue(value);
    // A duration of zero or less jumps to the end instead of dividing by it.
    if (_timeForFullScroll <= 0) {
        if (_scrollBar) _scrollBar->SetValue(0);
        co_return;
    }
    while (value > 0) {
        co_await Engine::NextFrame{};
        value -= Engine::Time::deltaTime() / _timeForFullScroll;
        if (_scrollBar) _scrollBar->SetValue(value);
    }
}

}  // namespace Orvyn::CoreGame
