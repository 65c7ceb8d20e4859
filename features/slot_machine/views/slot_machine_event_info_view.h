#pragma once

#include "ui/views/base_view.h"

namespace Orvyn::Feature::SlotMachine {

// The rules of the machine; it has nothing of its own beyond showing them.
class SlotMachineEventInfoView : public UI::BaseView {};

}  // namespace Orvyn::Feature::SlotMachine
