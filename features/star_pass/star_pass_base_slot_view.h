#pragma once

#include <cstdint>
#include <functional>

#include "contracts/tutorial/i_star_pass_tutorial_card.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::StarPass {

enum class StarPassSlotType : std::int32_t {
    FreeSlot = 1,
    IAPSlot = 2,
};

// One reward card of a level: the reward with its icon and amount, the claim button while the
// level is applied and unclaimed, and the tick once claimed. The claim pays the reward into the
// reward store first and only then records the level (the slot's callback), both in the tap.
class StarPassBaseSlotView : public KestrunFramework::CustomBehaviour, public CoreGame::IStarPassTutorialCard {
public:
    using Action = std::function<void()>;

    Engine::Ref<UI::RewardItemView> _rewardItemView;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::GameObject> _infoButton;
    Engine::Ref<Engine::GameObject> _rightTick;
    Engine::Ref<Engine::GameObject> _rewardsObj;
    Engine::Ref<Engine::Transform> _rewardAnimationObj;

    virtual StarPassSlotType SlotType() const = 0;
    virtual void ActiveClaimButtonWithoutAnimation();
    virtual void ActiveClaimButtonWithAnimation();
    virtual void OnInfoClick();

    void SetData(const Foundation::RewardData& rewardData, Action onClaim);
    void OnClaimClick();
    void ActiveRightTickWithoutAnimation();
    const Foundation::RewardData& RewardData() const { return _rewardData; }
    bool IsClaimButtonShown() const;
    bool IsTickShown() const;

    // IStarPassTutorialCard
    Engine::Transform* TutorialTarget() const override { return transform(); }
    Engine::Button* TutorialClaimButton() const override { return _claimButton.get(); }
    void OnTutorialTap() override {
        if (IsClaimButtonShown()) OnClaimClick();
    }

protected:
    void ShowClaimButton(bool animated);

private:
    void FlyOff();
    void ShowTickAnimated();

    Foundation::RewardData _rewardData;
    Action _onClaim;
    Engine::TweenHandle currentSequence;
};

}  // namespace Orvyn::Feature::StarPass
