#include "support/shipped_game/walk_lists.h"

namespace {

// The treasure hunt opens at level 5 (its shipped remote value's unlock level); its button,
// popup and end view are made when the main scene starts, whatever the level.
constexpr int kUnlockLevel = 5;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/treasure_hunt",
    .catalogue = {{"features/TreasureHuntPopup", {kUnlockLevel}}, {"features/TreasureHuntEndView", {kUnlockLevel}}},
    .mainSceneViews = {"TreasureHuntPopup", "TreasureHuntEndView"},
    .fewestTaps = 2,
});

}  // namespace
