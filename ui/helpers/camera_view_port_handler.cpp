/*
 * Turns pixel bands into the camera's normalised viewport; both public entries differ only in the
 * bottom band they hand to Apply.
 */
#include "ui/helpers/camera_view_port_handler.h"

#include "engine/core/log.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/layout/safe_area_utility.h"

namespace Orvyn::UI {

void CameraViewPortHandler::ApplySafeArea() { Apply(BannerAdHeight()); }

void CameraViewPortHandler::ApplySafeAreaForMetaSetup() { Apply(180.0f); }

void CameraViewPortHandler::Apply(float bottomBand) {
    if (!camera) return;
    const Engine::Rect safe = SafeAreaUtility::GetSafeArea();
    const float screenHeight = SafeAreaUtility::GetResolution().y;
    if (screenHeight <= 0) {
        Engine::Log::Warning("CameraViewPortHandler: the screen has no height; the viewport is kept");
        return;
    }
    Engine::Rect viewport = camera->rect();
    // With a height of 2000, a safe area from 100 with height 1800 and a band of 180, y is 0.14
    // and height 0.81, so the top stays at 0.95.
    viewport.y = (safe.y + bottomBand) / screenHeight;
    viewport.height = (safe.height - bottomBand) / screenHeight;
    camera->SetRect(viewport);
}

}  // namespace Orvyn::UI
