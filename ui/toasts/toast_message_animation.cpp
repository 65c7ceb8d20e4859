/*
 * Shows board messages as rising, fading copies of prepared sprites. UseToastSprites fills the map
 * with hidden renderers, PlayTextAnimation looks one up, copies it and fits its start to the
 * camera's view, and then two routines run side by side. One floats the copy and destroys it,
 * while the other reopens the gate that holds back the next toast. The map must therefore be
 * filled before the first toast is asked for.
 */
#include "ui/toasts/toast_message_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/world/camera.h"

namespace Orvyn::UI {

namespace {

// The prepared sprite is a hidden scene object: each toast is a copy of what it shows.
Engine::SpriteRenderer* CopyUnder(const Engine::SpriteRenderer& original, Engine::Transform* parent) {
    // The position is not copied, as the caller sets it. Rotation and scale are local, so the copy
    // matches the original's world size only under a parent of the same scale.
    Engine::GameObject* copy = Engine::GameObject::Create(original.gameObject()->name() + "(Clone)", parent);
    const Engine::Transform* from = original.transform();
    copy->transform()->SetLocalRotation(from->localRotation());
    copy->transform()->SetLocalScale(from->localScale());
    copy->SetLayer(original.gameObject()->layer());
    auto* renderer = copy->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(original.sprite());
    renderer->SetColor(original.color());
    renderer->SetFlipX(original.flipX());
    renderer->SetFlipY(original.flipY());
    renderer->SetDrawMode(original.drawMode());
    renderer->SetSize(original.size());
    renderer->SetMaskInteraction(original.maskInteraction());
    renderer->SetSortingLayerID(original.sortingLayerID());
    renderer->SetSortingOrder(original.sortingOrder());
    return renderer;
}

}  // namespace

std::string ToastMessageAnimation::MissingSpriteMessage(MessageType messageType) {
    return "Toast message sprite missing!!" + MessageTypeName(messageType);
}

Engine::SpriteRenderer* ToastMessageAnimation::GetToastMessageSpriteRenderer(MessageType messageType) const {
    // Entries are searched in order, so the first one wins when a type is mapped twice.
    for (const ToastSpriteMap& info : _animationInfos)
        if (info.messageType == messageType) return info.spriteRenderer.get();
    return nullptr;
}

void ToastMessageAnimation::PlayTextAnimation(MessageType messageType, const Engine::Vector3& startPosition) {
    _spriteRenderer = GetToastMessageSpriteRenderer(messageType);
    if (!_spriteRenderer) {
        Engine::Log::Error(MissingSpriteMessage(messageType));
        return;
    }
    // The gate is tested after the lookup, so a missing sprite is logged even while the gate is
    // closed, and it does not close the gate.
    if (!flag) return;
    flag = false;
    Engine::SpriteRenderer* toast = CopyUnder(*_spriteRenderer, transform());
    toast->gameObject()->SetActive(true);
    // The copy must already have its parent here, because its size in the view depends on the
    // scale inherited from it.
    const Engine::Vector3 start = KeptInView(*toast, startPosition);
    const Engine::Vector3 end(start.x, start.y + kRise, start.z);
    toast->transform()->SetPosition(start);
    StartCoroutine(Float(Engine::Ref<Engine::SpriteRenderer>(toast), start, end));
    StartCoroutine(ReopenGate());
}

// The gate is open again as soon as the component is disabled, whatever was left of the wait.
void ToastMessageAnimation::OnDisable() { flag = true; }

Engine::Vector3 ToastMessageAnimation::KeptInView(const Engine::SpriteRenderer& toast, Engine::Vector3 start) {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Sprite* sprite = toast.sprite();
    // Without a main camera or a sprite there is nothing to measure against, so the start is
    // returned unchanged.
    if (!camera || !sprite) return start;
    const Engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
    const Engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
    const Engine::Vector3 scale = toast.transform()->lossyScale();
    const Engine::Vector2 size = sprite->worldSize();
    const float width = size.x * std::abs(scale.x), height = size.y * std::abs(scale.y);
    // The pivot splits the picture around its position: a width of 2 with a pivot of 0.25 reaches
    // 0.5 to the left and 1.5 to the right.
    const float left = width * sprite->pivot().x, right = width - left;
    const float below = height * sprite->pivot().y, above = height - below;
    const auto within = [](float at, float from, float to) {
        // A picture larger than the room left for it is centred, which also keeps the clamp's
        // bounds in order.
        return from > to ? (from + to) / 2 : std::clamp(at, from, to);
    };
    start.x = within(start.x, std::min(low.x, high.x) + left, std::max(low.x, high.x) - right);
    // The rise is taken off the upper bound only. In a view from -5 to 5, a centred picture of
    // height 1 may start at 3 at most: it rises to 4.5 and its top edge touches 5.
    start.y = within(start.y, std::min(low.y, high.y) + below, std::max(low.y, high.y) - above - kRise);
    return start;
}

Engine::Routine ToastMessageAnimation::ReopenGate() {
    co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds(kGateSeconds);
    flag = true;
}

Engine::Routine ToastMessageAnimation::Float(Engine::Ref<Engine::SpriteRenderer> toast, Engine::Vector3 start,
                                             Engine::Vector3 end) {
    float i = 0;
    // The reference is tested on each pass, since the copy can be destroyed elsewhere between two
    // frames.
    while (i < 1 && toast) {
        i += Engine::Time::deltaTime() * _speed;
        Engine::Color colour = toast->color();
        colour.a = _alphaCurve.Evaluate(i);
        toast->SetColor(colour);
        // The last step can overshoot, for example to 1.02. Clamping ends the rise exactly at
        // `end`, while the alpha curve receives the unclamped value.
        toast->transform()->SetPosition(start + (end - start) * Engine::Mathf::Clamp01(i));
        co_await Engine::NextFrame{};
    }
    if (Engine::SpriteRenderer* done = toast.get()) Engine::Destroy(done->gameObject());
}

void ToastMessageAnimation::UseToastSprites(const ToastSpritesSO& sprites) {
    for (const ToastSpriteEntry& entry : sprites.sprites) {
        Engine::GameObject* prepared = Engine::GameObject::Create("Toast " + MessageTypeName(entry.messageType), transform());
        // The prepared object only serves as a source for copies and stays inactive.
        // PlayTextAnimation activates the copy, never this one.
        prepared->SetActive(false);
        auto* renderer = prepared->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprites::Get(entry.spriteId).get());
        if (!sprites.sortingLayer.empty()) renderer->SetSortingLayerName(sprites.sortingLayer);
        renderer->SetSortingOrder(sprites.sortingOrder);
        // Entries are added to those already mapped. Loading a second asset does not replace the
        // sprite of a type that has one, because the lookup takes the first match.
        _animationInfos.push_back({entry.messageType, Engine::Ref<Engine::SpriteRenderer>(renderer)});
    }
}

bool ToastMessageAnimation::UseToastSprites(const std::string& address) {
    Engine::DataAssets::Register<ToastSpritesSO>();
    Engine::Ref<ToastSpritesSO> sprites = Engine::DataAssets::Load<ToastSpritesSO>(address);
    // On failure the map is left as it was, and a later request for an unmapped type logs its own
    // error.
    if (!sprites) {
        Engine::Log::Error("ToastMessageAnimation: no toast sprites at \"" + address + "\"; board toasts stay hidden");
        return false;
    }
    UseToastSprites(*sprites);
    return true;
}

}  // namespace Orvyn::UI
