#pragma once

#include "engine/assets/data_assets.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::UI {

// One idle bob: a move along an offset and a squash, over curves from 0 to 1.
class IdleAnimationConfig : public Engine::DataAsset {
public:
    float time = 1;
    bool isLooping = true;
    Engine::AnimationCurve moveCurve;
    Engine::AnimationCurve scaleCurveX;
    Engine::AnimationCurve scaleCurveY;

    MZ_JSON_RECORD_INTRUSIVE(IdleAnimationConfig, time, isLooping, moveCurve, scaleCurveX, scaleCurveY)
    static void RegisterType() { Engine::DataAssets::Register<IdleAnimationConfig>(); }
};

// Bobs an object idly between its start and start + Offset, squashing it as it goes.
class IdleMoveAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> SpriteObject;
    Engine::Vector3 Offset{0, 0, 0};
    Engine::Ref<IdleAnimationConfig> config;
    bool isDelayApplicable = false;
    bool isIgnoreScale = false;
    // Where the start delay is drawn; the engine's source when none.
    Engine::RandomSource* random = nullptr;

    void Awake() override;
    void OnEnable() override { Init(); }
    void Init();
    void StartAnimation();
    void StopAnimation();
    void SetStartPosition();
    void SetOffset();

    const Engine::Vector3& startPos() const { return _startPos; }

private:
    Engine::Routine Cycle();
    Engine::Routine DelayedStart(float delay);

    Engine::Vector3 _startPos{0, 0, 0};
    Engine::Vector3 _endPosition{0, 0, 0};
    Engine::Vector3 _scale{1, 1, 1};
    Engine::Coroutine _cycle;
    Engine::Coroutine _delay;
};

}  // namespace Orvyn::UI
