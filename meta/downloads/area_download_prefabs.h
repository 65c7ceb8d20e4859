#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "meta/downloads/asset_download_failed_popup.h"
#include "meta/downloads/asset_update_available_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::AssetManagement {

// The area download's popups as an editor would have laid them out: the download popup (a
// dimmed backdrop, a panel with its title and message, a progress bar with its percentage
// under it, and the download button, hidden until a try has failed) and the download-failed
// popup (its message and a retry button).
struct AreaDownloadPrefabs {
    static constexpr const char* kAssetUpdateAvailablePopup = "meta/AssetUpdateAvailablePopup";
    static constexpr const char* kAssetDownloadFailedPopup = "meta/AssetDownloadFailedPopup";

    static constexpr Engine::Color kBarBackColour = UI::Palette::kTrackNavy;
    static constexpr Engine::Color kBarFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kDownloadColour = UI::Palette::kClaimGreen;
    static constexpr float kBarWidth = 600;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The popup under the parent (a canvas), switched off until shown.
    static AssetUpdateAvailablePopup* BuildAssetUpdateAvailablePopup(Engine::Transform* parent);
    static AssetDownloadFailedPopup* BuildAssetDownloadFailedPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::AssetManagement
