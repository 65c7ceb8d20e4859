#pragma once

#include "ui/views/base_view.h"

namespace Orvyn::UI {

// A view that plays its show effect and then hides itself (unless the caller hides it by
// hand). The back key is swallowed while it is the top receiver.
class AnimatorRunnerView : public BaseView {
public:
    bool useManualHide = false;

    void AfterShowFxComplete() override;
    void OnBack() override {}
};

}  // namespace Orvyn::UI
