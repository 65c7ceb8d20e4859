#include "features/iap_offer/views/reward_view.h"

#include <string>

#include "engine/assets/sprites.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::IAPOffer {

void RewardView::SetData(const Foundation::RewardData& rewardData) {
    const std::string& id = rewardData.rewardId.stringId;
    if (Engine::Image* image = _rewardImage.get()) {
        // The item sprite of the scene's sprite handler; a view built without one still reads.
        UI::ISpriteHandler* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    if (Engine::Text* text = _rewardText.get()) text->SetText(std::to_string(rewardData.quantity));
}

}  // namespace Orvyn::Feature::IAPOffer
