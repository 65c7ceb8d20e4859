#pragma once

#include <vector>

#include "contracts/seams/loading_seams.h"
#include "engine/curves/gradient.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The curtain drawn over the screen while the game switches between the merge board and the
// map screen. Whoever shows it gets an action run when it is fully shown; the back key never
// closes it.
class TransitionView : public UI::BaseView, public ITransitionView {
public:
    // Background tints offered to the effect; the view's own steps do not read them.
    std::vector<Engine::Gradient> colorForBg;

    using BaseView::ShowView;
    // Keeps the action (replacing an earlier one) and shows the view as every view does.
    void ShowView(Action onAnimationComplete) override;
    using BaseView::HideView;
    void HideView(Action onHidden) override { BaseView::HideView(std::move(onHidden)); }
    // Runs the kept action (it stays kept), then the view's usual completion.
    void AfterShowFxComplete() override;
    // Switches its own object off, then the view's usual completion.
    void AfterHideFxComplete() override;
    void OnBack() override;

    bool HasAnimationCompleteAction() const { return static_cast<bool>(_onAnimationComplete); }

private:
    Action _onAnimationComplete;
};

}  // namespace Orvyn::CoreGame
