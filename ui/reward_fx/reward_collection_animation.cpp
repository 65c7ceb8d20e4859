/*
 * Runs each reward icon through pop-up, curved flight and shrink as chained coroutines, and slides
 * a play button around them. PlayRewardCollectionAnimation starts Request, which makes the copy
 * and, after the pop-up delay, hands it to Flight for the path, the landing and the completion
 * action. Concurrent flights share one count, raised at the call and lowered when a flight ends,
 * and the slides depend on it. SetPlayButtonData has to record the button's rest and hidden
 * positions before a slide or a position query uses them. References to the copy and the button
 * are tested again after waits, since the object may be gone by then.
 */
#include "ui/reward_fx/reward_collection_animation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/flight_path.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::UI {

using Engine::Vector3;

namespace {

// A rate of zero or less becomes infinite, so the first step with any elapsed time carries
// progress past 1 and the loop ends instead of running forever.
float Rate(float perSecond) { return perSecond > 0 ? perSecond : Engine::Mathf::Infinity; }

// The padded span of one axis; a rectangle narrower than both paddings collapses to its
// centre rather than giving an empty interval.
float ClampAxis(float value, float min, float max, float padding) {
    float low = min + padding;
    float high = max - padding;
    // std::clamp needs low <= high. With min 0, max 40 and padding 32, low is 32 and high is 8, so
    // both become 20; a span of 0 to 200 keeps 32 to 168.
    if (low > high) low = high = (min + max) * 0.5f;
    return std::clamp(value, low, high);
}

}  // namespace

// Must run while the button stands at its resting place, because whatever local position it has
// now becomes the rest that both slides use. With a rest x of 0 the hidden x is 300.
void RewardCollectionAnimation::SetPlayButtonData() {
    if (!_playButton) return;
    _playButtonStartPos = _playButton->transform()->localPosition();
    _playButtonEndPos = _playButtonStartPos + Vector3(kPlayButtonHiddenOffset, 0, 0);
}

// Falls back to the button itself when it has no parent, and gives null without a button.
Engine::Transform* RewardCollectionAnimation::RewardAnimationEndTransform() const {
    if (!_playButton) return nullptr;
    Engine::Transform* parent = _playButton->transform()->parent();
    return parent ? parent : _playButton->transform();
}

Engine::Vector2 RewardCollectionAnimation::GetPlayButtonPosition() const {
    // The resting place is a local position; flights aim in world space, so it is taken
    // through the button's parent (the same point when the parent sits at the origin).
    Vector3 rest = _playButtonStartPos;
    if (_playButton)
        if (Engine::Transform* parent = _playButton->transform()->parent()) rest = parent->TransformPoint(rest);
    return {rest.x, rest.y};
}

// The item table is asked first. The registry answers when there is no library, no table in it, or
// no sprite in the table for this id.
Engine::Sprite* RewardCollectionAnimation::RewardSprite(const std::string& rewardId) const {
    if (ml())
        if (auto* sprites = FindOne<ISpriteHandler>())
            if (Engine::Sprite* sprite = sprites->GetItemSprite(rewardId)) return sprite;
    return Engine::Sprites::Get(rewardId).get();
}

void RewardCollectionAnimation::PlayRewardCollectionAnimation(const KestrunFramework::ComponentId& rewardId,
                                                              const Vector3& startPosition, const Vector3& endPosition,
                                                              Action onAnimationComplete,
                                                              bool _isPlayButtonAnimationRunning) {
    Engine::Ref<Engine::Sprite> sprite(RewardSprite(rewardId.stringId));
    // Tested before the increment, so of three calls made in a row only the first, which finds the
    // count at 0, can start the slide.
    if (_rewardCount == 0 && _isPlayButtonAnimationRunning) StartPlayButtonInAnimation();
    ++_rewardCount;
    // Both ends are flattened to z 0, which keeps the flight in one plane whatever depth the
    // caller's points have.
    StartCoroutine(Request(sprite, Vector3(startPosition.x, startPosition.y, 0), Vector3(endPosition.x, endPosition.y, 0),
                           _isPlayButtonAnimationRunning, std::move(onAnimationComplete)));
}

