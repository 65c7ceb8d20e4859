#include "gameflow/loading/transition_view.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

void TransitionView::ShowView(Action onAnimationComplete) {
    _onAnimationComplete = std::move(onAnimationComplete);
    BaseView::ShowView();
}

void TransitionView::AfterShowFxComplete() {
    Engine::Ref<TransitionView> self(this);
    if (_onAnimationComplete) {
        // A copy: the action may show the curtain again with a new one.
        Action action = _onAnimationComplete;
        action();
    }
    if (self) BaseView::AfterShowFxComplete();
}

void TransitionView::AfterHideFxComplete() {
    gameObject()->SetActive(false);
    BaseView::AfterHideFxComplete();
}

void TransitionView::OnBack() {}

}  // namespace Orvyn::CoreGame
