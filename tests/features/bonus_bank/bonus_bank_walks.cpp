#include "support/shipped_game/walk_lists.h"

namespace {

// The vault opens at level 6 (its data asset's unlock level).
constexpr int kUnlockLevel = 6;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/bonus_bank",
    .catalogue =
        {
            {"bonus_bank/BonusBankPopup", {kUnlockLevel}},
            {"bonus_bank/BonusBankLeaveConfirmation", {kUnlockLevel}},
        },
    .mainSceneViews = {"BonusBankPopup", "BonusBankLeaveConfirmation"},
    .fewestTaps = 1,
});

}  // namespace
