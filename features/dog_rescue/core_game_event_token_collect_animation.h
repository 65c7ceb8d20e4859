#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Orvyn::CoreGame::Animation {

// One event token flight, a fresh copy of its event's template for every collection: the token
// images spring out around the collected item (a random burst), then fly one after another along
// a cubic Bezier curve to the event's target, each landing with a flash; the caller's action runs
// when the first token lands. The copy destroys itself itemCollectDelay + count x itemMoveDelay +
// 2 s after the play; should it go before the first landing (a template whose flight is slower
// than that, or the scene closing), the action runs then, so the caller's bookkeeping is never
// lost with it.
//
// Dog rescue's token items and, later, balloon rise's balloons play it through
// CoreGameEventAnimationHandler (CoreGame::ICoreGameEventAnimationHandler).
class CoreGameEventTokenCollectAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // ---- Set on the template ----
    // One image per flying token: at least as many as the largest count played.
    std::vector<Engine::Ref<Engine::Image>> _imageList;
    // The arrival flash of each token index, and where it is placed.
    std::vector<Engine::Ref<Engine::Transform>> _currencyCollectPSTransform;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _currencyCollectPS;
    // The two inner control points of the curve, read again every frame.
    Engine::Ref<Engine::Transform> _mid1;
    Engine::Ref<Engine::Transform> _mid2;
    float _itemCollectDelay = 0.35f;
    float _spreadAnimationTime = 0.25f;
    float _moveAnimationTime = 0.55f;
    float _itemMoveDelay = 0.08f;
    // A full-screen tap blocker, on for the whole flight while the shop covers the board.
    Engine::Ref<Engine::GameObject> _tapBlockingGO;
    // The burst's shape: position towards the burst point (clamped to 0..1) and scale (not).
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Plays one flight from the start (a point of the flight's canvas) to the end transform,
    // read every frame, with `count` tokens (at most the images held) spread up to `spread`
    // around the start. The action may be empty.
    void PlayCollectAnimation(const Engine::Vector3& startPosition, Engine::Transform* endTransform,
                              Action onAnimationComplete, std::int32_t count, float spread);

    // How long the copy lives after the play.
    float LifeSeconds(std::int32_t count) const { return _itemCollectDelay + count * _itemMoveDelay + kTailSeconds; }
    bool HasCompleted() const { return completed_; }

    void OnDestroy() override;

    static constexpr float kTailSeconds = 2.0f;

private:
    Engine::Routine Burst(std::int32_t index, Engine::Vector3 target);
    Engine::Routine FlightSequence();
    Engine::Routine Flight(std::int32_t index, bool isFirst);
    void Arrive(std::int32_t index, bool isFirst);
    void Complete();
    bool IsShopOpen() const;

    Engine::Vector3 _startPosition{};
    Engine::Ref<Engine::Transform> _endTransform;
    std::int32_t _currencyCount = 0;
    float _spawnRange = 0.0f;
    Action _onAnimationComplete;
    bool completed_ = false;
};

}  // namespace Orvyn::CoreGame::Animation
