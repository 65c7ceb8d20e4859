/*
 * Moves the view between its start and resting positions by the curve's factor alone.
 */
#include "ui/animations/pop_up_animation.h"

namespace Orvyn::UI {

void PopUpAnimation::Awake() {
    // Must precede the first effect, which overwrites this position and would otherwise become the
    // new target.
    if (Engine::GameObject* view = ViewObject.get()) endPos = view->transform()->localPosition();
}

void PopUpAnimation::Apply(bool /*show*/, float /*progress*/, float factor) {
    if (Engine::GameObject* view = ViewObject.get()) {
        view->transform()->SetLocalPosition({Lerp(startPos.x, endPos.x, factor), Lerp(startPos.y, endPos.y, factor),
                                             Lerp(startPos.z, endPos.z, factor)});
    }
}

}  // namespace Orvyn::UI
