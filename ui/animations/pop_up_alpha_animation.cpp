/*
 * Applies the fade linearly from the progress and the scale from the curve's factor, so only the
 * scale can overshoot.
 */
#include "ui/animations/pop_up_alpha_animation.h"

#include <algorithm>

namespace Orvyn::UI {

void PopUpAlphaAnimation::Awake() {
    // Read before any effect changes the scale; read later, it could capture a half-shrunk view.
    if (Engine::GameObject* view = ViewObject.get()) endScale = view->transform()->localScale();
}

void PopUpAlphaAnimation::Apply(bool show, float progress, float factor) {
    // Progress can pass 1 in the last frame, which would push alpha out of range.
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    if (Engine::CanvasGroup* group = cg.get()) group->SetAlpha(show ? clamped : 1.0f - clamped);
    if (Engine::GameObject* view = ViewObject.get()) {
        view->transform()->SetLocalScale({Lerp(startScale.x, endScale.x, factor),
                                          Lerp(startScale.y, endScale.y, factor),
                                          Lerp(startScale.z, endScale.z, factor)});
    }
}

void PopUpAlphaAnimation::AfterStart(bool show) {
    if (completeImmediately) Complete(show ? onShowComplete : onHideComplete);
}

}  // namespace Orvyn::UI
