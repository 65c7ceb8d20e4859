/*
 * Shows the message for the chosen direction and keeps two actions, one for confirming and one for
 * closing; either exit hides the view, drops both and runs its own.
 */
#include "gameflow/cloud_sync/progress_override_view.h"

#include <utility>

namespace Orvyn::CoreGame {

void ProgressOverrideView::Show(bool isServerSync, Action overrideAction_, Action onCloseAction_) {
    overrideAction = std::move(overrideAction_);
    onCloseAction = std::move(onCloseAction_);
    if (serverToLocalObject) serverToLocalObject->SetActive(isServerSync);
    if (localToServerObject) localToServerObject->SetActive(!isServerSync);
    ShowView();
}

void ProgressOverrideView::OnOverrideButton() {
    HideView();
    // Both members are emptied before the call, so an action that calls Show again keeps what it
    // stores.
    Action action = std::move(overrideAction);
    overrideAction = nullptr;
    onCloseAction = nullptr;
    if (action) action();
}

void ProgressOverrideView::OnClose() {
    HideView();
    Action action = std::move(onCloseAction);
    onCloseAction = nullptr;
    overrideAction = nullptr;
    if (action) action();
}

}  // namespace Orvyn::CoreGame
