#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// The window has closed. Closed or confirmed, once it has hidden the event ends and the next
// window is evaluated at once. The back key leaves it open.
class PoolPartyEndView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Text> _grandPriceText;

    void ShowView() override;
    void OnBack() override {}
    void OnEndButtonClick() { HideView(); }
    void OnCloseButtonClick() override { HideView(); }
    void SetView();
};

}  // namespace Orvyn::Feature::PoolParty
