/*
 * Shows one day's rewards and plays the claim: the card lifts, flips, uncovers its rewards and
 * settles back. PlayClaimAnimation saves the rest position and starts ClaimSequence, which times
 * the flip and the reveal; Flip then chains the tweens that bring the card down. The saved rest
 * position is shared by the replay, the settling and OnDisable.
 */
#include "features/daily_reward/daily_reward_card_view.h"

#include <algorithm>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Feature::DailyReward {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void DailyRewardCardView::SetView(const DailyRewardData& dailyRewardData, bool isClaimed) {
    SetRewardData(dailyRewardData);
    SetActive(_cardHider, !isClaimed);
    SetActive(_rightTick, isClaimed);
    SetActive(_blurImage, isClaimed);
    // Clears the today frame, so SetToday(true) has to come after SetView.
    SetToday(false);
}

void DailyRewardCardView::SetRewardData(const DailyRewardData& dailyRewardData) {
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::RewardItemView* view = _rewardViews[i].get();
        if (!view) continue;
        // Views and rewards are paired by index. With four views and two rewards the last two
        // views hide; rewards beyond the last view are not shown.
        if (i < dailyRewardData.rewards.size()) {
            view->Init(dailyRewardData.rewards[i]);
            view->ShowView();
        } else {
            view->HideView();
        }
    }
}

void DailyRewardCardView::PlayClaimAnimation() {
    if (claimRoutine_) StopCoroutine(claimRoutine_);
    Engine::Transform* card = transform();
    // A replay starts from the card at rest.
    Engine::Tweens::Kill(card);
    // Goes back to the saved rest before reading it again; otherwise a replay during the lift
    // would save the raised position, and the card would climb with each replay.
    if (restSaved_) card->SetLocalPosition(restPosition_);
    restPosition_ = card->localPosition();
    restSaved_ = true;
    card->SetLocalScale({1, 1, 1});
    if (Engine::Animator* animator = rewardCardAnim.get()) animator->Play(kClaimAnimation);
    claimRoutine_ = StartCoroutine(ClaimSequence());
}

float DailyRewardCardView::GetAnimationTime(std::string_view animationID) const {
    const Engine::Animator* animator = rewardCardAnim.get();
    return animator ? animator->GetClipLength(animationID) : 0.0f;
}

float DailyRewardCardView::FlipSeconds() const {
    const Engine::SkeletonAnimation* flip = _cardAnimation.get();
    const float seconds = flip ? flip->GetAnimationDuration(kCardFlipAnim) : 0.0f;
    // A missing skeleton or a clip without length falls back to the default, so the two halves of
    // the turn still take time.
    return seconds > 0 ? seconds : kDefaultFlipSeconds;
}

Engine::Routine DailyRewardCardView::ClaimSequence() {
    Engine::Ref<DailyRewardCardView> alive(this);
    Engine::Transform* card = transform();
    // The card lifts off the calendar.
    Engine::Tweens::Scale(card, kLiftScale, kLiftSeconds).SetEase(Engine::Ease::OutBack);
    Engine::Tweens::LocalMove(card, restPosition_ + Engine::Vector3(0, kLiftHeight, 0), kLiftSeconds)
        .SetEase(Engine::Ease::OutBack);
    // Two moments on the one clock: the flip, and the reveal at the claim clip's end (which may
    // come first when the clip is short).
    const float reveal = GetAnimationTime(kClaimAnimation);
    bool flipped = false;
    bool revealed = false;
    float now = 0;
    // Each pass handles the earlier moment still open, the flip first on a tie. If the flip delay
    // were 0.5 s, a 0.3 s clip would reveal at 0.3, wait 0.2 more and flip; a 1.2 s clip would
    // flip at 0.5 and reveal 0.7 later. With no animator the reveal time is 0 and needs no wait.
    while (!flipped || !revealed) {
        const bool flipNext = !flipped && (revealed || kFlipDelaySeconds <= reveal);
        const float next = flipNext ? kFlipDelaySeconds : reveal;
        if (next > now) {
            const float wait = next - now;
            co_await Engine::WaitForSeconds(wait);
            // The view may be destroyed during the wait, so this is checked before any member is
            // used again.
            if (!alive) co_return;
            now = next;
        }
        if (flipNext) {
            flipped = true;
            Flip();
        } else {
            revealed = true;
            SetActive(_cardHider, false);
        }
    }
}

void DailyRewardCardView::Flip() {
    if (Engine::SkeletonAnimation* flip = _cardAnimation.get(); flip && flip->valid())
        flip->AnimationState().SetAnimation(0, kCardFlipAnim, false);
    // Seen edge-on at the flip's middle, the card turns from its closed face to its rewards.
    Engine::Transform* card = transform();
    const float half = FlipSeconds() * 0.5f;
    const Engine::Ref<Engine::Transform> target(card);
    const Engine::Vector3 rest = restPosition_;
    // A 0.6 s flip narrows the card to nothing in 0.3 s and widens it again in 0.3 s, back to the
    // lifted scale and not to 1, so the width matches the height until both settle. The callbacks
    // hold a checked reference and a copy of the rest position, so they do not need this view.
    Engine::Tweens::ScaleX(card, 0.0f, half).SetEase(Engine::Ease::InSine).OnComplete([target, half, rest] {
        Engine::Transform* t = target.get();
        if (!t) return;
        Engine::Tweens::ScaleX(t, kLiftScale, half).SetEase(Engine::Ease::OutSine).OnComplete([target, rest] {
            Engine::Transform* settled = target.get();
            if (!settled) return;
            Engine::Tweens::Scale(settled, 1.0f, kSettleSeconds).SetEase(Engine::Ease::OutQuad);
            Engine::Tweens::LocalMove(settled, rest, kSettleSeconds).SetEase(Engine::Ease::OutQuad);
        });
    });
}

void DailyRewardCardView::OnDisable() {
    // A popup hidden in the middle leaves the card at rest for the next showing.
    if (!restSaved_) return;
    // The tweens are ended before the reset, or they would go on moving the card away from rest.
    Engine::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition(restPosition_);
}

void DailyRewardCardView::SetTodayText() {
    if (Engine::LocalisedText* text = _dayText.get()) text->SetTerm(kTodayTerm);
}

void DailyRewardCardView::SetDayText(std::int32_t dayCount) {
    // The day number is set before the term that uses it.
    if (Engine::LocalisationParams* params = _dayTextParams.get())
        params->SetNumberedParameters({std::to_string(dayCount)}, false);
    if (Engine::LocalisedText* text = _dayText.get()) text->SetTerm(kDayTerm);
}

void DailyRewardCardView::SetToday(bool isToday) { SetActive(_todayFrame, isToday); }

bool DailyRewardCardView::IsClaimedShown() const {
    const Engine::GameObject* tick = _rightTick.get();
    // Reads the object's own switch, so the answer stays the same while a parent is hidden; an
    // unset object counts as not shown.
    return tick && tick->activeSelf();
}

bool DailyRewardCardView::IsHiderShown() const {
    const Engine::GameObject* hider = _cardHider.get();
    return hider && hider->activeSelf();
}

bool DailyRewardCardView::IsTodayShown() const {
    const Engine::GameObject* frame = _todayFrame.get();
    return frame && frame->activeSelf();
}

}  // namespace Orvyn::Feature::DailyReward
