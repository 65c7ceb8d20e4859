/*
 * Shows one reward as an icon and an amount. Init fills both from a record, while ShowView and
 * HideView switch the whole object, so a popup can refill and reuse the widget. Image, text and
 * backgrounds are each skipped when absent.
 */
#include "ui/reward_popup/reward_item_view.h"

#include "engine/assets/sprites.h"
#include "engine/math/quaternion.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::UI {

// The image is the one on the widget's own object, so what ShowView does to its transform moves
// and scales the whole widget.
void RewardItemView::SetData() { _rewardImage = gameObject()->GetComponent<Engine::Image>(); }

// Undoes the scale and position left by an earlier use; a popup that wants a pop-in has to zero
// the scale afterwards.
void RewardItemView::ShowView() {
    gameObject()->SetActive(true);
    if (Engine::Image* image = _rewardImage.get()) {
        image->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
        image->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    }
}

void RewardItemView::HideView() { gameObject()->SetActive(false); }

void RewardItemView::SetItemNew(bool isItemNew) {
    if (Engine::GameObject* fresh = newItemBG.get()) fresh->SetActive(isItemNew);
    if (Engine::GameObject* old = oldItemBG.get()) old->SetActive(!isItemNew);
}

void RewardItemView::Init(const Foundation::RewardData& rewardData) {
    SetRewardImage(rewardData.rewardId.stringId);
    SetRewardText(rewardData.quantity);
}

// Same result for the player record, whose rewardId is passed on directly, without a stringId.
void RewardItemView::Init(const Foundation::RewardPlayerData& rewardData) {
    SetRewardImage(rewardData.rewardId);
    SetRewardText(rewardData.quantity);
}

void RewardItemView::SetRewardImage(const std::string& rewardId) {
    Engine::Image* image = _rewardImage.get();
    if (!image) return;
    // Without the board's sprite table, the sprite registry's sprite of the same id; none
    // while a scene is torn down and no library is current.
    ISpriteHandler* sprites = ml() ? FindOne<ISpriteHandler>() : nullptr;
    image->SetSprite(sprites ? sprites->GetItemSprite(rewardId) : Engine::Sprites::Get(rewardId).get());
}

void RewardItemView::SetRewardImage(Engine::Sprite* rewardSprite) {
    if (Engine::Image* image = _rewardImage.get()) image->SetSprite(rewardSprite);
}

void RewardItemView::SetRewardText(std::int32_t amount) { SetRewardText("x" + std::to_string(amount)); }

void RewardItemView::SetRewardText(const std::string& amount) {
    if (Engine::Text* text = _rewardText.get()) text->SetText(amount);
}

// Fills and activates but, unlike ShowView, leaves scale and position as they are.
void RewardItemView::SetRewardData(const Foundation::RewardData& rewardData) {
    Init(rewardData);
    gameObject()->SetActive(true);
}

void RewardItemView::PlayEffect() {
    Engine::ParticleSystem* effect = _glowEffect.get();
    if (!effect) return;
    // Activated first, because a particle system on an inactive object does not play.
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace Orvyn::UI
