#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// Offers the running window's race: its join opens the gathering. The back key leaves it open.
class PoolPartyIntroView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Text> _grandPriceText;

    void ShowView() override;
    void OnBack() override {}
    void OnJoinButtonClick();
    void OnCloseButtonClick() override { HideView(); }
};

}  // namespace Orvyn::Feature::PoolParty
