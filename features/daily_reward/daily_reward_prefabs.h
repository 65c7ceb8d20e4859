#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "features/daily_reward/daily_reward_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::DailyReward {

// The calendar popup as an editor would have laid it out: a panel with its title and a line
// saying what it is, seven day cards in two rows (each with its day label, up to two rewards
// with their icons and amounts, the tick and dimming of a claimed day, and the frame of
// today's card), the claim button and the advert button that doubles the claim.
struct DailyRewardPrefabs {
    static constexpr const char* kDailyRewardPopup = "features/DailyRewardPopup";
    static constexpr const char* kTickSprite = "daily_reward/tick";
    static constexpr const char* kAdvertSprite = "daily_reward/advert";
    // A card's claim clips and its flip (data/anim/).
    static constexpr const char* kCardAnimator = "daily_reward/RewardCard";
    static constexpr const char* kCardFlip = "daily_reward/CardFlip";
    // As many cards as the longest shipped set has days, and rewards a day.
    static constexpr int kCardCount = 7;
    static constexpr int kRewardsPerCard = 2;

    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kDoubleClaimColour = UI::Palette::kButtonBlue;
    static constexpr Engine::Color kTodayColour = UI::Palette::kFrameYellow;
    static constexpr Engine::Color kCardColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kClaimedCardColour = UI::Palette::kTileSand;

    // The popup under the parent (the popup canvas), switched off until shown. Its own canvas
    // takes the parent canvas's order, so the top bar is lifted just above it.
    static DailyRewardPopup* BuildDailyRewardPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::DailyReward
