#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// Shown in the hours before a window: the grand prize and the time until the race opens. It
// closes by itself once the window starts. The back key leaves it open.
class PoolPartyAnnoucementView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _grandPriceText;

    void ShowView() override;
    void OnBack() override {}
    void OnOKButtonClick() { HideView(); }
    void OnCloseButtonClick() override { HideView(); }
};

}  // namespace Orvyn::Feature::PoolParty
