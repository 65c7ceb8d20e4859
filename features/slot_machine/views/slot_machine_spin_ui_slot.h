#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "features/slot_machine/views/slot_machine_spin_item_ui_slot.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/effects/move_with_curve.h"

namespace Orvyn::Feature::SlotMachine {

// One reel: a strip of symbol views that runs downward and wraps (the bottom view moves to the
// top as the strip passes a step), speeds up when started, and on stopping slows down along
// its curve until the drawn symbol stands in the middle, then overshoots and settles. It also
// plays the rising points and coins labels and the flying point icons of its symbol.
class SlotMachineSpinUISlot : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kSpeedUpSeconds = 0.5f;
    static constexpr float kJackpotBounceSeconds = 0.4f;
    static constexpr float kNormalBounceSeconds = 0.18f;
    static constexpr float kJackpotOvershoot = 0.25f;
    static constexpr float kNormalOvershoot = 0.13f;
    static constexpr float kLabelRise = 300.0f;
    static constexpr float kCoinLabelRise = 350.0f;

    float layoutSpacing = 0;
    Engine::Ref<UI::MoveWithCurve> pointAnimation;
    Engine::Ref<Engine::Transform> startPos;
    Engine::Ref<Engine::Text> poinAnimationText;
    Engine::Ref<Engine::Text> coinRewardText;
    // Top to bottom, as shown.
    std::vector<Engine::Ref<SlotMachineSpinItemUISlot>> spinItems;
    Engine::AnimationCurve slowdownCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> itemsContainer;
    float itemHeight = 0;

    void Init(const std::vector<SlotMachineSpinDataConfig>& symbols);
    void ShuffleItems();
    void StartSpin(Engine::Vector2 speed);
    void StopSpin(const std::string& targetReward, Engine::Vector2 speed, float duration, bool isjackpot);
    void StartPointAnimation(const std::string& rewardId, int pointCount, Engine::Transform* endPoint, bool isJackpot);
    void CoinClaimAnimation(int coinCount);
    void ResetPointAnimation();
    bool IsSpinning() const { return isSpinning; }

    // Moves the strip down by the distance, wrapping a view from the bottom to the top for
    // every step passed.
    void MoveStrip(float distance);
    // The view in the middle of the strip (index count / 2); null without views.
    SlotMachineSpinItemUISlot* MiddleItem() const;
    bool IsTargetInMiddle(const std::string& rewardId) const;
    float StripOffset() const;

private:
    Engine::Routine SpinRoutine(Engine::Vector2 speed);
    Engine::Routine StopRoutine(std::string target, Engine::Vector2 speed, float duration, bool jackpot);
    Engine::Routine TweenOffset(float to, float seconds);
    void StopRunning();
    void SetOffset(float y);
    void PlaceItems();
    void RisingLabel(Engine::Text* text, int amount, float rise);

    Engine::Coroutine running_;
    bool isSpinning = false;
};

}  // namespace Orvyn::Feature::SlotMachine
