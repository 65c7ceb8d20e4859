/*
 * Declares the completion popup's catalogue entry and main-scene view to the walk lists.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "meta/completion",
    .catalogue = {{"meta/AreaCompletionPopup"}},
    .mainSceneViews = {"AreaCompletionPopup"},
});

}  // namespace
