#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "features/puzzle_master/puzzle_master_goal_data.h"
#include "features/puzzle_master/views/puzzle_master_reward_view.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::PuzzleMaster {

// One goal of the day in the goals popup, in one of four looks: upcoming (a goal further on),
// active (the current goal with its progress), ready to claim (the claim button, the rewards
// shining) and claimed (the tick, faded rewards). A goal whose rewards are not revealed shows a
// closed gift box until it is claimed. A claim hands the goal to the popup at once; the card
// then plays its own animation into the claimed look.
class PuzzleMasterGoalView : public KestrunFramework::CustomBehaviour {
public:
    enum class Look { None, Upcoming, Active, Claimable, Claimed };

    static constexpr float kShineDelaySeconds = 0.5f;
    static constexpr float kRewardStepSeconds = 0.2f;
    static constexpr float kRewardTailSeconds = 0.3f;
    static constexpr float kGiftBoxSeconds = 1.5f;
    static constexpr float kClaimedAlpha = 0.6f;
    // The flying copy of a reward: its size, the lift at its start, the end of its punch (when
    // the counters move) and how far above the start it rises.
    static constexpr float kFlyingRewardSize = 110.0f;
    static constexpr float kFlyingRewardLift = 60.0f;
    static constexpr float kFlyingRewardPunchEnd = 0.25f;
    static constexpr float kFlyingRewardRise = 200.0f;

    // Editor-set.
    Engine::Ref<Engine::Text> _goalText;
    std::vector<Engine::Ref<PuzzleMasterRewardView>> _rewardItemViewList;
    Engine::Ref<Engine::GameObject> _rewardsContainer;
    Engine::Ref<Engine::GameObject> _closeGiftBoxGO;
    Engine::Ref<Engine::GameObject> _activeStateGroup;
    Engine::Ref<Engine::GameObject> _upcomingStateGroup;
    Engine::Ref<Engine::GameObject> _claimedStateGroup;
    Engine::Ref<Engine::GameObject> _claimableStateGroup;
    Engine::Ref<Engine::GameObject> _claimButton;
    Engine::Ref<Engine::Button> _claimableButton;
    Engine::Ref<UI::UIPerfectFill> _progressFillBar;
    Engine::Ref<Engine::GameObject> _progressBarGO;
    Engine::Ref<Engine::Image> _rightImage;
    float _cardFlipAnimationTime = 0.6f;

    void SetUI(const PuzzleMasterGoalData* goal);
    void SetUpcomingState();
    void SetActiveState();
    void SetClaimableState();
    void SetClaimedState();
    void SetRewardItemView();
    void UpdateProgressDisplay(std::int32_t progress, std::int32_t target);
    int GetRewardViewCount() const { return static_cast<int>(_rewardItemViewList.size()); }
    void SetRewardImageAlpha(float alpha);
    void DisableRewardText();
    void PlayCollectableRewardAnimation();
    void StopCollectableRewardAnimation();
    void RaiseOnRewardChangeAction();
    void OnClaimButtonClick();
    void Update() override;
    void OnDisable() override;
    // A copy of the slot's picture and amount rises from the slot and fades (the counters move
    // as it rises); the copies still flying (tests and the walks read them).
    void RewardClaimAnimation(PuzzleMasterRewardView* slot);
    std::size_t FlyingRewardCount() const { return flying_.size(); }

    Look CurrentLook() const { return look_; }
    const std::optional<PuzzleMasterGoalData>& Goal() const { return goal_; }
    // The claim's animation runs (the card is not yet in its claimed look).
    bool IsClaimAnimating() const { return claimStep_ != ClaimStep::None; }

private:
    enum class ClaimStep { None, Rewards, GiftBox, Tick };
    void ShowGroup(Engine::GameObject* shown);
    void ShowRewardsOrGiftBox(bool revealAnyway);
    bool Revealed() const { return goal_ && goal_->UIReveal != 0; }

    std::optional<PuzzleMasterGoalData> goal_;
    Look look_ = Look::None;
    float shineIn_ = -1.0f;
    ClaimStep claimStep_ = ClaimStep::None;
    float claimClock_ = 0.0f;
    float tickT_ = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> flying_;
    std::vector<Engine::TweenHandle> flights_;
};

}  // namespace Orvyn::Feature::PuzzleMaster
