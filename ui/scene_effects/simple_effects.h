#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/ui_event.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Raises one event as its object becomes active and another as it becomes inactive.
class ActiveStateEventRelay : public KestrunFramework::CustomBehaviour {
public:
    Engine::UIEvent<ActiveStateEventRelay> objectEnabledAction;
    Engine::UIEvent<ActiveStateEventRelay> objectDisabledAction;
    void OnEnable() override { objectEnabledAction.Invoke(); }
    void OnDisable() override { objectDisabledAction.Invoke(); }
};

// Turns about y at 100 degrees a second.
class Rotate : public KestrunFramework::CustomBehaviour {
public:
    Engine::Vector3 angle{0, 0, 0};
    void Start() override;
    void Update() override;
};

// Turns by direction x speed x 100 degrees a second, after the frame's updates.
class Rotator : public KestrunFramework::CustomBehaviour {
public:
    Engine::Vector3 direction{0, 0, 1};
    float speed = 1;
    void LateUpdate() override;
};

// Moves a background against a vertical scroll so it travels its extra height over the
// whole scroll.
class ParallaxOnScroll : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> background;
    float parallaxFactor = 0.5f;
    void Start() override;
    void OnDestroy() override;
    void OnScroll(const Engine::Vector2& position);
};

// Scrolls a raw image's texture by (_x, _y) texture units a second while enabled.
class ImageScroller : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::RawImage> _img;
    float _x = 0;
    float _y = 0;
    bool isScrolling = false;
    void OnEnable() override { isScrolling = true; }
    void OnDisable() override { isScrolling = false; }
    void Update() override;
};

}  // namespace Orvyn::UI
