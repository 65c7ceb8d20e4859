#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::CoreGame {

class OrderItemView;
class OrderRewardItemView;

// The end of a card's serve, once its items have landed: ticks pop on the slots, the order's
// reward flies to its counter, the extras of the row fly to theirs (each live event's flight
// listens to onExtrasDue), and the card fades and shrinks so the strip closes the gap. Every
// flight of the card is flown by the reward flights' FxItemFactory.
class OrderCompleteAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kCompleteState = "OrderCompleteAnim";
    static constexpr double kExtrasDelay = 0.3;
    static constexpr float kOutDelay = 0.6f;
    static constexpr float kTickRate = 3.0f;

    float _speed = 1.5f;
    float _giftBoxAnimationSpeed = 2.0f;
    Engine::Ref<Engine::CanvasGroup> _orderCanvasGroup;
    Engine::Ref<Engine::RectTransform> _orderRectTransform;
    Engine::AnimationCurve _speedCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve _giftBoxSpeedCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The reward of the row that flies to its counter.
    Engine::Ref<OrderRewardItemView> _starGO;
    // The live events' extras of the row (the same views as the row's).
    Engine::Ref<OrderRewardItemView> _dogRescueReward;
    Engine::Ref<OrderRewardItemView> slotMachineReward;
    Engine::Ref<OrderRewardItemView> diceRollReward;
    Engine::Ref<OrderRewardItemView> _msbReward;
    Engine::Ref<OrderRewardItemView> _mineBoardReward;
    // The rave reviews' smileys of the row.
    Engine::Ref<UI::RewardItemView> _smileyReward;
    // The burst where the order's reward lands.
    Engine::Ref<Engine::Transform> _leafPSRect;
    Engine::Ref<Engine::ParticleSystem> _leafPS;
    Engine::Ref<Engine::Animator> orderServeAnimator;

    // Raised once per serve, 0.3 s after the order's reward set off: the row's extras fly from
    // here, in the order their listeners were added.
    Engine::OwnedSignal<OrderCompleteAnimation, OrderCompleteAnimation&> onExtrasDue;

    // What a landing does with the reward that flew (the view is already hidden).
    using Landed = std::function<void(const Foundation::RewardData&)>;

    void PlayAnimation(const std::vector<Engine::Ref<OrderItemView>>& items);
    void CheckForRewardCollectAnimation();
    void SetGreenTick();
    // The row's view flies to end; its landing runs land, also when the card goes first.
    void Fly(const Engine::Ref<OrderRewardItemView>& view, Engine::Transform* end, Landed land);
    // Only the face of a reward view flies; its landing runs land, also when the card goes first.
    void FlyFace(const Engine::Ref<UI::RewardItemView>& view, Engine::Transform* end, Landed land);
    // The to-do button of the board's interface shows what the landing changed. Static: the
    // extras' landing steps call it with no component at hand.
    static void RefreshTodoButton();

private:
    Engine::Routine Completion();
    // Keeps what a flight pays on landing, so that it is paid even when the flight is cut.
    int Book(Foundation::RewardData reward, Landed land);
    // The path flight of the reward flights' factory; without the factory it arrives at once.
    void FlyPath(Engine::Transform* moving, Engine::Transform* end, std::function<void()> arrived);
    Engine::Routine PlayScaleAnimation(Engine::Ref<Engine::Transform> tick);
    Engine::Routine PlayOrderOutAnimation(float delayTime);
    void OnRewardLanded(const Foundation::RewardData& reward, Engine::Transform* end);

public:
    // The card goes when its customer has left, which may be before a late extra has landed:
    // what is still in the air lands at once, so its counter still learns of it.
    void OnDestroy() override;

private:
    struct Flight {
        int id = 0;
        Foundation::RewardData reward;
        Landed land;
    };
    void Land(int flight);
    std::vector<Flight> _flights;
    int _nextFlight = 0;
    bool _landingAtOnce = false;

    std::vector<Engine::Ref<OrderItemView>> orderItemViews;
};

}  // namespace Orvyn::CoreGame
