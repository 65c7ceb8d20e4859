/*
 * Shows a win before its multiplier and then plays it up to the multiplied amount. Show reads the
 * multiplier from the event manager and hands it to ShowWith, which stores both numbers, locks the
 * collect button and opens the view. Once the opening effect ends, AfterShowFxComplete starts
 * BadgeJump or writes the product at once. The button's interactable state is the gate for
 * collecting, so each path has to finish by waking it.
 */
#include "features/dice_roll/views/dice_roll_reward_view.h"

#include <string>

#include "engine/loop/time.h"
#include "engine/math/color.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/dice_roll/dice_roll_event_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollRewardView::Show(std::int32_t notesWon) {
    const auto* manager = FindOne<DiceRollEventManager>();
    const bool stepped = manager && !manager->AvailableMultipliers().empty();
    ShowWith(notesWon, stepped ? manager->CurrentMultiplier().value : 1);
    if (!stepped) return;
    // The badge in the step's colour, as the board's multiplier button.
    Engine::Color colour;
    if (Engine::Image* image = multiplierImage.get();
        image && Engine::ColorUtility::TryParseHtmlString(manager->CurrentMultiplier().outlineColor, colour))
        image->SetColor(colour);
}

void DiceRollRewardView::ShowWith(std::int32_t notesWon, std::int32_t multiplier) {
    won_ = notesWon;
    // Zero or a negative multiplier counts as 1, so 30 notes with a multiplier of 0 still show as
    // 30.
    multiplier_ = multiplier > 0 ? multiplier : 1;
    if (collectButton) collectButton->SetInteractable(false);
    if (multiplierText) multiplierText->SetText("x" + std::to_string(multiplier_));
    if (Engine::GameObject* badge = multiplierBadge.get()) {
        badge->transform()->SetLocalScale({0, 0, 0});
        badge->SetActive(false);
    }
    SetCount(won_);
    ShowView();
}

void DiceRollRewardView::SetCount(std::int32_t value) {
    shown_ = value;
    if (rewardCountText) rewardCountText->SetText(std::to_string(value));
}

void DiceRollRewardView::AfterShowFxComplete() {
    // The jump needs a badge, an active object to run the coroutine on and a multiplier above 1;
    // otherwise the product is shown straight away.
    if (multiplier_ > 1 && multiplierBadge && gameObject()->activeInHierarchy()) {
        StartCoroutine(BadgeJump());
    } else {
        SetCount(won_ * multiplier_);
        if (collectButton) collectButton->SetInteractable(true);
    }
    UI::BaseView::AfterShowFxComplete();
}

Engine::Routine DiceRollRewardView::BadgeJump() {
    Engine::Transform* badge = multiplierBadge->transform();
    const Engine::Vector3 rest = badge->localPosition();
    multiplierBadge->SetActive(true);
    badge->SetLocalScale({2, 2, 2});
    Engine::Tweens::Scale(badge, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(0.3 + 0.1);
    // The objects may have gone during a wait, so the refs are tested again before the raw badge
    // pointer is used.
    if (!multiplierBadge || !rewardCountText) co_return;
    // Over a peak raised above the way to the count, onto the count.
    const Engine::Vector3 from = badge->position();
    const Engine::Vector3 to = rewardCountText->transform()->position();
    // The peak lies 40% along the way, lifted by jumpHeight: from y 0 to y 100 with a height of 65
    // it is at y 105.
    const Engine::Vector3 peak = from + (to - from) * 0.4f + Engine::Vector3{0, jumpHeight, 0};
    Engine::Tweens::Path(badge, {from, peak, to}, 0.3f, Engine::PathType::CatmullRom);
    auto shrink = Engine::Tweens::Sequence();
    shrink.Append(Engine::Tweens::Scale(badge, 1.25f, 0.15f));
    shrink.Append(Engine::Tweens::Scale(badge, 0.0f, 0.2f));
    // Matches the shrink, 0.15 + 0.2 seconds; the path has ended by then, at 0.3.
    co_await Engine::WaitForSeconds(0.35);
    if (!multiplierBadge || !rewardCountText) co_return;
    // Back to where it stood before the jump, so the next showing starts from the same place.
    badge->SetLocalPosition(rest);
    multiplierBadge->SetActive(false);
    // The count runs from the notes won to the amount paid.
    const std::int32_t target = won_ * multiplier_;
    float elapsed = 0;
    while (shown_ < target) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        // Capped at 1 so the last step reaches the target. With 20 notes at x3 the target is 60,
        // and halfway through the count reads 40. A win of 0 skips the loop.
        const float part = elapsed >= kCountSeconds ? 1.0f : elapsed / kCountSeconds;
        SetCount(won_ + static_cast<std::int32_t>(static_cast<float>(target - won_) * part));
    }
    Engine::Transform* count = rewardCountText->transform();
    auto pulse = Engine::Tweens::Sequence();
    pulse.Append(Engine::Tweens::Scale(count, 1.25f, 0.2f));
    pulse.Append(Engine::Tweens::Scale(count, 1.0f, 0.1f));
    co_await Engine::WaitForSecondsRealtime(1.0);
    if (collectButton) collectButton->SetInteractable(true);
}

void DiceRollRewardView::OnCollectButtonClick() {
    // CanCollect also proves that the button exists. Disabling it before hiding makes a second
    // press stop here.
    if (!CanCollect()) return;
    collectButton->SetInteractable(false);
    HideView();
}

}  // namespace Orvyn::Feature::DiceRollEvent
