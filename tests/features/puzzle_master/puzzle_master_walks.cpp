#include "support/shipped_game/walk_lists.h"

namespace {

// Puzzle master's popups are built with the main scene; the SDK stand-in starts its day from the
// first start, whatever the level. The explanation opens over the goals popup.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/puzzle_master",
    .catalogue = {{"puzzle_master/PuzzleMasterMainView"}, {"puzzle_master/PuzzleMasterInfoView"}},
    .mainSceneViews = {"PuzzleMasterMainView", "PuzzleMasterInfoView"},
    .fewestTaps = 2,
});

}  // namespace
