#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame::Animation {

// The ring that fills under the finger while the map is held down. The indicator lives on a
// screen-space overlay canvas, whose world space is the screen in pixels, so a pointer
// position places it directly. Its object is active only while the fill runs.
class LongPressAnimatipn : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Ref<Engine::Image> _redererOfFillImage;
    // Fill amount over the fraction of the wait that has passed.
    Engine::AnimationCurve _fillCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Vector3 _inputPositionOffset;
    // Seconds of game time for a full fill.
    float _waitTime = 1;

    // Restarts the fill from 0 at the pointer; the action (none allowed) runs on the first
    // frame after the fill is complete.
    void StartArrowAnimation(const Engine::Vector2& pointerPosition, Action onComplete);
    // The action of the running fill does not run.
    void StopArrowAnimation();

    bool IsRunning() const { return _timer.IsRunning(); }

private:
    Engine::Routine Fill(Action onComplete);

    Engine::Coroutine _timer;
};

}  // namespace Orvyn::MetaGame::Animation
