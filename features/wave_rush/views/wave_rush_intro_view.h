#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// The announcement of the coming window, or, while a window runs, the invitation to join:
// its join starts the race and opens the race screen. The back key leaves it open.
class WaveRushIntroView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::GameObject> _announcementGO;
    Engine::Ref<Engine::GameObject> _joinGO;

    void ShowView() override;
    void HideView() override;
    void SetView();
    void OnBack() override {}
    void OnJoinButtonClick();
    void OnOKButtonClick() { HideView(); }
    void OnCloseButtonClick() override { HideView(); }
};

}  // namespace Orvyn::Feature::WaveRush
