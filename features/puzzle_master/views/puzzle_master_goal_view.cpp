/*
 * Shows one goal of the day as a card in one of four looks (upcoming, active, claimable, claimed)
 * and plays its claim. SetUI binds a goal and picks the look. A tap on claim then starts the
 * reward copies or the gift box, and makes the claim itself in the same call. Update runs on from
 * there by claimStep_: it waits for that animation, switches to the claimed look and grows the
 * tick. Tweens and flying copies are tracked in flights_ and flying_ so that OnDisable can end
 * them midway.
 */
#include "features/puzzle_master/views/puzzle_master_goal_view.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "features/puzzle_master/views/puzzle_master_main_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::PuzzleMaster {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}
std::string Pair(std::int32_t a, std::int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

void PuzzleMasterGoalView::SetUI(const PuzzleMasterGoalData* goal) {
    if (!goal) return;
    goal_ = *goal;
    // Binding a goal drops a claim sequence still running for the previous one, so Update cannot
    // turn the new goal's card to claimed.
    claimStep_ = ClaimStep::None;
    SetRewardItemView();
    const auto* manager = FindOne<PuzzleMasterManager>();
    const std::int32_t current = manager ? manager->GetCurrentGoalId() : 0;
    const std::int32_t status = manager ? manager->ClaimStatusOf(goal_->goalId) : kGoalLocked;
    // The position in the chain is tested before the SDK's status: with current goal 2, goal 3 is
    // upcoming whatever its status says. Goals up to the current one go by status, and one neither
    // claimed nor claimable is active. Without a manager, goal 0 shows as active and later ones as
    // upcoming.
    if (goal_->goalId > current) SetUpcomingState();
    else if (status == kGoalClaimed) SetClaimedState();
    else if (status == kGoalClaimable) SetClaimableState();
    else SetActiveState();
}

void PuzzleMasterGoalView::SetRewardItemView() {
    SetActive(_rewardsContainer, true);
    if (!goal_) return;
    // Slots past the goal's rewards keep what they showed.
    for (size_t k = 0; k < _rewardItemViewList.size() && k < goal_->parsedRewards.size(); ++k)
        if (PuzzleMasterRewardView* slot = _rewardItemViewList[k].get()) slot->SetRewardData(goal_->parsedRewards[k]);
}

// Turns on the given group and turns off the other three; null turns off all four. The tick test
// checks shown first because, with no claimed group set, two nulls would compare equal and light
// the tick.
void PuzzleMasterGoalView::ShowGroup(Engine::GameObject* shown) {
    // The tick belongs to the claimed look alone.
    if (Engine::Image* tick = _rightImage.get()) tick->gameObject()->SetActive(shown && shown == _claimedStateGroup.get());
    for (const auto* group : {&_activeStateGroup, &_upcomingStateGroup, &_claimedStateGroup, &_claimableStateGroup})
        if (Engine::GameObject* g = group->get()) g->SetActive(g == shown);
}

// Exactly one of the two is on: the open rewards or the closed box. The claimed look passes true,
// since a claimed goal's rewards are no longer hidden.
void PuzzleMasterGoalView::ShowRewardsOrGiftBox(bool revealAnyway) {
    const bool open = revealAnyway || Revealed();
    SetActive(_rewardsContainer, open);
    SetActive(_closeGiftBoxGO, !open);
}

void PuzzleMasterGoalView::SetUpcomingState() {
    look_ = Look::Upcoming;
    ShowGroup(_upcomingStateGroup.get());
    ShowRewardsOrGiftBox(false);
    SetActive(_progressBarGO, false);
    SetActive(_claimButton, false);
    if (Engine::Text* text = _goalText.get(); text && goal_) text->SetText(Pair(0, goal_->Target));
    SetRewardImageAlpha(1.0f);
    StopCollectableRewardAnimation();
}

void PuzzleMasterGoalView::SetActiveState() {
    look_ = Look::Active;
    ShowGroup(_activeStateGroup.get());
    ShowRewardsOrGiftBox(false);
    SetActive(_claimButton, false);
    const auto* manager = FindOne<PuzzleMasterManager>();
    const std::int32_t progress = manager ? manager->GetCurrentGoalProgress() : 0;
    if (goal_) UpdateProgressDisplay(progress, goal_->Target);
    SetRewardImageAlpha(1.0f);
    StopCollectableRewardAnimation();
}

void PuzzleMasterGoalView::SetClaimableState() {
    look_ = Look::Claimable;
    ShowGroup(_claimableStateGroup.get());
    ShowRewardsOrGiftBox(false);
    // Drawn full from the target, not from GetCurrentGoalProgress, because a claimable goal can
    // lie behind the current one and that progress is then another goal's.
    if (goal_) UpdateProgressDisplay(goal_->Target, goal_->Target);
    SetActive(_claimButton, true);
    if (Engine::Button* button = _claimableButton.get()) button->SetInteractable(true);
    SetRewardImageAlpha(1.0f);
    // Update counts this down and starts the shine when it drops below zero. A negative value
    // means no shine is waiting.
    shineIn_ = kShineDelaySeconds;
}

void PuzzleMasterGoalView::SetClaimedState() {
    look_ = Look::Claimed;
    ShowGroup(_claimedStateGroup.get());
    ShowRewardsOrGiftBox(true);
    SetActive(_progressBarGO, false);
    SetActive(_claimButton, false);
    if (Engine::Text* text = _goalText.get(); text && goal_) text->SetText(Pair(goal_->Target, goal_->Target));
    StopCollectableRewardAnimation();
    DisableRewardText();
    SetRewardImageAlpha(kClaimedAlpha);
    // A card bound as already claimed gets its finished tick at once. After a fresh claim, Update
    // overwrites both values in the same frame to grow the tick from zero.
    if (Engine::Image* tick = _rightImage.get()) {
        tick->SetFillAmount(1.0f);
        tick->transform()->SetLocalScale({1, 1, 1});
    }
}

void PuzzleMasterGoalView::UpdateProgressDisplay(std::int32_t progress, std::int32_t target) {
    SetActive(_progressBarGO, true);
    if (Engine::Text* text = _goalText.get()) text->SetText(Pair(progress, target));
    // Only the bar is clamped: 12 of 8 prints "12/8" with a full bar. A zero target fills the bar
    // without dividing.
    const float fill = target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
    if (UI::UIPerfectFill* bar = _progressFillBar.get()) bar->Fill(fill);
}

void PuzzleMasterGoalView::SetRewardImageAlpha(float alpha) {
    for (const auto& slot : _rewardItemViewList)
        if (PuzzleMasterRewardView* s = slot.get()) s->SetRewardImageAlpha(alpha);
}

void PuzzleMasterGoalView::DisableRewardText() {
    for (const auto& slot : _rewardItemViewList)
        if (PuzzleMasterRewardView* s = slot.get()) s->DisableRewardText();
}

void PuzzleMasterGoalView::PlayCollectableRewardAnimation() {
    Engine::GameObject* container = _rewardsContainer.get();
    // While the closed gift box is showing, the container is off and there is nothing to shine.
    if (!container || !container->activeInHierarchy()) return;
    for (const auto& slot : _rewardItemViewList)
        if (PuzzleMasterRewardView* s = slot.get(); s && s->gameObject()->activeSelf()) s->PlayCollectableRewardAnimation();
}

void PuzzleMasterGoalView::StopCollectableRewardAnimation() {
    // Cancels a shine that is still counting down as well as one already playing; otherwise Update
    // would start it later on a card that has left the claimable look.
    shineIn_ = -1.0f;
    for (const auto& slot : _rewardItemViewList)
        if (PuzzleMasterRewardView* s = slot.get()) s->StopCollectableRewardAnimation();
}

// Announces the value the reward store holds at the time of the call, not an amount to add. One
// claim can therefore call it several times, from each flying copy and again from Update, without
// counting a reward twice.
void PuzzleMasterGoalView::RaiseOnRewardChangeAction() {
    if (!goal_) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* updater = FindOne<Persistence::IUIRewardUpdater>();
    if (!rewards || !updater) return;
    for (const auto& reward : goal_->parsedRewards)
        updater->RaiseOnRewardChangeAction(reward.rewardId.stringId, rewards->GetRewardValue(reward.rewardId.stringId));
}

void PuzzleMasterGoalView::OnClaimButtonClick() {
    auto* manager = FindOne<PuzzleMasterManager>();
    // The status is read again on the tap because the look dates from the last SetUI. The goal
    // must still be claimable, the day still started and no ended event waiting with unclaimed
    // rewards.
    if (!goal_ || !manager || manager->ClaimStatusOf(goal_->goalId) != kGoalClaimable ||
        manager->IsEventEndedAndUnclaimedRewardsExist() || !manager->IsStartedForDay())
        return;
    if (Engine::Button* button = _claimableButton.get()) button->SetInteractable(false);
    SetActive(_claimButton, false);
    StopCollectableRewardAnimation();
    claimClock_ = 0.0f;
    if (Revealed()) {
        claimStep_ = ClaimStep::Rewards;
        // Capped by both lists so that k is a valid slot index. Copies start one step apart: slot
        // 0 with no delay, slot 2 after two steps.
        const std::size_t shown = goal_ ? std::min(goal_->parsedRewards.size(), _rewardItemViewList.size()) : 0;
        for (std::size_t k = 0; k < shown; ++k)
            flights_.push_back(Engine::Tweens::DelayedCall(kRewardStepSeconds * static_cast<float>(k), Engine::BindTo(this, [this, k] {
                RewardClaimAnimation(_rewardItemViewList[k].get());
            })));
    } else {
        // The small gift box opens from the closed one with the goal's rewards.
        if (auto* gifts = FindOne<UI::GiftboxAnimationManager>(); gifts && _closeGiftBoxGO)
            gifts->PlayGiftboxAnimation(Persistence::GiftBoxType::Small,
                                        static_cast<Engine::RectTransform*>(_closeGiftBoxGO->transform()),
                                        goal_->parsedRewards, nullptr, nullptr);
        SetActive(_closeGiftBoxGO, false);
        claimStep_ = ClaimStep::GiftBox;
    }
    // The claim is done now; the animation only shows it.
    if (auto* popup = FindOne<PuzzleMasterMainView>()) popup->ClaimGoal(goal_->goalId);
    else manager->ClaimGoal(goal_->goalId);
}

void PuzzleMasterGoalView::RewardClaimAnimation(PuzzleMasterRewardView* slot) {
    const Engine::Image* picture = slot ? slot->_rewardImage.get() : nullptr;
    Engine::Transform* parent = transform()->parent();
    if (!picture || !parent || !slot->gameObject()->activeInHierarchy()) return;
    // Over every card of the popup, where the slot stands.
    Engine::GameObject* fly = UI::PopupParts::Node("FlyingReward", parent, {0.5f, 0.5f}, {0, 0}, {kFlyingRewardSize, kFlyingRewardSize});
    fly->transform()->SetAsLastSibling();
    auto* group = fly->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1.0f);
    // The copy lies above the cards, so it must let taps through to them.
    group->SetBlocksRaycasts(false);
    Engine::Image* image = fly->AddComponent<Engine::Image>();
    image->SetSprite(picture->sprite());
    image->SetRaycastTarget(false);
    const Engine::Text* amount = slot->_rewardText.get();
    if (amount && amount->gameObject()->activeSelf())
        UI::PopupParts::Label(UI::PopupParts::Node("Amount", fly->transform(), {0.5f, 0}, {0, -24}, {160, 44}), amount->text(), 30);
    // The copy hangs under the card's parent, not under the slot, so it takes the picture's world
    // position first; the local offset for the lift is worked out from there.
    fly->transform()->SetPosition(picture->transform()->position());
    fly->transform()->SetLocalScale({1, 1, 1});
    Engine::Vector3 at = fly->transform()->localPosition();
    // Taken before the lift, so the later rise is measured from the slot and does not add to the
    // lift.
    const float start = at.y;
    at.y += kFlyingRewardLift;
    fly->transform()->SetLocalPosition(at);
    flying_.emplace_back(fly);
    Engine::Transform* t = fly->transform();
    flights_.push_back(Engine::Tweens::Scale(t, 1.0f, 0.1f));
    flights_.push_back(Engine::Tweens::DelayedCall(0.1f, Engine::BindTo(this, [this, t] {
        flights_.push_back(Engine::Tweens::PunchScale(t, {0.1f, 0.1f, 0}, 0.15f, 2, 1.0f));
    })));
    const Engine::Ref<Engine::GameObject> ref(fly);
    const Engine::Ref<Engine::CanvasGroup> fade(group);
    flights_.push_back(Engine::Tweens::DelayedCall(kFlyingRewardPunchEnd, Engine::BindTo(this, [this, t, start, fade, ref] {
        RaiseOnRewardChangeAction();
        flights_.push_back(Engine::Tweens::LocalMoveY(t, start + kFlyingRewardRise, 0.7f).SetEase(Engine::Ease::OutCubic));
        // The fade starts 0.4 s into the rise and lasts 0.35 s, so the copy is destroyed at 0.75
        // s, just after the 0.7 s rise. Shortening either would destroy the transform while the
        // move tween still uses it.
        flights_.push_back(Engine::Tweens::DelayedCall(0.4f, Engine::BindTo(this, [this, fade, ref] {
            // The copy goes once it has faded out, after its rise has ended.
            flights_.push_back(Engine::Tweens::Virtual(1.0f, 0.0f, 0.35f, Engine::BindTo(this, [fade](float a) {
                                                           if (Engine::CanvasGroup* g = fade.get()) g->SetAlpha(a);
                                                       }))
                                   .SetEase(Engine::Ease::InExpo)
                                   .OnComplete(Engine::BindTo(this, [this, ref] {
                                       // Taken off the list before it is destroyed, so OnDisable
                                       // does not deal with it again.
                                       std::erase_if(flying_, [&](const auto& f) { return f.get() == ref.get(); });
                                       if (ref) Engine::Destroy(ref.get());
                                   })));
        })));
    })));
}

