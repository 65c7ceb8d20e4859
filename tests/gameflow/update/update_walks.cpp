/*
 * Hands the update popup's folder, catalogue entry, scene view and tap minimum to ShippedGame
 * during static initialisation.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/update",
    .catalogue =
        {
            {"Update/ApplicationUpdatePopup"},
        },
    .mainSceneViews =
        {
            "ApplicationUpdatePopup",
        },
    .fewestTaps = 2,
});

}  // namespace
