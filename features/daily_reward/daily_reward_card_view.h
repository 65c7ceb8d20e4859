#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::DailyReward {

// One day of the calendar: its label ("Day 3", or "Today"), its rewards with their icons and
// amounts, and its state: a day still to come shows its rewards on the closed card's face; a
// claimed day is dimmed and ticked; today's card is framed. Today's card plays its claim
// animation once the popup has shown: it lifts, flips over and shows its rewards' face.
class DailyRewardCardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kDayTerm = "Day {[Count1]}";
    static constexpr const char* kTodayTerm = "Today";
    static constexpr const char* kClaimAnimation = "ClaimAnimation";
    static constexpr const char* kCardFlipAnim = "CardFlipAnim";
    // From the claim animation's start to the flip.
    static constexpr float kFlipDelaySeconds = 1.25f;
    // The lift before the flip, and how far; the card settles back after the flip.
    static constexpr float kLiftSeconds = 0.35f;
    static constexpr float kLiftScale = 1.12f;
    static constexpr float kLiftHeight = 24.0f;
    static constexpr float kSettleSeconds = 0.3f;
    // The flip's length when its skeleton has no "CardFlipAnim".
    static constexpr float kDefaultFlipSeconds = 0.5f;

    // Set in the editor.
    Engine::Ref<Engine::GameObject> _cardHider;
    Engine::Ref<Engine::GameObject> _rightTick;
    Engine::Ref<Engine::GameObject> _blurImage;
    Engine::Ref<Engine::GameObject> _todayFrame;
    Engine::Ref<Engine::LocalisedText> _dayText;
    Engine::Ref<Engine::LocalisationParams> _dayTextParams;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardViews;
    // The card's animator (its state "ClaimAnimation" times the reveal) and the flip's
    // skeletal animation ("CardFlipAnim"); the engine draws neither, so the card's own
    // transform shows them.
    Engine::Ref<Engine::Animator> rewardCardAnim;
    Engine::Ref<Engine::SkeletonAnimation> _cardAnimation;

    // The day's rewards, claimed or not; a day with more rewards than views shows the first.
    void SetView(const DailyRewardData& dailyRewardData, bool isClaimed);
    void SetRewardData(const DailyRewardData& dailyRewardData);
    // The animator plays "ClaimAnimation"; 1.25 s later the flip plays on track 0; after the
    // claim clip's length the card hider goes, revealing the rewards.
    void PlayClaimAnimation();
    // The length of the animator's clip of that name; 0 without one.
    float GetAnimationTime(std::string_view animationID) const;
    void SetTodayText();
    void SetDayText(std::int32_t dayCount);
    void SetToday(bool isToday);

    bool IsClaimedShown() const;
    bool IsTodayShown() const;
    bool IsHiderShown() const;
    bool IsClaimAnimationPlaying() const { return claimRoutine_.IsRunning(); }

    void OnDisable() override;

private:
    Engine::Routine ClaimSequence();
    void Flip();
    float FlipSeconds() const;

    Engine::Coroutine claimRoutine_;
    Engine::Vector3 restPosition_;
    bool restSaved_ = false;
};

}  // namespace Orvyn::Feature::DailyReward