void PuzzleMasterGoalView::OnDisable() {
    // Tweens go before the copies, because their callbacks hold raw pointers to the copies'
    // transforms. This also ends the staggered starts that have not fired yet.
    for (auto& flight : flights_) flight.Kill();
    flights_.clear();
    for (const auto& fly : flying_)
        if (fly) Engine::Destroy(fly.get());
    flying_.clear();
}

void PuzzleMasterGoalView::Update() {
    const float dt = Engine::Time::deltaTime();
    if (shineIn_ >= 0.0f) {
        shineIn_ -= dt;
        if (shineIn_ < 0.0f) PlayCollectableRewardAnimation();
    }
    if (claimStep_ == ClaimStep::None) return;
    claimClock_ += dt;
    if (claimStep_ == ClaimStep::Rewards) {
        // Three rewards wait three steps plus the tail, counted from the tap, so the last copy,
        // started after two steps, has time to play before the card changes look.
        const float wait = kRewardStepSeconds * static_cast<float>(goal_ ? goal_->parsedRewards.size() : 0) + kRewardTailSeconds;
        if (claimClock_ < wait) return;
        RaiseOnRewardChangeAction();
    } else if (claimStep_ == ClaimStep::GiftBox) {
        if (claimClock_ < kGiftBoxSeconds) return;
        RaiseOnRewardChangeAction();
    }
    // Reached once per claim, when the wait is over. The tick step begins in this same frame, and
    // later frames skip this block and go straight to the growth below.
    if (claimStep_ != ClaimStep::Tick) {
        SetClaimedState();
        claimStep_ = ClaimStep::Tick;
        tickT_ = 0.0f;
    }
    // The tick grows and fills in.
    tickT_ = std::min(1.0f, tickT_ + dt / std::max(_cardFlipAnimationTime, 0.01f));
    // With a flip time of 0.5 s and frames of 0.02 s, tickT_ gains 0.04 a frame and is full after
    // about 25. The 0.01 floor keeps a zero flip time from dividing by zero.
    if (Engine::Image* tick = _rightImage.get()) {
        tick->SetFillAmount(tickT_);
        tick->transform()->SetLocalScale({tickT_, tickT_, 1});
    }
    if (tickT_ >= 1.0f) claimStep_ = ClaimStep::None;
}

}  // namespace Orvyn::Feature::PuzzleMaster