Engine::Routine RewardCollectionAnimation::Request(Engine::Ref<Engine::Sprite> sprite, Vector3 start, Vector3 end,
                                                   bool playButton, Action onComplete) {
    Engine::Transform* parent = _rewardParent ? _rewardParent.get() : transform();
    Engine::GameObject* copyObject = Engine::Instantiate(_rewardImage, parent);
    Engine::Ref<Engine::Transform> copy(copyObject ? copyObject->transform() : nullptr);
    // Without a copy the request still waits and starts Flight with an empty reference, so the
    // count comes back down and the completion action still runs.
    if (copyObject) {
        if (auto* image = copyObject->GetComponent<Engine::Image>()) image->SetSprite(sprite.get());
        copyObject->transform()->SetPosition(start);
        copyObject->SetActive(true);
        copyObject->transform()->SetLocalScale(Vector3(0, 0, 0));
        const float d = _itemCollectDelay;
        const Engine::Vector2 wobble = _startWobbleScale;
        // Scale goes 0 to 1.4, to 0.8, to 1 with the default wobble. The steps take d/3, d/4 and
        // d/4; for d = 0.5 that is about 0.42 s, so the wobble is over before the flight takes the
        // scale over.
        Engine::Tweens::Scale(copy.get(), wobble.x, d / 3)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete([copy, wobble, d] {
                if (!copy) return;
                Engine::Tweens::Scale(copy.get(), wobble.y, d * 0.25f).OnComplete([copy, d] {
                    if (copy) Engine::Tweens::Scale(copy.get(), 1.0f, d * 0.25f);
                });
            });
        Engine::Tweens::Move(copy.get(), start + Vector3(-_startOffset.x, _startOffset.y, 0), d);
    } else {
        Engine::Log::Error("RewardCollectionAnimation: no reward image template; the flight shows nothing");
    }
    co_await Engine::WaitForSeconds(_itemCollectDelay);
    StartCoroutine(Flight(copy, end, playButton, std::move(onComplete)));
    co_await Engine::WaitForSeconds(_itemMoveDelay);
}

Vector3 RewardCollectionAnimation::ClampToParent(const Vector3& point) const {
    auto* rect = dynamic_cast<Engine::RectTransform*>(_rewardParent.get());
    if (!_clampCurveToParentBounds || !rect) return point;
    // The rectangle's bounds are in its own local space, so the point is clamped there and then
    // turned back to world space.
    Vector3 local = rect->InverseTransformPoint(point);
    const Engine::Rect bounds = rect->rect();
    local.x = ClampAxis(local.x, bounds.xMin(), bounds.xMax(), _curveBoundsPadding);
    local.y = ClampAxis(local.y, bounds.yMin(), bounds.yMax(), _curveBoundsPadding);
    return rect->TransformPoint(local);
}

// Both points are pushed to the same side, so the path makes one arch. From (0,0) to (10,0) with
// the defaults the bulge is 4: p1 sits 3 along and p2 7.5 along, each moved by 4 times the side
// normal, before clamping.
std::pair<Vector3, Vector3> RewardCollectionAnimation::ControlPoints(const Vector3& p0, const Vector3& p3) const {
    const Vector3 n = FlightPath::SideNormal(p0, p3);
    const float bulge = Vector3::Distance(p0, p3) * _magnitude;
    const Vector3 p1 = p0 + (p3 - p0) * _mid1ControlPointOffset + n * bulge;
    const Vector3 p2 = p0 + (p3 - p0) * _mid2ControlPointOffset + n * bulge;
    return {ClampToParent(p1), ClampToParent(p2)};
}

Engine::Routine RewardCollectionAnimation::Flight(Engine::Ref<Engine::Transform> copy, Vector3 end, bool playButton,
                                                  Action onComplete) {
    if (copy) {
        // The pop-up's tweens end with the flight's start; they must not pull the copy back.
        Engine::Tweens::Kill(copy.get());
        // The path begins where the pop-up left the copy, not at the start point of the request.
        const Vector3 p0 = copy->position();
        const std::pair<Vector3, Vector3> controls = ControlPoints(p0, end);
        const Vector3 p1 = controls.first;
        const Vector3 p2 = controls.second;
        const float rate = Rate(_speed);
        float i = 0;
        // Progress advances before the copy is placed, so the last pass evaluates the curves at 1
        // or slightly beyond. At the default speed of 2 the flight takes about half a second. A
        // scale curve value of 0.5 gives a scale of 1.1.
        do {
            i += Engine::Time::deltaTime() * rate;
            if (!copy) break;
            const float t = _moveCurve.Evaluate(i);
            copy->SetPosition(FlightPath::Cubic(p0, p1, p2, end, t));
            const float s = 1 + 0.2f * _scaleCurve.Evaluate(i);
            copy->SetLocalScale(Vector3(s, s, s));
            co_await Engine::NextFrame{};
        } while (i < 1);
    }
    // A copy destroyed in mid-flight skips the landing, but the steps after it still run, so the
    // count and the caller do not wait on a lost icon.
    if (copy) {
        if (auto* handler = ml() ? FindOne<CurrencyCollectAnimationHandler>() : nullptr)
            handler->PlayCurrencyReachedParticle(copy->position());
        if (playButton) ShakePlayButton();
        // The default move speed of 2.5 gives a rate of 5, a shrink of about 0.2 s.
        const float rate = Rate(2 * _moveSpeed);
        float i = 0;
        while (i < 1 && copy) {
            i += Engine::Time::deltaTime() * rate;
            const float s = 1 - i;
            copy->SetLocalScale(Vector3(s, s, s));
            co_await Engine::NextFrame{};
        }
    }
    co_await Engine::WaitForSeconds(0.1f);
    // Lowered before the test below, so the last flight to end sees 0 and its own flag decides
    // whether the button leaves. The action runs last, when the count no longer includes this
    // flight.
    --_rewardCount;
    if (Engine::Transform* gone = copy.get()) Engine::Destroy(gone->gameObject());
    if (_rewardCount == 0 && playButton) StartPlayButtonOutAnimation();
    if (onComplete) onComplete();
}

