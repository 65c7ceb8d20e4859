/*
 * Fills in one reward of a card and runs the click and lock state of a purchase button.
 * SetCanClick ties the two together, showing the lock whenever presses are refused; OnButtonClick
 * departs from that while a payment runs. PlayUnlockAnimation reaches the clickable state through
 * a timed routine.
 */
#include <string>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "features/treasure_hunt/views/treasure_hunt_purchase_button.h"
#include "features/treasure_hunt/views/treasure_hunt_reward_view.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::TreasureHunt {

void TreasureHuntRewardView::SetRewardData(const Foundation::RewardData& reward) {
    const std::string& id = reward.rewardId.stringId;
    if (Engine::Image* image = _rewardImage.get()) {
        auto* sprites = FindOne<UI::ISpriteHandler>();
        // With no sprite handler found, the reward's id itself serves as the sprite name.
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    if (Engine::Text* text = _rewardCountText.get()) text->SetText("x" + std::to_string(reward.quantity));
    gameObject()->SetActive(true);
}

void TreasureHuntPurchaseButton::SetCanClick(bool canClick) {
    _canClick = canClick;
    if (Engine::GameObject* lock = _lockGO.get()) lock->SetActive(!canClick);
}

void TreasureHuntPurchaseButton::PlayUnlockAnimation() {
    SetCanClick(false);
    if (unlock_.IsRunning()) StopCoroutine(unlock_);
    // An inactive object cannot run the timed routine, so the button unlocks at once instead of
    // staying locked.
    if (!gameObject()->activeInHierarchy()) {
        SetCanClick(true);
        return;
    }
    unlock_ = StartCoroutine(UnlockRoutine());
}

Engine::Routine TreasureHuntPurchaseButton::UnlockRoutine() {
    co_await Engine::WaitForSeconds(kUnlockSeconds);
    SetCanClick(true);
}

void TreasureHuntPurchaseButton::OnButtonClick() {
    if (!_canClick) return;
    CommonPurchaseSystem::BasePurchaseButton* button = _purchaseButton.get();
    if (!button) {
        Engine::Log::Warning("TreasureHuntPurchaseButton: no purchase button behind the face; nothing is bought");
        return;
    }
    // Comes before the payment call, so a second press during the payment stops at the _canClick
    // check.
    SetCanClick(false);
    // The lock stays hidden while the payment runs: the card is the front one.
    if (Engine::GameObject* lock = _lockGO.get()) lock->SetActive(false);
    button->OnButtonClick();
}

}  // namespace Orvyn::Feature::TreasureHunt
