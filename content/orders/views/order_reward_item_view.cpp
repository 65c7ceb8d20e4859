/*
 * Fills one reward slot: the two setters differ only in the text they hand to Show, which stores
 * the reward, sets the picture and the text and switches the objects on.
 */
#include "content/orders/views/order_reward_item_view.h"

#include <utility>

#include "board/grid/sprite_handler.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

void OrderRewardItemView::SetView(const Foundation::RewardData& rewardData) {
    Show(rewardData, "x" + std::to_string(rewardData.quantity));
}

void OrderRewardItemView::SetViewMiniGridOrder(const Foundation::RewardData& rewardData) {
    Show(rewardData, std::to_string(rewardData.quantity));
}

void OrderRewardItemView::Show(const Foundation::RewardData& rewardData, std::string text) {
    // Stored before the picture is set, because RewardId() reads the id from this copy.
    RewardData = Foundation::RewardData(rewardData.rewardId, rewardData.quantity, rewardData.duration);
    if (_rewardImage)
        if (auto* sprites = FindOne<SpriteHandler>()) _rewardImage->SetSprite(sprites->GetItemSprite(RewardId()));
    if (_rewardText) _rewardText->SetText(std::move(text));
    // HideView turns off only the two children, while the strip builds its event slots with this
    // object off too, so all three are switched on here.
    gameObject()->SetActive(true);
    if (_rewardText) _rewardText->gameObject()->SetActive(true);
    if (_rewardImage) _rewardImage->gameObject()->SetActive(true);
}

void OrderRewardItemView::HideView() {
    if (_rewardText) _rewardText->gameObject()->SetActive(false);
    if (_rewardImage) _rewardImage->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