void RewardCollectionAnimation::ShakePlayButton() {
    if (!_playButton) return;
    Engine::Ref<Engine::Transform> button(_playButton->transform());
    // The closing tween brings the scale back to 1, whatever the shake left behind.
    Engine::Tweens::ShakeScale(button.get(), 0.25f, 0.15f, 5, 50.0f, true).OnComplete([button] {
        if (button) Engine::Tweens::Scale(button.get(), 1.0f, 0.1f);
    });
}

// With the object inactive in the hierarchy no slide starts, and the button and the tap blocker
// stay as they are.
void RewardCollectionAnimation::StartPlayButtonInAnimation() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SlideIn());
}

void RewardCollectionAnimation::StartPlayButtonOutAnimation() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SlideOut());
}

Engine::Routine RewardCollectionAnimation::SlideIn() {
    if (Engine::GameObject* blocker = _tapBlockingGO.get()) blocker->SetActive(true);
    if (!_playButton) co_return;
    if (Engine::Text* text = _levelNumberText.get()) {
        // The label shows 0 when no level source is found.
        const auto* level = ml() ? FindOne<Foundation::ICoreGameLevelSource>() : nullptr;
        text->SetText(std::to_string(level ? level->CurrentCoreGameLevel() : 0));
    }
    Engine::Ref<Engine::Transform> button(_playButton->transform());
    button->gameObject()->SetActive(true);
    const Vector3 hidden = _playButtonEndPos;
    const Vector3 rest = _playButtonStartPos;
    const float rate = _animTime > 0 ? 1.0f / _animTime : Engine::Mathf::Infinity;
    float i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        if (!button) co_return;
        // Interpolates between two fixed points: with rest 0 and hidden 300, a curve value of 0.25
        // puts x at 225.
        Vector3 p = hidden + (rest - hidden) * _playButtonInAnimationCurve.Evaluate(i);
        p.z = 0;
        button->SetLocalPosition(p);
        co_await Engine::NextFrame{};
    }
    // Sets the exact rest, since the curve's last value need not be exactly 1.
    if (button) button->SetLocalPosition(rest);
}

Engine::Routine RewardCollectionAnimation::SlideOut() {
    if (!_playButton) {
        if (Engine::GameObject* blocker = _tapBlockingGO.get()) blocker->SetActive(false);
        co_return;
    }
    Engine::Ref<Engine::Transform> button(_playButton->transform());
    button->SetLocalPosition(_playButtonStartPos);
    const Vector3 hidden = _playButtonEndPos;
    const float rate = _animTime > 0 ? 1.0f / _animTime : Engine::Mathf::Infinity;
    float i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        if (!button) co_return;
        const Vector3 current = button->localPosition();
        // Each step covers a share of the distance still left, not of the whole way, so the slide
        // runs ahead of its curve. With a linear curve, rest 0 and hidden 300, steps at 0.25 and
        // 0.5 give x 75 and then 187.5, where a fixed start would give 150.
        Vector3 p = current + (hidden - current) * _playButtonOutAnimationCurve.Evaluate(i);
        p.z = 0;
        button->SetLocalPosition(p);
        co_await Engine::NextFrame{};
    }
    if (button) {
        // A flight may have started during the slide; a count above 0 then puts the button back at
        // rest and leaves it active as a landing place.
        if (_rewardCount != 0) {
            button->SetLocalPosition(_playButtonStartPos);
        } else {
            button->SetLocalPosition(hidden);
            button->gameObject()->SetActive(false);
        }
    }
    if (Engine::GameObject* blocker = _tapBlockingGO.get()) blocker->SetActive(false);
}

}  // namespace Orvyn::UI
