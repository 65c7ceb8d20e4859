#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Orvyn::UI {

// One granted reward that is not a counted currency (an item, a chest, a booster) as an icon
// that pops up where it was earned, flies along a bulging path to its receiver, sparkles
// there and shrinks away. The main instance owns the map screen's play button, which slides
// in (showing the current level) for flights aimed at it and out after the last of them.
class RewardCollectionAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Root: an Image, copied for every flight.
    Engine::Prefab _rewardImage;
    // Parent of the copies; when it is a rectangle, the bounds of the paths' control points.
    Engine::Ref<Engine::Transform> _rewardParent;
    // Seconds of the pop-up.
    float _itemCollectDelay = 0.5f;
    // The shrink at the end runs at twice this rate (fraction per second).
    float _moveSpeed = 2.5f;
    // Seconds a request waits after starting its flight before it ends.
    float _itemMoveDelay = 0.2f;
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Constant(0, 1, 0);
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::GameObject> _tapBlockingGO;
    Engine::Ref<Engine::Image> _playButton;
    // Seconds of one slide of the play button.
    float _animTime = 0.3f;
    Engine::Ref<Engine::Text> _levelNumberText;
    Engine::AnimationCurve _playButtonInAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _playButtonOutAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Rise of the pop-up: x to the left, y upward, in world units.
    Engine::Vector2 _startOffset{0.6f, 1.3f};
    // The pop-up's overshoot and undershoot scales.
    Engine::Vector2 _startWobbleScale{1.4f, 0.8f};
    // Bulge of the path as a fraction of the flight distance.
    float _magnitude = 0.4f;
    // Flight progress per second.
    float _speed = 2.0f;
    float _mid1ControlPointOffset = 0.3f;
    float _mid2ControlPointOffset = 0.75f;
    bool _clampCurveToParentBounds = true;
    float _curveBoundsPadding = 32.0f;

    static constexpr float kPlayButtonHiddenOffset = 300.0f;

    void Start() override { SetPlayButtonData(); }

    // Starts one flight and returns at once; the completion action runs once, after the copy
    // is gone. With the play-button flag the button slides in for the first running flight
    // and out after the last.
    void PlayRewardCollectionAnimation(const KestrunFramework::ComponentId& rewardId,
                                       const Engine::Vector3& startPosition, const Engine::Vector3& endPosition,
                                       Action onAnimationComplete, bool _isPlayButtonAnimationRunning);

    void StartPlayButtonInAnimation();
    void StartPlayButtonOutAnimation();
    // The play button's resting place (x and y, world), where flights to it land.
    Engine::Vector2 GetPlayButtonPosition() const;
    // The play button's parent.
    Engine::Transform* RewardAnimationEndTransform() const;
    void SetPlayButtonData();

    std::int32_t rewardCount() const { return _rewardCount; }
    const Engine::Vector3& playButtonStartPos() const { return _playButtonStartPos; }
    const Engine::Vector3& playButtonEndPos() const { return _playButtonEndPos; }
    // The two control points of a flight from p0 to p3 (clamped as set up).
    std::pair<Engine::Vector3, Engine::Vector3> ControlPoints(const Engine::Vector3& p0, const Engine::Vector3& p3) const;

private:
    Engine::Routine Request(Engine::Ref<Engine::Sprite> sprite, Engine::Vector3 start, Engine::Vector3 end,
                            bool playButton, Action onComplete);
    Engine::Routine Flight(Engine::Ref<Engine::Transform> copy, Engine::Vector3 end, bool playButton,
                           Action onComplete);
    Engine::Routine SlideIn();
    Engine::Routine SlideOut();
    Engine::Vector3 ClampToParent(const Engine::Vector3& point) const;
    Engine::Sprite* RewardSprite(const std::string& rewardId) const;
    void ShakePlayButton();

    Engine::Vector3 _playButtonStartPos{};
    Engine::Vector3 _playButtonEndPos{};
    std::int32_t _rewardCount = 0;
};

}  // namespace Orvyn::UI
