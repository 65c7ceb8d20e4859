/*
 * Declares the network error popup as this folder's share of the button walks.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// The call runs during static initialisation; nothing here reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "scenes",
    .catalogue =
        {
            {"Boot/NetworkErrorPopup"},
        },
    .mainSceneViews =
        {
            "NetworkErrorPopup",
        },
    .fewestTaps = 1,
});

}  // namespace
