#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/widgets/scrollbar.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The credits, scrolling from top to bottom by themselves at each show.
class CreditsPopup : public UI::BaseView {
public:
    Engine::Ref<Engine::Scrollbar> _scrollBar;
    // Seconds from the top to the bottom.
    float _timeForFullScroll = 20;

    using BaseView::ShowView;
    void ShowView() override;
    void OnClose() { HideView(); }

private:
    Engine::Routine Scroll();
};

}  // namespace Orvyn::CoreGame
