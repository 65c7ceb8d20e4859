/*
 * Fills one goal slot: reward pictures by index, and a completed or running mark of which one is
 * shown at a time.
 */
#include "features/dog_rescue/views/reward_slot_view.h"

#include "engine/assets/sprites.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::MetaGame::DogRescue {

void RewardSlotView::SetRewardsSprite(const std::vector<Foundation::RewardData>& rewards) {
    // Without the board's sprite table, the sprite registry's sprite of the same id.
    auto* sprites = KestrunFramework::CustomBehaviour::FindOneInLibrary<UI::ISpriteHandler>();
    // With three images and two rewards, images 0 and 1 are shown and 2 is hidden; a fourth reward
    // would be dropped. An empty list hides every picture, yet the slot itself still appears.
    for (std::size_t i = 0; i < rewardImages.size(); ++i) {
        Engine::Image* image = rewardImages[i].get();
        if (!image) continue;
        const bool shown = i < rewards.size();
        if (shown) {
            const std::string& id = rewards[i].rewardId.stringId;
            image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
        }
        image->gameObject()->SetActive(shown);
    }
    gameObject()->SetActive(true);
}

void RewardSlotView::SetBarSprite(bool state) {
    // Either mark may be unset and is then skipped.
    if (completedState) completedState->SetActive(state);
    if (runningState) runningState->SetActive(!state);
}

}  // namespace Orvyn::MetaGame::DogRescue
