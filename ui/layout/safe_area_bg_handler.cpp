/*
 * Sizes two background panels from the current safe area, screen height and banner height. Nothing
 * is remembered or watched, so SetView has to be called again when any of these change.
 */
#include "ui/layout/safe_area_bg_handler.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/layout/safe_area_utility.h"

namespace Orvyn::UI {

namespace {

// A panel that is not assigned is skipped, so either one may be left out.
void SetHeight(Engine::RectTransform* panel, float height) {
    if (!panel) return;
    panel->SetSizeDelta({panel->sizeDelta().x, height});
}

}  // namespace

void SafeAreaBGHandler::SetView() {
    const Engine::Rect safe = SafeAreaUtility::GetSafeArea();
    const float screenHeight = SafeAreaUtility::GetResolution().y;
    SetHeight(bannerAdBgPanelBottom.get(), safe.y + BannerAdHeight());
    // What remains above the safe area: height 2400 with safe.y 60 and safe.height 2240 leaves
    // 100.
    SetHeight(bannerAdBgPanelTop.get(), screenHeight - safe.height - safe.y);
}

void SafeAreaBGHandler::Test() const {
    const Engine::Rect safe = SafeAreaUtility::GetSafeArea();
    const float screenHeight = SafeAreaUtility::GetResolution().y;
    Engine::Log::Info(Engine::Culture::Format("{0} {1} {2} {3} {4}", safe.y, safe.height, screenHeight,
                                              screenHeight - safe.height - safe.y, safe.y));
}

}  // namespace Orvyn::UI
