#include "support/shipped_game/walk_lists.h"

namespace {

// The dice roll opens at level 3 (its shipped row's unlock level); its first board screen, its
// leave confirmation and its announcement popup are placed with the main scene, whatever the level.
// The road's chest box, an overlay of its own, is walked like the shared gift box.
constexpr int kUnlockLevel = 3;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/dice_roll",
    .catalogue = {{"dice_roll/DiceRollGamePlayView", {kUnlockLevel}},
                  {"dice_roll/DiceRollLeaveConfirmation", {kUnlockLevel}},
                  {"dice_roll/DiceRollAnnouncementPopUp", {kUnlockLevel}},
                  {"dice_roll/DiceRollMysteryCardView", {kUnlockLevel}},
                  {"dice_roll/DiceRollRewardRoadPopUp", {kUnlockLevel}},
                  {"dice_roll/DiceRollRewardView", {kUnlockLevel}},
                  {"dice_roll/DiceRollCashRainView", {kUnlockLevel}},
                  {"dice_roll/DiceRollVaultMatchView", {kUnlockLevel}},
                  {"dice_roll/DiceRollOfferView", {kUnlockLevel}},
                  {"dice_roll/DiceRollIAPOfferView", {kUnlockLevel}},
                  {"dice_roll/DiceRollInfoPopup", {kUnlockLevel}}},
    .mainSceneViews = {"DiceRollGamePlayView", "DiceRollLeaveConfirmation", "DiceRollAnnouncementPopUp",
                       "DiceRollMysteryCardView", "DiceRollRewardRoadPopUp", "DiceRollRewardView",
                       "DiceRollCashRainView", "DiceRollVaultMatchView", "DiceRollOfferView",
                       "DiceRollIAPOfferView", "DiceRollInfoPopup", "DiceRollChestBox"},
    .fewestTaps = 5,
});

}  // namespace
