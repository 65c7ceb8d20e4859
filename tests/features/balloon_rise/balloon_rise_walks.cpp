#include "support/shipped_game/walk_lists.h"

namespace {

// Balloon rise opens at level 4 (its shipped window's unlock level); its popups are built with the
// main scene, whatever the level. The information popup opens over the road.
constexpr int kUnlockLevel = 4;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/balloon_rise",
    .catalogue =
        {
            {"balloon_rise/BalloonRisePopup", {kUnlockLevel}},
            {"balloon_rise/BalloonRiseInfoPopup", {kUnlockLevel}},
        },
    .mainSceneViews = {"BalloonRisePopup", "BalloonRiseInfoPopup"},
    .fewestTaps = 2,
});

}  // namespace
