#include "support/shipped_game/walk_lists.h"

namespace {

// Merge mania opens at level 3 (its shipped schedule's unlock level); its popups are made when
// the event loads at the end of the start, whatever the level.
constexpr int kUnlockLevel = 3;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/merge_mania",
    .catalogue =
        {
            {"merge_mania/MergeManiaEventPlayView", {kUnlockLevel}},
            {"merge_mania/MergeManiaEventEndView", {kUnlockLevel}},
        },
    .mainSceneViews = {"MergeManiaEventPlayView", "MergeManiaEventEndView"},
    .fewestTaps = 2,
});

}  // namespace
