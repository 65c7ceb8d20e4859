#include <algorithm>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/loop/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/slot_machine/views/slot_machine_spin_ui_slot.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "ui/helpers/popup_parts.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::SlotMachine {

void SlotMachineSpinItemUISlot::Init(const SlotMachineSpinDataConfig& symbol) {
    config = symbol;
    const std::string& id = symbol.reward.rewardId.stringId;
    if (Engine::Image* image = itemImage.get()) {
        auto* sprites = FindOne<UI::ISpriteHandler>();
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    // The caption's panel holds the text: the panel shows with it.
    if (Engine::Text* caption = itemNameText.get())
        caption->transform()->parent()->gameObject()->SetActive(id == SlotMachineSpinResult::kFreeSpinId);
}

void SlotMachineSpinUISlot::Init(const std::vector<SlotMachineSpinDataConfig>& symbols) {
    for (std::size_t i = 0; i < spinItems.size() && i < symbols.size(); ++i) {
        if (SlotMachineSpinItemUISlot* item = spinItems[i].get()) {
            item->Init(symbols[i]);
            item->gameObject()->SetActive(true);
        }
    }
    // Views beyond the symbols would pass the middle empty: the strip holds one view a symbol.
    while (spinItems.size() > symbols.size()) {
        if (SlotMachineSpinItemUISlot* extra = spinItems.back().get()) extra->gameObject()->SetActive(false);
        spinItems.pop_back();
    }
    if (!spinItems.empty() && spinItems.front()) {
        itemsContainer = dynamic_cast<Engine::RectTransform*>(spinItems.front()->transform()->parent());
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(spinItems.front()->transform()))
            itemHeight = rect->sizeDelta().y + layoutSpacing;
    }
    PlaceItems();
}

void SlotMachineSpinUISlot::ShuffleItems() {
    std::vector<std::pair<float, Engine::Ref<SlotMachineSpinItemUISlot>>> keyed;
    Engine::RandomSource& random = Engine::Random::Source();
    for (const auto& item : spinItems) keyed.emplace_back(random.Value(), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) spinItems[i] = keyed[i].second;
    SetOffset(0);
    PlaceItems();
}

void SlotMachineSpinUISlot::PlaceItems() {
    // The views stand a step apart, the middle one (count / 2) at the strip's centre.
    const int middle = static_cast<int>(spinItems.size()) / 2;
    for (std::size_t i = 0; i < spinItems.size(); ++i) {
        SlotMachineSpinItemUISlot* item = spinItems[i].get();
        if (!item) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform()))
            rect->SetAnchoredPosition({0, static_cast<float>(middle - static_cast<int>(i)) * itemHeight});
        item->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

float SlotMachineSpinUISlot::StripOffset() const {
    const Engine::RectTransform* container = itemsContainer.get();
    return container ? container->anchoredPosition().y : 0.0f;
}

void SlotMachineSpinUISlot::SetOffset(float y) {
    if (Engine::RectTransform* container = itemsContainer.get()) container->SetAnchoredPosition({0, y});
}

void SlotMachineSpinUISlot::MoveStrip(float distance) {
    if (spinItems.empty() || itemHeight <= 0) return;
    float y = StripOffset() - distance;
    while (y <= -itemHeight) {
        y += itemHeight;
        std::rotate(spinItems.rbegin(), spinItems.rbegin() + 1, spinItems.rend());
    }
    SetOffset(y);
    PlaceItems();
}

SlotMachineSpinItemUISlot* SlotMachineSpinUISlot::MiddleItem() const {
    if (spinItems.empty()) return nullptr;
    return spinItems[spinItems.size() / 2].get();
}

bool SlotMachineSpinUISlot::IsTargetInMiddle(const std::string& rewardId) const {
    const SlotMachineSpinItemUISlot* middle = MiddleItem();
    return middle && middle->HasSameReward(rewardId);
}

void SlotMachineSpinUISlot::StopRunning() {
    if (running_.IsRunning()) StopCoroutine(running_);
}

void SlotMachineSpinUISlot::StartSpin(Engine::Vector2 speed) {
    StopRunning();
    isSpinning = true;
    running_ = StartCoroutine(SpinRoutine(speed));
}

void SlotMachineSpinUISlot::StopSpin(const std::string& targetReward, Engine::Vector2 speed, float duration,
                                     bool isjackpot) {
    StopRunning();
    isSpinning = true;
    running_ = StartCoroutine(StopRoutine(targetReward, speed, duration, isjackpot));
}

Engine::Routine SlotMachineSpinUISlot::SpinRoutine(Engine::Vector2 speed) {
    float current = speed.x;
    float elapsed = 0;
    while (true) {
        const float dt = Engine::Time::deltaTime();
        elapsed += dt;
        if (elapsed < kSpeedUpSeconds) current += (speed.y - current) * (elapsed / kSpeedUpSeconds);
        else current = speed.y;
        MoveStrip(current * dt);
        co_await Engine::NextFrame{};
    }
}

