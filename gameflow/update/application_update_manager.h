#pragma once

#include <cstdint>

#include "foundation/component/custom_behaviour.h"
#include "gameflow/update/application_update_config_data.h"

namespace Orvyn::CoreGame {

class ApplicationUpdatePopup;
class IStartUpGameManager;

// The gate between the remote configuration and the manager initialisation. Below the
// configured latest version the player is offered an update; below the minimum version the
// update is forced and the start goes no further.
class ApplicationUpdateManager : public KestrunFramework::CustomBehaviour {
public:
    // Editor switch for the QA entry; the gate does not read it.
    bool canHelp = false;

    void Init(const ApplicationUpdateConfigData& configData);

    // The build's version: the developer settings' when present, else the shipped value.
    std::int32_t ApplicationVersion() const;

    ApplicationUpdatePopup* GetApplicationUpdatePopup() const;
    IStartUpGameManager* GetGameManager() const;

private:
    void HandOutRemoteValues() const;
    void InitManagers() const;
};

}  // namespace Orvyn::CoreGame
