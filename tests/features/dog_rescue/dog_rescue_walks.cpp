#include "support/shipped_game/walk_lists.h"

namespace {

// Dog rescue opens at level 4 (its shipped window's unlock level); its popups are built with the
// main scene, whatever the level. The information popup opens over both.
constexpr int kUnlockLevel = 4;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/dog_rescue",
    .catalogue =
        {
            {"dog_rescue/DogRescueEventPlayPopup", {kUnlockLevel}},
            {"dog_rescue/DogRescueEventEndPopup", {kUnlockLevel}},
            {"dog_rescue/DogRescueInfoPopup", {kUnlockLevel}},
        },
    .mainSceneViews = {"DogRescueEventPlayPopup", "DogRescueEventEndPopup", "DogRescueInfoPopup"},
    .fewestTaps = 3,
});

}  // namespace
