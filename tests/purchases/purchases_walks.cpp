#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "purchases",
    .catalogue =
        {
            {"purchases/NoAdAvailablePopup"},
            {"purchases/AdBreakPopup"},
        },
    .mainSceneViews =
        {
            "NoAdAvailablePopup",
            "AdBreakPopup",
        },
    .fewestTaps = 2,
});

}  // namespace
