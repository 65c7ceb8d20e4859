#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Brings an item of a scroll view into view, at once or with an eased scroll.
class ScrollRectEnsureVisible : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::ScrollRect> _sr;
    Engine::Ref<Engine::RectTransform> _viewportTransform;
    Engine::Ref<Engine::RectTransform> _content;
    bool Log = false;
    Engine::AnimationCurve _animationCurve;

    // The normalised position that shows a target: view and content sizes, the target's
    // position in the content's space and the target's size.
    static Engine::Vector2 CenterPosition(const Engine::Vector2& viewSize, const Engine::Vector2& contentSize,
                                          const Engine::Vector2& targetLocal, const Engine::Vector2& targetSize);

    void Start() override;

    // A new scroll does not stop one already running.
    void MoveToNormalizedPosition(const Engine::Vector2& targetPosition, float duration, Action onComplete = {});
    void CenterOnItem(Engine::RectTransform* target, float duration, Action onComplete = {});
    void CenterOnItemWithoutAnimation(Engine::RectTransform* target);
    void SetScrollValue(const Engine::Vector2& position);

private:
    Engine::Vector2 TargetPosition(Engine::RectTransform* target) const;
    Engine::Routine Scroll(Engine::Vector2 start, Engine::Vector2 end, float duration, Action onComplete);
};

}  // namespace Orvyn::UI
