#include "ui/toasts/toast_message_animation.h"

#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

namespace {

// The prepared sprite is a hidden scene object: each toast is a copy of what it shows.
Engine::SpriteRenderer* CopyUnder(const Engine::SpriteRenderer& original, Engine::Transform* parent) {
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
    const Engine::Vector3 end(startPosition.x, startPosition.y + kRise, startPosition.z);
    if (!flag) return;
    flag = false;
    Engine::SpriteRenderer* toast = CopyUnder(*_spriteRenderer, transform());
    toast->gameObject()->SetActive(true);
    StartCoroutine(Float(Engine::Ref<Engine::SpriteRenderer>(toast), startPosition, end));
    StartCoroutine(ReopenGate());
}

void ToastMessageAnimation::OnDisable() { flag = true; }

Engine::Routine ToastMessageAnimation::ReopenGate() {
    co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds(kGateSeconds);
    flag = true;
}

Engine::Routine ToastMessageAnimation::Float(Engine::Ref<Engine::SpriteRenderer> toast, Engine::Vector3 start,
                                             Engine::Vector3 end) {
    float i = 0;
    while (i < 1 && toast) {
        i += Engine::Time::deltaTime() * _speed;
        Engine::Color colour = toast->color();
        colour.a = _alphaCurve.Evaluate(i);
        toast->SetColor(colour);
        toast->transform()->SetPosition(start + (end - start) * Engine::Mathf::Clamp01(i));
        co_await Engine::NextFrame{};
    }
    if (Engine::SpriteRenderer* done = toast.get()) Engine::Destroy(done->gameObject());
}

void ToastMessageAnimation::UseToastSprites(const ToastSpritesSO& sprites) {
    for (const ToastSpriteEntry& entry : sprites.sprites) {
        Engine::GameObject* prepared = Engine::GameObject::Create("Toast " + MessageTypeName(entry.messageType), transform());
        prepared->SetActive(false);
        auto* renderer = prepared->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprites::Get(entry.spriteId).get());
        if (!sprites.sortingLayer.empty()) renderer->SetSortingLayerName(sprites.sortingLayer);
        renderer->SetSortingOrder(sprites.sortingOrder);
        _animationInfos.push_back({entry.messageType, Engine::Ref<Engine::SpriteRenderer>(renderer)});
    }
}

bool ToastMessageAnimation::UseToastSprites(const std::string& address) {
    Engine::DataAssets::Register<ToastSpritesSO>();
    Engine::Ref<ToastSpritesSO> sprites = Engine::DataAssets::Load<ToastSpritesSO>(address);
    if (!sprites) {
        Engine::Log::Error("ToastMessageAnimation: no toast sprites at \"" + address + "\"; board toasts stay hidden");
        return false;
    }
    UseToastSprites(*sprites);
    return true;
}

}  // namespace Orvyn::UI
