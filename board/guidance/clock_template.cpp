#include "board/guidance/clock_template.h"

#include "board/guidance/common_energy_animation.h"
#include "board/guidance/cool_down_timer_effect.h"
#include "board/guidance/timer.h"
#include "engine/assets/sprites.h"
#include "engine/curves/animation_curve.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

namespace {

constexpr Engine::Vector3 kClockPlace{0.32f, 0.32f, 0};

// The ready generator's energy icon in the clock's corner; the pulse scales the inner sprite,
// so the holder keeps the icon corner-sized.
CommonEnergyAnimation* AddEnergyIcon(Engine::GameObject* root, std::int32_t sortingOrder) {
    Engine::GameObject* holder = Engine::GameObject::Create("EnergyIcon");
    holder->transform()->SetParent(root->transform(), false);
    holder->transform()->SetLocalPosition(kClockPlace);
    holder->transform()->SetLocalScale({0.4f, 0.4f, 1});
    Engine::GameObject* icon = Engine::GameObject::Create("EnergySprite");
    icon->transform()->SetParent(holder->transform(), false);
    auto* sprite = icon->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Engine::Sprites::Get(ClockTemplate::kEnergySprite).get());
    sprite->SetSortingOrder(sortingOrder);
    auto* pulse = holder->AddComponent<CommonEnergyAnimation>();
    pulse->_energySprite = sprite;
    // A gentle beat that never hides the icon: it swells and softens, then rests.
    pulse->_scaleCurve = Engine::AnimationCurve({{0.0f, 0.85f}, {0.5f, 1.0f}, {1.0f, 0.85f}});
    pulse->_alphaCurve = Engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}});
    pulse->_animationTime = 1.0f;
    pulse->_delay = 1.5f;
    return pulse;
}

}  // namespace

Timer* ClockTemplate::Add(Engine::GameObject* root, Effects effects) {
    Engine::GameObject* clock = Engine::GameObject::Create("Clock");
    clock->transform()->SetParent(root->transform(), false);
    clock->transform()->SetLocalPosition(kClockPlace);
    clock->transform()->SetLocalScale({0.45f, 0.45f, 1});
    auto* face = clock->AddComponent<Engine::SpriteRenderer>();
    face->SetSprite(Engine::Sprites::Get(kClockSprite).get());
    if (auto* item = root->GetComponent<Engine::SpriteRenderer>()) face->SetSortingOrder(item->sortingOrder() + 1);
    auto* timer = clock->AddComponent<Timer>();
    clock->SetActive(false);
    if (effects == Effects::None) return timer;

    // The effect lives beside the clock: the clock's own object goes off as it closes.
    Engine::GameObject* holder = Engine::GameObject::Create("ClockEffect");
    holder->transform()->SetParent(root->transform(), false);
    auto* effect = holder->AddComponent<CoolDownTimerEffect>();
    effect->_timer = timer;
    effect->_timerCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // Brisk, about 0.6 s in all: the item is ready only once the clock has gone.
    effect->_timerInSpeed = 6.0f;
    effect->_timerHoldTime = 0.2f;
    effect->_timerOutSpeed = 4.0f;
    effect->_timerfillSpeed = 6.0f;
    timer->_coolDownTimerEffect = effect;
    if (effects == Effects::ClosingAndEnergy) {
        CommonEnergyAnimation* energy = AddEnergyIcon(root, face->sortingOrder());
        timer->_energyAnimation = energy;
        effect->_energyAnimation = energy->gameObject();
    }
    return timer;
}

}  // namespace Orvyn::CoreGame
