/*
 * Calls ShippedGame::Declare with this folder's views while initialising a constant, so no test
 * has to call it.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "content/levels",
    .catalogue =
        {
            {"Levels/LevelCompleteView"},
        },
    .mainSceneViews =
        {
            "LevelCompleteView",
        },
    .fewestTaps = 1,
});

}  // namespace
