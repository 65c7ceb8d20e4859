#pragma once

#include <cstddef>

#include "engine/scene/transform.h"
#include "gameflow/cloud_sync/data_sync_view.h"
#include "gameflow/cloud_sync/progress_override_view.h"

namespace Orvyn::CoreGame {

// The choice popup and its confirmation as the main scene holds them, with their English
// terms from assets/localisation/cloud_sync/.
struct CloudSyncPrefabs {
    static constexpr const char* kTermFolder = "cloud_sync";

    // Both views, inactive, under the parent; the choice is wired to its confirmation.
    static DataSyncView* BuildDataSyncView(Engine::Transform* parent);
    static ProgressOverrideView* BuildProgressOverrideView(Engine::Transform* parent);
    // Merges the feature's term files into the main localisation; the count of files read.
    static size_t AddTerms();
};

}  // namespace Orvyn::CoreGame
