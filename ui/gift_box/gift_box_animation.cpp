/*
 * Runs the gift box overlay from opening to close. Opening stores the callbacks and rewards,
 * raises the top bar and starts two routines side by side: one moves the box, the other waits out
 * the animation clips and then enables the claim button. Claim runs the grant, starts the release
 * of the rewards and raises the claim signal. The end of the release restores the top bar, runs
 * the completion callback and hides the object. The callbacks and the reward list are moved out of
 * their members as they are used, so each serves one opening.
 */
#include "ui/gift_box/gift_box_animation.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "foundation/animation/animation_handler.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/reward_fx/flight_path.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::UI {

namespace {

Engine::Vector3 PositionOf(const Engine::Ref<Engine::RectTransform>& rect) {
    // An unset rectangle counts as the origin, so the flight still has three points to work with.
    return rect ? rect->position() : Engine::Vector3(0, 0, 0);
}

}  // namespace

void GiftBoxAnimation::PlayGiftBoxInAnimation(const std::vector<Foundation::RewardData>& rewardDatas,
                                              Engine::RectTransform* startTransform, Action onRewardClaimed,
                                              Action onRewardClaimedAnimationCompleted) {
    if (BackHandler* back = FindSceneService<BackHandler>()) back->Add(this);
    _onRewardClaimed = std::move(onRewardClaimed);
    _onRewardClaimedAnimationCompleted = std::move(onRewardClaimedAnimationCompleted);
    _unclaimed = rewardDatas;
    // The button stays off until OpenWhenIn has waited for both clips, so the button can't claim
    // before the rewards are out.
    SetClaimInteractable(false);
    if (Engine::GameObject* hint = _tapToContinueGO.get()) hint->SetActive(true);
    if (Engine::Animator* rewards = _rewardAnimation.get()) rewards->Play(_rewardIdleAnimation);
    gameObject()->SetActive(true);
    startGiftboxTransform = startTransform;

    // Its release gives back the layer and the plus buttons; the counters were all on already.
    topBar_ = RaiseTopBar(
        FindSceneService<ITopView>(), _canvas.get(),
        {.clickable = false, .counters = TopBarCounters{}, .restoreCounters = false, .showOnRestore = false});

    if (Engine::Animator* box = _giftboxAnimator.get()) box->Play(_giftInAnimation);
    // Routines left from an earlier opening would move the box along with the new flight, or
    // enable the claim too early, so both are stopped first.
    if (_flyIn) StopCoroutine(_flyIn);
    if (_open) StopCoroutine(_open);
    _flyIn = StartCoroutine(FlyIn());
    _open = StartCoroutine(OpenWhenIn());

    if (GiftboxRewardAnimation* layout = _giftboxRewardAnimation.get()) layout->SetRewardView(rewardDatas);
}

void GiftBoxAnimation::SetGiftBoxSprite(Engine::Sprite* topSprite, Engine::Sprite* buttomSprite) {
    if (Engine::Image* top = _giftBoxTop.get()) top->SetSprite(topSprite);
    if (Engine::Image* bottom = _giftBoxButtom.get()) bottom->SetSprite(buttomSprite);
}

Engine::Routine GiftBoxAnimation::FlyIn() {
    // A zero time lands at once.
    const float rate = giftboxInAnimationTime > 0 ? 1.0f / giftboxInAnimationTime : 0.0f;
    // Starting at 1 skips the loop when the time is zero. With a time of 0.5 the rate is 2, and a
    // frame of 0.1 s adds 0.2.
    float progress = rate > 0 ? 0.0f : 1.0f;
    if (rate <= 0 && objectToAnimate) objectToAnimate->SetPosition(PositionOf(endTransform));
    while (progress < 1.0f) {
        progress += Engine::Time::deltaTime() * rate;
        const float p = positionCurve.Evaluate(progress);
        // The three points are read again each frame, so the path follows rectangles that move
        // during the flight.
        const Engine::Vector3 start = PositionOf(startGiftboxTransform);
        const Engine::Vector3 mid = PositionOf(midTransform);
        const Engine::Vector3 end = PositionOf(endTransform);
        if (objectToAnimate)
            objectToAnimate->SetPosition(FlightPath::Quadratic(start, mid, end, p));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine GiftBoxAnimation::OpenWhenIn() {
    // The wait comes from the length of the box's own clip, not from giftboxInAnimationTime, so
    // the flight and the opening are timed separately.
    co_await Engine::WaitForSeconds(Foundation::AnimationHandler::GetAnimatorClipLength(_giftboxAnimator.get(),
                                                                                        _giftInAnimation));
    PlayGiftBoxClaimAnimation();
    co_await Engine::WaitForSeconds(Foundation::AnimationHandler::GetAnimatorClipLength(_rewardAnimation.get(),
                                                                                        _rewardInAnimation));
    SetClaimInteractable(true);
}

void GiftBoxAnimation::PlayGiftBoxClaimAnimation() {
    if (Engine::Animator* box = _giftboxAnimator.get()) box->Play(_giftClaimAnimation);
    if (Engine::Animator* rewards = _rewardAnimation.get()) rewards->Play(_rewardInAnimation);
}

void GiftBoxAnimation::Claim() {
    // The grant is taken out of the member before it runs, so a repeated claim finds it empty and
    // doesn't grant twice.
    Action claimed = std::exchange(_onRewardClaimed, {});
    if (claimed) claimed();
    if (Engine::GameObject* hint = _tapToContinueGO.get()) hint->SetActive(false);
    SetClaimInteractable(false);
    auto done = Engine::BindTo(this, &GiftBoxAnimation::OnReleaseComplete);
    // Taken before the release starts: without a layout, done runs right here, and a completion
    // callback that opens the next box would store new rewards in this member.
    std::optional<std::vector<Foundation::RewardData>> rewards = std::exchange(_unclaimed, std::nullopt);
    if (GiftboxRewardAnimation* layout = _giftboxRewardAnimation.get())
        layout->PlayRewardCollectionAnimation(done);
    else
        done();
    // An empty optional means that this box's claim has already been raised. An opened box with an
    // empty reward list still holds a value and raises the signal.
    if (!rewards) return;
    Foundation::ClaimEvent event;
    event.road = Foundation::ClaimEvent::kGiftBoxClaim;
    event.rewards = std::move(*rewards);
    onClaimed.Invoke(event);
}

void GiftBoxAnimation::OnReleaseComplete() {
    // The top bar is given back before the completion callback runs, so the caller sees it
    // restored while the overlay object is still active.
    topBar_.Restore();
    Action completed = std::exchange(_onRewardClaimedAnimationCompleted, {});
    if (completed) completed();
    if (BackHandler* back = FindSceneService<BackHandler>()) back->Remove(this);
    gameObject()->SetActive(false);
}

void GiftBoxAnimation::SetClaimInteractable(bool interactable) {
    if (Engine::Button* button = _tapToClaimButton.get()) button->SetInteractable(interactable);
}

bool GiftBoxAnimation::IsClaimInteractable() const {
    const Engine::Button* button = _tapToClaimButton.get();
    return button && button->interactable();
}

}  // namespace Orvyn::UI
