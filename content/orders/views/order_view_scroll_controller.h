#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The strip's scrolling on its own, for a strip that binds it to its buttons: scroll a card into
// sight (one scroll at a time), focus one at once, set or lock the scroll. It lives on a
// template copied without the component library, so it is never filed there.
class OrderViewScrollController : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kScrollDelay = 0.15f;

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Transform> _content;

    Engine::Transform* ContentTransform() const { return _content.get(); }
    // After a short pause of real time, scrolls so the target shows; ignored while a scroll runs.
    void SetScrollToReset(Engine::Transform* target);
    void FocusOnOrder(Engine::Transform* target);
    void SetScroll(const Engine::Vector2& normalizedPosition);
    void SetScrollState(bool state);
    bool IsScrolling() const { return _isScrolling; }
    // A scroll stopped by the strip hiding must not keep every later one out.
    void OnDisable() override { _isScrolling = false; }

private:
    Engine::Routine PlayScrollViewAnimation(float scrollValue);

    bool _isScrolling = false;
};

}  // namespace Orvyn::CoreGame
