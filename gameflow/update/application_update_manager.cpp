/*
 * Decides at start whether the game goes on or first shows the update popup. The normal path hands
 * out the remote values and then starts the managers. An optional update hands out the values
 * before the popup opens, because the popup's postpone button later starts only the managers. A
 * forced update does neither.
 */
#include "gameflow/update/application_update_manager.h"

#include <string>

#include "contracts/seams/update_seams.h"
#include "engine/core/log.h"
#include "foundation/development/i_development_manager.h"
#include "gameflow/update/application_update_popup.h"

namespace Orvyn::CoreGame {

void ApplicationUpdateManager::Init(const ApplicationUpdateConfigData& configData) {
    const std::int32_t version = ApplicationVersion();
    // The minimum is looked at only past this test, so a disabled config or a build at or above
    // the latest version starts normally. With latest 120 and minimum 100, build 120 passes, 110
    // gets an optional offer and 99 a forced one.
    if (!(version < configData.latestVersion && configData.isEnable)) {
        HandOutRemoteValues();
        InitManagers();
        return;
    }

    ApplicationUpdatePopup* popup = GetApplicationUpdatePopup();
    const bool forced = version < configData.minimumRequiredVersion;
    if (forced) {
        Engine::Log::Info("ApplicationUpdateManager: version " + std::to_string(version) + " is below the minimum " +
                          std::to_string(configData.minimumRequiredVersion) + "; the update is required");
        // Set before ShowView, so the popup appears already without its postpone button.
        if (popup) popup->SetPopupAsForceUpdate();
    } else {
        HandOutRemoteValues();
    }
    if (popup) {
        popup->ShowView();
        // From here an optional start continues from the popup's postpone click.
        return;
    }
    Engine::Log::Error("ApplicationUpdateManager: no ApplicationUpdatePopup in the library; the update cannot be offered");
    // An optional update nobody can be shown must not hold the start; a forced one still does.
    if (!forced) InitManagers();
}

std::int32_t ApplicationUpdateManager::ApplicationVersion() const {
    if (const auto* development = FindOne<Foundation::IDevelopmentManager>()) return development->ApplicationVersion();
    return Foundation::kShippedApplicationVersion;
}

ApplicationUpdatePopup* ApplicationUpdateManager::GetApplicationUpdatePopup() const {
    return FindOne<ApplicationUpdatePopup>();
}

IStartUpGameManager* ApplicationUpdateManager::GetGameManager() const { return FindOne<IStartUpGameManager>(); }

// Values must go out before InitManagers on each path that starts the managers.
void ApplicationUpdateManager::HandOutRemoteValues() const {
    IStartUpGameManager* gameManager = GetGameManager();
    IRemoteConfigManager* remoteConfig = gameManager ? gameManager->RemoteConfigManager() : nullptr;
    if (remoteConfig)
        remoteConfig->FetchAndUpdateData();
    else
        Engine::Log::Error("ApplicationUpdateManager: no GameManager or remote configuration in the library; no configuration values were handed out");
}

void ApplicationUpdateManager::InitManagers() const {
    if (IStartUpGameManager* gameManager = GetGameManager())
        gameManager->InitManagers();
    else
        Engine::Log::Error("ApplicationUpdateManager: no GameManager in the library; the managers were not started");
}

}  // namespace Orvyn::CoreGame
