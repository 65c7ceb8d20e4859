/*
 * Registers the shell folder with the shipped-game walks during static initialisation, before any
 * test runs: four prefabs, the same four as main-scene views, and the fewest taps expected.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/shell",
    .catalogue =
        {
            {"shell/CommunityPopup"},
            {"shell/LanguageSelectionView"},
            {"shell/RateUsPopup"},
            {"shell/TermsAndConditionPopup"},
        },
    .mainSceneViews =
        {
            "RateUsPopup",
            "CommunityPopup",
            "TermsAndConditionPopup",
            "LanguageSelectionView",
        },
    .fewestTaps = 12,
});

}  // namespace
