#pragma once

#include "engine/scene/game_object.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::TileBreaker {

// Bought hammers do not fly anywhere: they are in the event screen's balance behind the offer
// already, so a copy of the pack's hammer slot pops up out of it, rises and fades, and is gone.
class HammerRewardRise {
public:
    static constexpr float kStartHeight = 60.0f;
    static constexpr float kTopHeight = 200.0f;
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.15f;
    static constexpr int kPunchVibrato = 2;
    static constexpr float kRiseSeconds = 0.7f;
    static constexpr float kFadeDelaySeconds = 0.4f;
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr const char* kCopyName = "HammerRise";

    // The copy, a child of the slot at its centre (null without a slot); it destroys itself
    // once faded.
    static Engine::GameObject* Play(UI::RewardItemView* slot);
};

}  // namespace Orvyn::Feature::TileBreaker
