#pragma once

#include "meta/tasks/task_system_interfaces.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::TaskSystem {

// Shown in place of the area unlock view when no area follows the completed one. Both its
// buttons only close it.
class NewAreaComingSoonPopup : public UI::BaseView, public INewAreaComingSoonPopup {
public:
    using BaseView::ShowView;

    void ShowView() override { BaseView::ShowView(); }
    void OnCloseClick();
    void OnContinueClick();
};

}  // namespace Orvyn::MetaGame::TaskSystem
