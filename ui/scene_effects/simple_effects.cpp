/*
 * Drives small frame-by-frame motions from elapsed time, plus one background that instead follows
 * a scroll rect's events, listening from Start until OnDestroy.
 */
#include "ui/scene_effects/simple_effects.h"

#include "engine/loop/time.h"
#include "engine/math/quaternion.h"

namespace Orvyn::UI {

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    // The angle is kept here and written whole each frame, so a rotation set elsewhere after Start
    // is overwritten.
    angle.y += 100 * Engine::Time::deltaTime();
    transform()->SetRotation(Engine::Quaternion::Euler(angle));
}

void Rotator::LateUpdate() {
    const float turn = speed * Engine::Time::deltaTime() * 100;
    transform()->Rotate({direction.x * turn, direction.y * turn, direction.z * turn});
}

void ParallaxOnScroll::Start() {
    if (!scrollRect || !background) return;
    Engine::RectTransform* view = scrollRect->viewRect();
    const float viewHeight = view ? view->rect().height : 0.0f;
    // This replaces the preset factor. A 1500 high background in a 1000 high view gives -500, so
    // it sits at y -500 for scroll position 1 and at 0 for position 0.
    parallaxFactor = -(background->rect().height - viewHeight);
    scrollRect->onValueChanged.AddListener(this, [this](Engine::Vector2 position) { OnScroll(position); });
}

void ParallaxOnScroll::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged.RemoveListeners(this);
}

void ParallaxOnScroll::OnScroll(const Engine::Vector2& position) {
    if (!background) return;
    background->SetAnchoredPosition({background->anchoredPosition().x, position.y * parallaxFactor});
}

void ImageScroller::Update() {
    if (!isScrolling || !_img) return;
    Engine::Rect uv = _img->uvRect();
    uv.x += _x * Engine::Time::deltaTime();
    uv.y += _y * Engine::Time::deltaTime();
    _img->SetUvRect(uv);
}

}  // namespace Orvyn::UI
