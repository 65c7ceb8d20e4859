#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The confirmation after a choice between this device's progress and the cloud copy: one
// message for each direction. Closing it (or the back key) goes back to the choice.
class ProgressOverrideView : public UI::BaseView {
public:
    // The message that this device's progress will replace the cloud progress.
    Engine::Ref<Engine::GameObject> localToServerObject;
    // The message that the cloud progress will replace this device's.
    Engine::Ref<Engine::GameObject> serverToLocalObject;

    using UI::BaseView::ShowView;
    void Show(bool isServerSync, Action overrideAction, Action onCloseAction);
    void OnOverrideButton();
    void OnClose();
    // Leaving without confirming returns to the choice, as the close button does.
    void OnBack() override { OnClose(); }

    bool IsServerSync() const { return serverToLocalObject && serverToLocalObject->activeSelf(); }

private:
    Action overrideAction;
    Action onCloseAction;
};

}  // namespace Orvyn::CoreGame
