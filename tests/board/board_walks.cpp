/*
 * Hands the board folder's view names and its tap minimum to ShippedGame::Declare while a
 * namespace constant is initialised, so no test calls it.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "board",
    .catalogue =
        {
            {"Board/DiscoveryView"},
            {"Board/InfoPopup"},
            {"Board/NewDiscoverdSourcePopup"},
            {"Board/RewardSelectionView"},
        },
    .mainSceneViews =
        {
            "DiscoveryView",
            "NewDiscoverdSourcePopup",
            "InfoPopup",
        },
    .fewestTaps = 9,
});

}  // namespace
