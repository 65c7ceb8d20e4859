#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::MetaGame::EventKit {

// A reward bought into a balance the event's screen already shows behind the offer does not fly
// anywhere: a copy of its slot (icon and amount) pops up out of the slot, rises and fades, and
// is gone.
class RewardSlotRise {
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

    // The copy, named copyName, a child of the slot at its centre (null without a slot); it
    // destroys itself once faded.
    static Engine::GameObject* Play(UI::RewardItemView* slot, const std::string& copyName);
};

}  // namespace Orvyn::MetaGame::EventKit
