#pragma once

#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::IAP {

// Says that adverts are removed. Its one button runs the kept action (the restart) and closes
// it; the back key does nothing, so the restart is never skipped.
class RemoveAdSuccessPopup : public UI::BaseView {
public:
    Action _okAction;

    void Open(Action okAction);
    void OnOkButtonClick();
    void OnBack() override {}
};

}  // namespace Orvyn::CoreGame::IAP
