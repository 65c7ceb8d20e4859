/*
 * Hands the star pass's five views, each paired with the unlock level, to the shipped-game walks
 * in a single call made during static initialization.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// The star pass opens at level 6 (its data asset's unlock level).
constexpr int kUnlockLevel = 6;

// Nothing reads this constant; it exists so that its initializer runs the call. Each view is named
// twice, with the folder prefix in the catalogue and without it in mainSceneViews, so a rename
// must change both.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/star_pass",
    .catalogue =
        {
            {"star_pass/StarPassView", {kUnlockLevel}},
            {"star_pass/StarPassInfoView", {kUnlockLevel}},
            {"star_pass/StarPassPurchaseOfferPopUp", {kUnlockLevel}},
            {"star_pass/StarPassLastChanceView", {kUnlockLevel}},
            {"star_pass/StarPassUnclaimedRewardView", {kUnlockLevel}},
        },
    .mainSceneViews = {"StarPassView", "StarPassInfoView", "StarPassPurchaseOfferPopUp", "StarPassLastChanceView",
                       "StarPassUnclaimedRewardView"},
    .fewestTaps = 1,
});

}  // namespace
