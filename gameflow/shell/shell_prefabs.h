#pragma once

#include "engine/scene/transform.h"
#include "gameflow/shell/community_popup.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/terms_and_condition_popup.h"

namespace Orvyn::CoreGame {

// The shell popups as an editor would have laid them out, each a dimmed backdrop with a
// panel, wired to its component and registered as a template. Their terms are the shell term
// set of the localisation folder; their data assets are under data/shell/.
struct ShellPrefabs {
    static constexpr const char* kRateUsPopup = "shell/RateUsPopup";
    static constexpr const char* kCommunityPopup = "shell/CommunityPopup";
    static constexpr const char* kTermsPopup = "shell/TermsAndConditionPopup";
    static constexpr const char* kLanguageSelectionView = "shell/LanguageSelectionView";
    // The rate-us popup's five stars: the experience star's glyph, as there is no art.
    static constexpr const char* kStarSprite = "home/icons/xp_star";

    // Registers every template (again, replacing earlier ones) and the data asset types.
    static void Register();
    static void RegisterDataAssetTypes();

    // Each under the parent (a canvas), switched off until shown.
    static RateUsPopup* BuildRateUsPopup(Engine::Transform* parent);
    static CommunityPopup* BuildCommunityPopup(Engine::Transform* parent);
    static TermsAndConditionPopup* BuildTermsPopup(Engine::Transform* parent);
    // One button per enabled language of the localisation, in its order.
    static LanguageSelectionView* BuildLanguageSelectionView(Engine::Transform* parent);
};

}  // namespace Orvyn::CoreGame
