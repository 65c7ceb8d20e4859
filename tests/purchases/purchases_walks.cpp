/*
 * Registers the purchases folder's four popups, listed both as catalogue entries and as main-scene
 * views, through a static initialiser.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// Nothing reads the value; the variable exists so that Declare runs during static initialisation.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "purchases",
    .catalogue =
        {
            {"purchases/NoAdAvailablePopup"},
            {"purchases/AdBreakPopup"},
            {"purchases/RemoveAdPopup"},
            {"purchases/RemoveAdSuccessPopup"},
        },
    .mainSceneViews =
        {
            "NoAdAvailablePopup",
            "AdBreakPopup",
            "RemoveAdPopup",
            "RemoveAdSuccessPopup",
        },
    .fewestTaps = 2,
});

}  // namespace
