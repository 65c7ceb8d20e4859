#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Orvyn::Feature::DiceRollEvent {

// What a reward cell of the road plays once its reward is bought: a copy of the reward's icon
// pops out above it, rises and fades; the price shrinks away; the claimed tick spins in. Each
// returns its tween, alive while it plays, so the road can hold its taps until all have ended.
class DiceRollRoadCellAnimation {
public:
    // The icon's copy.
    static constexpr const char* kRisingIcon = "RisingIcon";
    static constexpr float kRiseStartHeight = 50;
    static constexpr float kRiseLift = 20;
    static constexpr float kRisePopScale = 1.1f;
    static constexpr float kRisePopSeconds = 0.15f;
    static constexpr float kRisePunch = 0.165f;
    static constexpr float kRisePunchSeconds = 0.15f;
    static constexpr int kRisePunchVibrato = 2;
    static constexpr float kRiseHeight = 140;
    static constexpr float kRiseSeconds = 0.7f;
    static constexpr float kRiseFadeDelay = 0.4f;
    static constexpr float kRiseFadeSeconds = 0.35f;
    // The price.
    static constexpr float kShrinkSeconds = 0.3f;
    // The tick: from zero width turned 70 degrees, to full size at 12 degrees, then upright.
    static constexpr float kTickStartDegrees = 70;
    static constexpr float kTickDelay = 0.2f;
    static constexpr float kTickGrowSeconds = 0.5f;
    static constexpr float kTickOvershootDegrees = 12;
    static constexpr float kTickTurnSeconds = 0.3f;
    static constexpr float kTickSettleSeconds = 0.2f;

    // The copy is made under `over` (the popup, so it is not clipped by the list), where the
    // icon is drawn; it removes itself once faded. A dead handle without an icon.
    static Engine::SequenceHandle RiseIcon(Engine::Transform* icon, Engine::Transform* over);
    static Engine::TweenerHandle<Engine::Vector3> ShrinkAway(Engine::Transform* price);
    // Shows the tick and spins it in.
    static Engine::SequenceHandle SpinTickIn(Engine::Transform* tick);
};

}  // namespace Orvyn::Feature::DiceRollEvent
