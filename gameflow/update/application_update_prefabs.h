#pragma once

#include "engine/scene/transform.h"
#include "gameflow/update/application_update_popup.h"

namespace Orvyn::CoreGame {

// The update popup as an editor would have laid it out: a dimmed backdrop, a panel with a
// title, a message, the update button and the postpone button, wired to the popup.
struct ApplicationUpdatePrefabs {
    static constexpr const char* kPopupPrefab = "Update/ApplicationUpdatePopup";

    static void Register();
    // The popup under the parent (a canvas), switched off until shown.
    static ApplicationUpdatePopup* BuildApplicationUpdatePopup(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame
