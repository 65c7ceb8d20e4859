#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/animations/pop_up_animation_data_so.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::UI {

// A popup authored as a list of parts: on show a backdrop fades in and the parts pop in one
// after another, each scaling from a small start scale to its full scale along its own
// curves; on hide they pop out last first and the backdrop fades out. Timings, scales,
// curves and the backdrop colour come from a shared data asset. Parts and backdrop move on
// unscaled time, the gaps between parts on real time; a start delay on game time.
//
// A show of n parts completes after (n - 1) x interval.x + speed.x (plus the start delay) and
// unblocks input; a hide completes after n x interval.y + speed.y, and at once, inside the
// start call, for a popup without parts. Nothing running is stopped by a new start: a hide
// during a show moves the parts together with it, and the show still completes.
//
// The callbacks are handed to the routines, not kept in the stored fields.
class PopUpInOutAnimation : public BaseUiAnimation {
public:
    Engine::Ref<PopUpAnimationDataSO> _popUpAnimationDataSO;
    std::vector<Engine::Ref<Engine::RectTransform>> _objects;
    Engine::Ref<Engine::CanvasGroup> _popUpCanvasGroup;
    Engine::Ref<Engine::Image> _blackBG;
    bool _initOnAwake = true;
    bool _isStartDelay = false;
    float _startDelay = 0;

    void StartShowAnimation(Action OnShowAnimationComplete) override;
    void StartHideAnimation(Action OnHideAnimationComplete) override;
    // The hidden pose: backdrop at its colour for 0, the canvas group at its hidden alpha,
    // every part at its entry curves' start scale.
    void InitPopup();
    // Runs the callback, when given, and nothing else.
    void OnHideViewWithoutFX(const Action& OnHideAnimationComplete);

    void Awake() override;

private:
    // What a run reads from the data asset, taken when it starts.
    struct Shape {
        Engine::Vector2 interval;
        Engine::Vector2 speed;
        Engine::Vector3 startScale;
        Engine::Vector3 endScale;
        Engine::AnimationCurve xInCurve, yInCurve, xOutCurve, yOutCurve;
        Engine::Gradient bgColor;
        Engine::Vector2 bgSpeed;
        Engine::Vector2 canvasAlpha;
        float canvasAlphaFadeSpeed = 2;
    };
    static Shape ShapeOf(const PopUpAnimationDataSO& data);
    bool HasData(const char* run) const;

    Engine::Routine ShowSequence(Shape shape, Action onComplete);
    Engine::Routine PopIn(Shape shape, Action onComplete);
    Engine::Routine PopOut(Shape shape, Action onComplete);
    Engine::Routine Backdrop(Shape shape, bool fadeIn);
    static Engine::Routine Scale(Engine::Ref<Engine::RectTransform> part, Engine::Vector3 from, Engine::Vector3 to,
                                 Engine::AnimationCurve xCurve, Engine::AnimationCurve yCurve, float duration);
    void ApplyBackdrop(const Shape& shape, bool fadeIn, float progress);
    void SetInteractable(bool value);
};

}  // namespace Orvyn::UI
