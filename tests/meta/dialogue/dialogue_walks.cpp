/*
 * Declares the dialogue folder's walk entry during static initialisation, before any test runs.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "meta/dialogue",
    .catalogue = {{"Dialogue/DialogsView"}},
    .mainSceneViews = {"DialogsView"},
    .fewestTaps = 1,
});

}  // namespace
