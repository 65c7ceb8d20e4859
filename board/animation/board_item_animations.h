#pragma once

#include "board/grid/i_board_item_animations.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The board manager's animations played by the board's animation components: the flight
// (ItemInAnimation), the pop-in (ItemSpawnAnimation) and the merge and spawn effects
// (CoreItemMergingAnimation). Without a component the item stands at its end at once and
// the action runs, as with no animations at all.
class BoardItemAnimations : public KestrunFramework::CustomBehaviour, public IBoardItemAnimations {
public:
    void PlayItemIn(BaseItem* item, const Engine::Vector3& from, const Engine::Vector3& to, EndAction onEnd) override;
    // The pop-in runs its action as it starts.
    void PlaySpawn(BaseItem* item, EndAction onEnd) override;
    void PlayMergingEffect(Cell* cell, std::int32_t level) override;
    void PlaySpawnEffect(const Engine::Vector3& position) override;
};

}  // namespace Orvyn::CoreGame
