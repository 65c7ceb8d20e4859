/*
 * Declares two catalogue entries, two main-scene views and a minimum of four taps while static
 * objects initialise, with no call from elsewhere.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/cloud_sync",
    .catalogue =
        {
            {"cloud_sync/DataSyncView"},
            {"cloud_sync/ProgressOverrideView"},
        },
    .mainSceneViews =
        {
            "DataSyncView",
            "ProgressOverrideView",
        },
    .fewestTaps = 4,
});

}  // namespace
