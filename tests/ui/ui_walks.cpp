/*
 * Registers the ui folder's walk lists during static initialisation: the constant exists so that
 * its initialiser calls Declare, and no code here reads it.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "ui",
    .catalogue =
        {
            {"Boot/LevelUpdateRewardPopup"},
            {"Boot/ReputationPopup"},
            {"Boot/RewardCollectionPopup"},
        },
    .mainSceneViews =
        {
            "ReputationPopup",
            "RewardCollectionPopup",
            "LevelUpdateRewardPopup",
            "GiftBox",
        },
    .fewestTaps = 5,
});

}  // namespace
