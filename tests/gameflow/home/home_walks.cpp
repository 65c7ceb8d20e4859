/*
 * Declares the walk settings for the home folder during static initialisation, through a constant
 * whose value nothing here reads.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/home",
    .catalogue =
        {
            {"home/HomeScreen/NotEnoughLeafPopup"},
        },
    .mainSceneViews =
        {
            "GameplayBar",
            "NotEnoughLeafPopup",
        },
    .mapScreen = true,
    .fewestTaps = 19,
});

}  // namespace
