/*
 * Reads screen metrics and the banner height afresh on each call, with no caching, so callers see
 * the current values.
 */
#include "ui/layout/safe_area_utility.h"

#include "engine/ui/screen.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/layout/i_game_ad_manager.h"

namespace Orvyn::UI {

Engine::Rect SafeAreaUtility::GetSafeArea() { return Engine::Screen::safeArea(); }

Engine::Vector2 SafeAreaUtility::GetResolution() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

float BannerAdHeight() {
    // Checked before the library search, so asking this early simply gives 0.
    if (!KestrunFramework::CustomBehaviour::ml()) return 0;
    const auto* ads = KestrunFramework::CustomBehaviour::FindOneInLibrary<IGameAdManager>();
    return ads ? ads->GetBannerAdHeight() : 0.0f;
}

}  // namespace Orvyn::UI
