#pragma once

#include "ui/guards/i_quit_game_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Asks before leaving the game; the back key opens it when nothing else is open.
class QuitGamePopup : public UI::BaseView, public UI::IQuitGamePopup {
public:
    using BaseView::ShowView;
    void ShowView() override { BaseView::ShowView(); }
    void OnYesClick();
    void OnNoClick();
};

}  // namespace Orvyn::CoreGame
