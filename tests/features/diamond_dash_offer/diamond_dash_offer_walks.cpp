#include "support/shipped_game/walk_lists.h"

namespace {

// The shipped configuration offers the packs from level 8, when a gem spend falls short.
constexpr int kUnlockLevel = 8;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/diamond_dash_offer",
    .catalogue =
        {
            {"diamond_dash_offer/DiamondDashOfferView", {kUnlockLevel}},
            {"diamond_dash_offer/DiamondDashOfferLeaveConfirmation", {kUnlockLevel}},
        },
    .mainSceneViews = {"DiamondDashOfferView", "DiamondDashOfferLeaveConfirmation"},
    .fewestTaps = 1,
});

}  // namespace
