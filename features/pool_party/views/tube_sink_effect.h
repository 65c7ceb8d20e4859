#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::PoolParty {

// The water closing over a tube left behind: the ring's picture fills with the pool's colour
// from its foot up as the sink progresses, following an ease in and out.
class TubeSinkEffect : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Editor-set.
    Engine::Ref<Engine::Image> tubeImage;
    float sinkDuration = 1.0f;
    Engine::Ease sinkCurve = Engine::Ease::InOutSine;
    Engine::Color sinkColor{0.2f, 0.4f, 0.8f, 0.5f};

    // A duration of 0 or less plays the default one; `onComplete` runs once the tube is under.
    void StartSinkEffect(float duration, Action onComplete);
    void StopSinkEffect();
    // 0: afloat, 1: under.
    void SetSinkProgress(float progress);
    void ResetSinkEffect();
    float SinkProgress() const { return sinkProgress_; }
    bool IsSinking() const { return routine_.IsRunning(); }

private:
    Engine::Routine Sink(float duration, Action onComplete);

    float sinkProgress_ = 0;
    bool hasRestColour_ = false;
    Engine::Color restColour_;
    Engine::Coroutine routine_;
};

}  // namespace Orvyn::Feature::PoolParty
