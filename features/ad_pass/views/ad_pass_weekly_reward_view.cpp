/*
 * Draws one milestone entry from its reward record. SetUI starts from a clean, uncollected look
 * and then writes icon, quantity, milestone and info button; SetCollected is laid over that
 * afterwards. Each widget is optional, and a missing one is skipped without stopping the others.
 */
#include "features/ad_pass/views/ad_pass_weekly_reward_view.h"

#include <string>

#include "engine/assets/sprites.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::AdPass {

void AdPassWeeklyRewardView::SetPos(float posX) {
    Engine::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    rect->SetAnchoredPosition({posX, rect->anchoredPosition().y});
}

// Undoes both SetCollected and OnAllRewardsCollected, so an entry can be filled again from any
// state. Sprite and texts are left alone.
void AdPassWeeklyRewardView::ResetUI() {
    if (Engine::Image* image = _rewardImage.get()) image->gameObject()->SetActive(true);
    if (Engine::Text* count = _watchedAdCountText.get()) count->gameObject()->SetActive(true);
    if (Engine::CanvasGroup* group = _rewardCg.get()) group->SetAlpha(1);
    if (Engine::GameObject* collected = _collectedGo.get()) collected->SetActive(false);
}

void AdPassWeeklyRewardView::SetUI(const AdPassWeeklyRewardData& adPassWeeklyReward) {
    ResetUI();
    const Foundation::RewardData& reward = adPassWeeklyReward.reward;
    const std::string& id = reward.rewardId.stringId;
    // Without a usable reward id the entry stops at the reset look: sprite, texts and info button
    // keep what they last had.
    if (id.empty() || KestrunFramework::ComponentId::IsNotACustomId(reward.rewardId)) return;
    if (Engine::Image* image = _rewardImage.get()) {
        // A sprite handler found in the scene decides the icon; without one the same id is looked
        // up in Sprites.
        UI::ISpriteHandler* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    if (Engine::Text* quantity = _quantityText.get()) quantity->SetText("x" + std::to_string(reward.quantity));
    if (Engine::Text* count = _watchedAdCountText.get()) count->SetText(std::to_string(adPassWeeklyReward.milestone));
    // SetButton copies the record, so this pointer need not outlive the call.
    if (InfoButton* info = _infoButton.get()) info->SetButton(&reward, true);
}

void AdPassWeeklyRewardView::SetCollected() {
    if (Engine::GameObject* collected = _collectedGo.get()) collected->SetActive(true);
    if (Engine::CanvasGroup* group = _rewardCg.get()) group->SetAlpha(kCollectedAlpha);
}

// Hides the tick as well, so IsCollected() reads false from here until SetCollected runs again.
// The quantity text and the alpha are not touched.
void AdPassWeeklyRewardView::OnAllRewardsCollected() {
    if (Engine::Image* image = _rewardImage.get()) image->gameObject()->SetActive(false);
    if (Engine::Text* count = _watchedAdCountText.get()) count->gameObject()->SetActive(false);
    if (Engine::GameObject* collected = _collectedGo.get()) collected->SetActive(false);
}

Engine::Transform* AdPassWeeklyRewardView::GetRewardImageTransform() const {
    const Engine::Image* image = _rewardImage.get();
    return image ? image->transform() : nullptr;
}

}  // namespace Orvyn::Feature::AdPass
