#pragma once

#include "engine/scene/transform.h"
#include "gameflow/notifications/local_notification_manager.h"

namespace Orvyn::CoreGame {

// The game scene's notification objects as the editor would have laid them out: the
// manager, and under it one object per generator, in the order they run, each with its
// content from assets/data/notifications/. Built inside the scene builder's construction
// scope, before the scene's library scans.
struct LocalNotificationsPrefab {
    static constexpr const char* kAssetFolder = "notifications/";

    static LocalNotificationManager* Build(Engine::Transform* parent = nullptr);
};

}  // namespace Orvyn::CoreGame
