#include "support/shipped_game/walk_lists.h"

namespace {

// The shipped configuration offers the packs from level 8, when the player runs out of energy on
// the board.
constexpr int kUnlockLevel = 8;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/super_charge_offer",
    .catalogue =
        {
            {"super_charge_offer/SuperChargeOfferPopup", {kUnlockLevel}},
            {"super_charge_offer/UltraChargeOfferPopup", {kUnlockLevel}},
            {"super_charge_offer/SuperChargeOfferPopupLeaveConfirmation", {kUnlockLevel}},
            {"super_charge_offer/UltraChargeOfferPopupLeaveConfirmation", {kUnlockLevel}},
        },
    .mainSceneViews = {"SuperChargeOfferPopup", "SuperChargeOfferPopupLeaveConfirmation", "UltraChargeOfferPopup",
                       "UltraChargeOfferPopupLeaveConfirmation"},
    .fewestTaps = 1,
});

}  // namespace
