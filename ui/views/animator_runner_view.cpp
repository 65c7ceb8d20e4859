#include "ui/views/animator_runner_view.h"

namespace Orvyn::UI {

void AnimatorRunnerView::AfterShowFxComplete() {
    BaseView::AfterShowFxComplete();
    // The show callback may have destroyed the view.
    if (!useManualHide && IsAlive()) HideView();
}

}  // namespace Orvyn::UI