Engine::Routine SlotMachineSpinUISlot::StopRoutine(std::string target, Engine::Vector2 speed, float duration,
                                                   bool jackpot) {
    const float d = std::max(duration, 0.0001f);
    auto blend = [&](float elapsed) { return std::clamp(slowdownCurve.Evaluate(elapsed / d), 0.0f, 1.0f); };
    float elapsed = 0;
    float current = speed.x;
    if (jackpot) {
        // Suspense: the full slow-down time passes before the target is looked for.
        while (elapsed < d) {
            const float dt = Engine::Time::deltaTime();
            current = speed.x + (speed.y - speed.x) * blend(elapsed);
            MoveStrip(current * dt);
            elapsed += dt;
            co_await Engine::NextFrame{};
        }
        elapsed = 0;
        while (true) {
            const float dt = Engine::Time::deltaTime();
            current += (speed.x - current) * blend(elapsed);
            MoveStrip(current * dt);
            const bool found = IsTargetInMiddle(target);
            elapsed += dt;
            co_await Engine::NextFrame{};
            if (found) break;
        }
    } else {
        while (true) {
            const float dt = Engine::Time::deltaTime();
            current = speed.x + (speed.y - speed.x) * blend(elapsed);
            MoveStrip(current * dt);
            const bool found = IsTargetInMiddle(target);
            elapsed += dt;
            co_await Engine::NextFrame{};
            if (found) break;
        }
    }
    const float bounce = jackpot ? kJackpotBounceSeconds : kNormalBounceSeconds;
    co_await TweenOffset(-itemHeight * (jackpot ? kJackpotOvershoot : kNormalOvershoot), bounce / 2);
    co_await TweenOffset(0, bounce / 3);
    isSpinning = false;
    SetOffset(0);
}

Engine::Routine SlotMachineSpinUISlot::TweenOffset(float to, float seconds) {
    const float from = StripOffset();
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Engine::Time::deltaTime();
        const float t = std::min(1.0f, elapsed / seconds);
        SetOffset(from + (to - from) * Engine::Easing::Evaluate(Engine::Ease::OutSine, t));
        co_await Engine::NextFrame{};
    }
    SetOffset(to);
}

void SlotMachineSpinUISlot::StartPointAnimation(const std::string& rewardId, int pointCount,
                                                Engine::Transform* endPoint, bool isJackpot) {
    RisingLabel(poinAnimationText.get(), pointCount, kLabelRise);
    int icons = 0;
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (const auto config = manager ? manager->GetAnimationConfig(rewardId) : std::nullopt) {
        if (isJackpot) icons = config->jackpotCount;
        else icons = manager->IsMultiplierApplied() ? config->multiplierCount : config->normalCount;
    }
    UI::MoveWithCurve* flight = pointAnimation.get();
    if (icons > 0 && flight && endPoint) flight->Animate(icons, startPos.get(), endPoint, nullptr);
}

void SlotMachineSpinUISlot::CoinClaimAnimation(int coinCount) {
    RisingLabel(coinRewardText.get(), coinCount, kCoinLabelRise);
}

void SlotMachineSpinUISlot::ResetPointAnimation() {
    if (UI::MoveWithCurve* flight = pointAnimation.get()) flight->ResetAnimation();
}

void SlotMachineSpinUISlot::RisingLabel(Engine::Text* text, int amount, float rise) {
    // The template label is the look; every label that rises is a new one of that look.
    if (!text) return;
    const std::string shown = "+" + std::to_string(amount);
    text->SetText(shown);
    Engine::GameObject* made = UI::PopupParts::Node("RisingLabel", transform(), {0.5f, 0.5f}, {0, 100}, {360, 100});
    Engine::Text* label = UI::PopupParts::Label(made, shown, text->fontSize(), {}, {.colour = text->color()});
    Engine::Transform* t = made->transform();
    t->SetLocalScale({0, 0, 0});
    Engine::Ref<Engine::GameObject> handle(made);
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, 1.0f, 0.15f));
    sequence.Append(Engine::Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1));
    sequence.Join(Engine::Tweens::LocalMoveY(t, rise, 2.0f).SetEase(Engine::Ease::OutCubic));
    sequence.Join(Engine::Tweens::Fade(label, 0, 0.35f).SetDelay(0.4f).SetEase(Engine::Ease::InExpo));
    sequence.OnComplete([handle] {
        if (Engine::GameObject* object = handle.get()) Engine::Destroy(object);
    });
}

}  // namespace Orvyn::Feature::SlotMachine
