/*
 * Declares the hot plate feature's five views to ShippedGame as the program initialises its
 * statics, each with its unlock level in the catalogue and again by bare name among the main
 * scene's views.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// Hot plate opens at level 3 (its shipped row's unlock level).
constexpr int kUnlockLevel = 3;

// Nothing reads this bool; initialising it is what makes the call.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/hot_plate",
    .catalogue =
        {
            {"hot_plate/HotPlateView", {kUnlockLevel}},
            {"hot_plate/HotPlateStartView", {kUnlockLevel}},
            {"hot_plate/HotPlateGameOverView", {kUnlockLevel}},
            {"hot_plate/HotPlateConfirmCloseView", {kUnlockLevel}},
            {"hot_plate/HotPlateExitAndClaimView", {kUnlockLevel}},
        },
    .mainSceneViews = {"HotPlateView", "HotPlateStartView", "HotPlateGameOverView", "HotPlateConfirmCloseView",
                       "HotPlateExitAndClaimView"},
    .fewestTaps = 5,
});

}  // namespace
