#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// A card's leaving in three parts, one after the other: the customer (with its glow) fades and
// flattens, then the order panel, then the card's background fades and narrows to nothing,
// after which the action runs. A card binds it where it wants it; nothing starts it by itself.
class CustomerOutAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _maincanvasGroup;
    Engine::Ref<Engine::RectTransform> _mainrect;
    Engine::Ref<Engine::CanvasGroup> _customerCanvas;
    Engine::Ref<Engine::RectTransform> _customerRect;
    Engine::Ref<Engine::CanvasGroup> _glow;
    Engine::Ref<Engine::CanvasGroup> _orderBg;
    Engine::Ref<Engine::RectTransform> _orderBgRect;
    Engine::AnimationCurve _bgScaleCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    // Progress a second of each part.
    float _bgAnimSpeed = 2.0f;
    // Seconds between the starts of the parts.
    float _delay = 0.2f;

    void OnOrderCompleteAnimation(std::function<void()> action);

private:
    Engine::Routine OutAnimation();
    Engine::Routine FadePart(Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::CanvasGroup> glow,
                             Engine::Ref<Engine::RectTransform> rect);
    Engine::Routine BackgroundPart();

    std::function<void()> _onOrderComplete;
};

}  // namespace Orvyn::CoreGame
