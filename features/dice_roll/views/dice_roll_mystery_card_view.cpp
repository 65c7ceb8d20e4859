/*
 * Fills the mystery card and plays the reveal of its multiplier. Showing it writes the divided
 * amount and hides the badge; the base view's end-of-show callback then either starts the badge
 * coroutine or writes the full amount at once. Both endings set the done flag that the public
 * getter reports.
 */
#include "features/dice_roll/views/dice_roll_mystery_card_view.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/dice_roll/dice_roll_event_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollMysteryCardView::Show(const DiceRollMysteryRewardData& data) {
    const auto* manager = FindOne<DiceRollEventManager>();
    const bool stepped = manager && !manager->AvailableMultipliers().empty();
    ShowCard(data, stepped ? manager->CurrentMultiplier().value : 1);
}

void DiceRollMysteryCardView::ShowCard(const DiceRollMysteryRewardData& data, std::int32_t multiplier) {
    // Keeps the divisor below at 1 or more. The quantity handed in already includes the
    // multiplier: 30 at multiplier 3 reads x10 first and x30 after the jump.
    multiplier_ = multiplier > 0 ? multiplier : 1;
    rewardCount = data.reward.quantity;
    if (rewardImage) rewardImage->SetSprite(Engine::Sprites::Get("items/" + data.reward.rewardId.stringId).get());
    // The amount before the multiplier first; the badge's jump brings the full amount.
    if (rewardCountText) rewardCountText->SetText("x" + std::to_string(rewardCount / multiplier_));
    if (infoText) infoText->SetTerm(data.rewardDescription);
    if (multiplierText) multiplierText->SetText("x" + std::to_string(multiplier_));
    if (Engine::GameObject* badge = multiplierBaseImage.get()) {
        badge->transform()->SetLocalScale({0, 0, 0});
        badge->SetActive(false);
    }
    badgeDone_ = false;
    ShowView();
}

void DiceRollMysteryCardView::AfterShowFxComplete() {
    if (multiplier_ > 1 && multiplierBaseImage && gameObject()->activeInHierarchy()) {
        StartCoroutine(BadgeJump());
    } else {
        if (rewardCountText) rewardCountText->SetText("x" + std::to_string(rewardCount));
        badgeDone_ = true;
    }
    // The base's one-shot show actions do not wait for the badge.
    UI::BaseView::AfterShowFxComplete();
}

Engine::Routine DiceRollMysteryCardView::BadgeJump() {
    Engine::Transform* badge = multiplierBaseImage->transform();
    // The jump moves the badge away, so its resting place is kept here and put back once it has
    // shrunk to nothing.
    const Engine::Vector3 rest = badge->localPosition();
    multiplierBaseImage->SetActive(true);
    badge->SetLocalScale({2, 2, 2});
    Engine::Tweens::Scale(badge, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(0.3 + 0.1);
    // The card's parts may be gone after a wait, so both are checked again before use.
    if (!multiplierBaseImage || !rewardCountText) co_return;
    const Engine::Vector3 target = rewardCountText->transform()->position();
    Engine::Tweens::Jump(badge, target, jumpHeight, 1, 0.3f);
    auto shrink = Engine::Tweens::Sequence();
    shrink.Append(Engine::Tweens::Scale(badge, 1.25f, 0.15f));
    shrink.Append(Engine::Tweens::Scale(badge, 0.0f, 0.2f));
    // Matches the 0.15 + 0.2 seconds of the shrink and outlasts the 0.3 second jump, so the badge
    // is gone when the amount changes.
    co_await Engine::WaitForSeconds(0.35);
    if (!multiplierBaseImage || !rewardCountText) co_return;
    badge->SetLocalPosition(rest);
    Engine::Transform* count = rewardCountText->transform();
    rewardCountText->SetText("x" + std::to_string(rewardCount));
    auto pulse = Engine::Tweens::Sequence();
    pulse.Append(Engine::Tweens::Scale(count, 1.25f, 0.2f));
    pulse.Append(Engine::Tweens::Scale(count, 1.0f, 0.1f));
    badgeDone_ = true;
}

}  // namespace Orvyn::Feature::DiceRollEvent
