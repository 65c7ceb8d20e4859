#include "gameflow/loading/transition_view.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

void TransitionView::ShowView(Action onAnimationComplete) {
    _onAnimationComplete = std::move(onAnimationComplete);
    BaseView::ShowView();
}

void TransitionView::AfterShowFxComplete() {
    // The action may end this curtain's scene; the view's own completion runs only while it lives.
    auto showComplete = Engine::BindTo(this, [this] { BaseView::AfterShowFxComplete(); });
    if (_onAnimationComplete) {
        // A copy: the action may show the curtain again with a new one.
        Action action = _onAnimationComplete;
        action();
    }
    showComplete();
}

void TransitionView::AfterHideFxComplete() {
    gameObject()->SetActive(false);
    BaseView::AfterHideFxComplete();
}

void TransitionView::OnBack() {}

}  // namespace Orvyn::CoreGame
