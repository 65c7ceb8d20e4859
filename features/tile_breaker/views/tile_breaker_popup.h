#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TileBreaker {

// The event's small popups: a text, a button and, where it has one, a countdown. The back key
// does nothing (the popups wait for their button).
class TileBreakerPopup : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    void OnBack() override {}
};

}  // namespace Orvyn::Feature::TileBreaker
