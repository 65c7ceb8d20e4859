#include "support/shipped_game/walk_lists.h"

namespace {

// The shipped SDK stand-in's payload opens the pass from the first level.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/ad_pass",
    .catalogue = {{"ad_pass/AdPassView", {1}}},
    .mainSceneViews = {"AdPassView"},
    .fewestTaps = 1,
});

}  // namespace
