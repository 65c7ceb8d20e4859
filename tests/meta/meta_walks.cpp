#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "meta",
    .catalogue =
        {
            {"meta/AssetUpdateAvailablePopup"},
            {"meta/AssetDownloadFailedPopup"},
            {"meta/AreaUnlockView"},
            {"meta/NewAreaComingSoonPopup"},
            {"meta/TodoTaskPopup"},
            {"meta/AreasView"},
            {"meta/OptionSelectionView"},
            {"meta/PictureView"},
        },
    // Area edit mode's toggle and back button show only while decorating; its walk finds none.
    .mainSceneViews = {"AssetUpdateAvailablePopup", "AssetDownloadFailedPopup", "AreaEditMode", "TodoTaskPopup",
                       "AreaUnlockView", "NewAreaComingSoonPopup", "AreasView", "OptionSelectionView"},
    .fewestTaps = 1,
});

}  // namespace
