#pragma once

#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::UI {

// The common run of the fade, slide and character effects: progress from 0 to 1 on
// unscaled time (the effects play at full speed while the game is slowed or paused), in
// 0.45 s for a show and 0.35 s for a hide. Each frame the progress grows, the curve gives the
// factor (at p for a show, at 1 - p for a hide) and the variant applies it; the frame after
// the progress reached 1 the stored callback runs. A new start stops the running effect
// without calling its callback.
class CurvePopUpEffect : public BaseUiAnimation {
public:
    static constexpr float kShowDuration = 0.45f;
    static constexpr float kHideDuration = 0.35f;

    void StartShowAnimation(Action onShow) override;
    void StartHideAnimation(Action action) override;

    bool IsAnimating() const { return routine_.IsRunning(); }

protected:
    // The objects the effect needs are set; otherwise nothing starts and nothing calls back.
    virtual bool CanStart() const = 0;
    virtual const Engine::AnimationCurve& Curve() const = 0;
    // Applies one frame: p is the raw progress, factor the curve's value.
    virtual void Apply(bool show, float progress, float factor) = 0;
    // After a start, whether or not the effect could start.
    virtual void AfterStart(bool /*show*/) {}

    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }

private:
    void Start(bool show);
    Engine::Routine Run(bool show);

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
