/*
 * Declares the two daily task views during static initialisation, both as catalogue entries and as
 * main scene views.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/daily_tasks",
    .catalogue =
        {
            {"features/DailyTaskPopup"},
            {"features/DailyTaskChefPassOffer"},
        },
    .mainSceneViews = {"DailyTaskPopup", "DailyTaskChefPassOffer"},
});

}  // namespace
