#pragma once

#include <functional>

#include "ui/views/base_view.h"

namespace Orvyn::Feature::SlotMachine {

// Guards leaving an ended edition while tokens or free spins are left: leaving runs the
// action and hides; its other button only closes it.
class SlotMachineEventEndConfirmView : public UI::BaseView {
public:
    using UI::BaseView::ShowView;
    void Show(std::function<void()> leave);
    void OnLeaveButtonClick();

private:
    std::function<void()> leaveAction;
};

}  // namespace Orvyn::Feature::SlotMachine
