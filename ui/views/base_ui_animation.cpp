/*
 * Holds the completion callback of a view's show or hide effect until Complete runs it, and
 * switches the tap blocker and the back key together.
 */
#include "ui/views/base_ui_animation.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "ui/guards/back_handler.h"

namespace Orvyn::UI {

// Starting again before the earlier effect completes replaces its callback, which is then dropped
// unrun.
void BaseUiAnimation::StartShowAnimation(Action onShow) { onShowComplete = std::move(onShow); }

void BaseUiAnimation::StartHideAnimation(Action action) { onHideComplete = std::move(action); }

void BaseUiAnimation::BlockInput(bool state) {
    if (Engine::Graphic* blocker = _tapBlockerImage.get()) blocker->gameObject()->SetActive(state);
    if (BackHandler* backHandler = GetBackHandler()) backHandler->SetCanBack(!state);
}

BackHandler* BaseUiAnimation::GetBackHandler() const { return ml() ? FindOne<BackHandler>() : nullptr; }

void BaseUiAnimation::Complete(Action& stored) {
    Action callback = std::exchange(stored, nullptr);
    if (callback) callback();
}

}  // namespace Orvyn::UI
