/*
 * Declares the daily reward popup's walk during static initialisation.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// Nothing reads the bool; initialising it makes the call.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/daily_reward",
    .catalogue = {{"features/DailyRewardPopup", {.level = 6}}},
    .mainSceneViews = {"DailyRewardPopup"},
    .fewestTaps = 1,
});

}  // namespace
