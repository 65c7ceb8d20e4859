#include "board/input/item_mover_handler.h"

#include <vector>

#include "board/input/base_item_mover.h"

namespace Orvyn::CoreGame {

void ItemMoverHandler::AddMover(BaseItemMover* mover) {
    if (!mover) return;
    baseItemMovers[std::type_index(typeid(*mover))] = mover;
}

void ItemMoverHandler::RemoveMover(BaseItemMover* mover) {
    if (!mover) return;
    auto it = baseItemMovers.find(std::type_index(typeid(*mover)));
    if (it != baseItemMovers.end() && it->second.get() == mover) baseItemMovers.erase(it);
}

void ItemMoverHandler::ForceDropOnStartPosition() {
    // A forced drop selects an item, which may destroy or add movers; walk a copy.
    std::vector<Engine::Ref<BaseItemMover>> movers;
    for (const auto& [type, mover] : baseItemMovers) movers.push_back(mover);
    for (const auto& mover : movers)
        if (BaseItemMover* live = mover.get()) live->ForceDropOnStartPosition();
}

}  // namespace Orvyn::CoreGame
