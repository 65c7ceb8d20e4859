/*
 * Answers the two buttons of the update popup. The store button leaves the popup open, while the
 * postpone button closes it and starts the managers, which the update gate left waiting. The force
 * flag blocks that second path.
 */
#include "gameflow/update/application_update_popup.h"

#include "contracts/seams/update_seams.h"
#include "engine/core/log.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

void ApplicationUpdatePopup::SetPopupAsForceUpdate() {
    _forceUpdate = true;
    if (Engine::GameObject* button = updateLater.get()) button->SetActive(false);
}

void ApplicationUpdatePopup::OnUpdateNowClick() {
    auto phone = Platform::Services::Phone();
    if (!phone || !phone->OpenUrl(StoreLink()))
        Engine::Log::Warning("ApplicationUpdatePopup: the store page could not be opened: " + StoreLink());
}

void ApplicationUpdatePopup::OnUpdateLaterClick() {
    // Checked here as well as hiding the button, so a click that still arrives cannot start the
    // game.
    if (_forceUpdate) {
        Engine::Log::Warning("ApplicationUpdatePopup: this update is required and cannot be postponed");
        return;
    }
    HideView();
    if (IStartUpGameManager* gameManager = GetGameManager())
        gameManager->InitManagers();
    else
        Engine::Log::Error("ApplicationUpdatePopup: no GameManager in the library; the managers were not started");
}

// Left empty on purpose: closing here would leave the start waiting, since only the postpone click
// resumes it.
void ApplicationUpdatePopup::OnBack() {}

std::string ApplicationUpdatePopup::StoreLink() const { return "market://details?id=" + applicationStoreId; }

IStartUpGameManager* ApplicationUpdatePopup::GetGameManager() const { return FindOne<IStartUpGameManager>(); }

}  // namespace Orvyn::CoreGame
