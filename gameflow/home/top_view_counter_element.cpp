/*
 * Keeps one amount on screen in step with the reward data: OnEnable writes the stored value and
 * registers with the reward updater, CountTo animates each raise, and OnDisable withdraws the
 * registration. The text itself is the only record of the shown amount, so whatever is written
 * there must be readable by Engine::Culture::ParseInt32.
 */
#include "gameflow/home/top_view_counter_element.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/counters/counter_animation.h"
#include "ui/xp/ui_reward_updater.h"

namespace Orvyn::CoreGame {

namespace {
constexpr uintptr_t kAmountTag = 1;
}

void TopViewCounterElement::OnEnable() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // Comes before the updater lookup so that an amount is shown even when there is nothing to
    // listen to; without reward data it reads 0.
    if (Engine::Text* text = _amountText.get())
        text->SetText(Engine::Culture::FormatInteger(rewards ? rewards->GetRewardValue(ShownRewardId()) : 0));
    auto* updater = FindOne<UI::UIRewardUpdater>();
    if (!updater) {
        Engine::Log::Warning("TopView: no reward updater; " + ListenedRewardId() + " is not counted on screen");
        return;
    }
    // The key pairs this element with kAmountTag; OnDisable must build the same key and use the
    // same ListenedRewardId, or it would not match this registration.
    updater->RegisterOnRewardChangeAction(
        ListenedRewardId(), this, [this](std::int32_t newValue) { CountTo(newValue); },
        Engine::SignalKey{this, kAmountTag});
}

void TopViewCounterElement::OnDisable() {
    // Disabled as its scene unloads, a view may outlive the scene's library: nothing to undo then.
    if (auto* updater = ml() ? FindOne<UI::UIRewardUpdater>() : nullptr)
        updater->DeregisterOnRewardChangeAction(ListenedRewardId(), Engine::SignalKey{this, kAmountTag});
}

void TopViewCounterElement::CountTo(std::int32_t newValue) {
    Engine::Text* text = _amountText.get();
    if (!text) return;
    const std::optional<std::int32_t> shown = Engine::Culture::ParseInt32(text->text());
    if (!shown)
        Engine::Log::Warning("TopView: the amount of " + ListenedRewardId() + " reads \"" + text->text() +
                             "\"; counting from 0");
    auto* counter = FindOne<UI::CounterAnimation>();
    if (!counter) {
        Engine::Log::Warning("TopView: no counter animation; " + ListenedRewardId() + " jumps to its value");
        if (text->gameObject()->activeInHierarchy()) text->SetText(Engine::Culture::FormatInteger(newValue));
        return;
    }
    // With 120 on screen and 150 raised, the count runs from 120 to 150.
    counter->PlayCounterAnimationBasedOnTimeNew(text, shown.value_or(0), newValue, nullptr);
}

}  // namespace Orvyn::CoreGame
