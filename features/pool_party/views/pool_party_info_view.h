#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// The race's rules, opened from the race screen; the back key closes it.
class PoolPartyInfoView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Text> _grandPriceText;

    void ShowView() override;
    void OnButton_ContinueClick() { HideView(); }
};

}  // namespace Orvyn::Feature::PoolParty
