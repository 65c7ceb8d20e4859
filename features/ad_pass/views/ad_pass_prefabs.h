#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/ad_pass/views/ad_pass_button.h"
#include "features/ad_pass/views/ad_pass_view.h"
#include "ui/helpers/palette.h"
#include "ui/side_column/auto_scroll_view.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's views as an editor would have laid them out: the window (title, the daily
// countdown, the weekly road with its advert count, "points/last milestone", its milestones and
// countdown, the scrolled grid of a card per road position, the advert button with its cooldown
// text, the purchase button with its price, the road-complete note and the close button), the
// weekly milestone template and the map's button with its countdown and dot.
struct AdPassPrefabs {
    static constexpr const char* kAdPassView = "ad_pass/AdPassView";
    static constexpr const char* kWeeklyRewardTemplate = "ad_pass/AdPassWeeklyReward";
    static constexpr const char* kCardController = "ad_pass/RewardCard";
    static constexpr const char* kButtonSprite = "ad_pass/button";
    static constexpr const char* kAdTokenSprite = "reward_fx/ad_token";

    // One card for each position a road may have.
    static constexpr std::size_t kCardCount = 20;
    static constexpr int kColumns = 4;

    // The colours tests check by pixel.
    static constexpr Engine::Color kCardColour = UI::Palette::kTileSand;
    static constexpr Engine::Color kReadyColour = UI::Palette::kAdvertGreen;
    static constexpr Engine::Color kCooldownColour = UI::Palette::kNightBlue;
    static constexpr Engine::Color kAdButtonColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kPurchaseButtonColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kGreyButtonColour = UI::Palette::kSwitchGrey;
    static constexpr Engine::Color kGreyedColour = UI::Palette::kWarmGrey;
    static constexpr Engine::Color kFaceColour = UI::Palette::kAdvertGreen;

    // The templates copied at run time; harmless to repeat.
    static void RegisterTemplates();

    // The window under the parent (a canvas), switched off until shown; drawn on a canvas of
    // its own two orders below the parent's, so the popups it leads to (the reward popup, the
    // no-advert popup, the buffering screen) and the top bar raised over it draw above it.
    static AdPassView* BuildAdPassView(Engine::Transform* parent);
    // The map's button: a holder at the anchor and position of the parent, its face hidden
    // until the pass runs.
    static AdPassButton* BuildButton(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                     UI::AutoScrollView* sideColumn = nullptr);

    static Engine::GameObject* BuildWeeklyReward();
};

}  // namespace Orvyn::Feature::AdPass
