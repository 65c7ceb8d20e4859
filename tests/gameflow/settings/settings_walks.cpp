/*
 * Registers the settings screens with the shared shipped-game walks: their catalogue entries,
 * their main scene views and a fewest-taps figure of 26.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

// Declare runs as this constant's initialiser; its value is not read here.
[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/settings",
    .catalogue =
        {
            {"settings/SettingsScreens/CreditsPopup"},
            {"settings/SettingsScreens/ProfileEditView"},
            {"settings/SettingsScreens/QuitGamePopup"},
            {"settings/SettingsScreens/SettingPopup"},
        },
    .mainSceneViews =
        {
            "SettingPopup",
            "ProfileEditView",
            "CreditsPopup",
            "QuitGamePopup",
        },
    .fewestTaps = 26,
});

}  // namespace
