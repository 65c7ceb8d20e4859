/*
 * Passes the board manager's requests to the flight, pop-in and effects components. Movements
 * carry an end action and so need the placeholder as a fallback, while the effects are decoration
 * and are simply left out when their component is missing.
 */
#include "board/animation/board_item_animations.h"

#include <utility>

#include "board/animation/core_item_merging_animation.h"
#include "board/animation/item_in_animation.h"
#include "board/animation/item_spawn_animation.h"
#include "board/grid/cell.h"

namespace Orvyn::CoreGame {

void BoardItemAnimations::PlayItemIn(BaseItem* item, const Engine::Vector3& from, const Engine::Vector3& to,
                                     EndAction onEnd) {
    if (!item) return;
    if (auto* flight = Require<ItemInAnimation>()) {
        flight->PlayItemAnimation(item->transform(), from, to, std::move(onEnd));
        return;
    }
    PlaceholderBoardItemAnimations().PlayItemIn(item, from, to, std::move(onEnd));
}

void BoardItemAnimations::PlaySpawn(BaseItem* item, EndAction onEnd) {
    if (!item) return;
    if (auto* popIn = Require<ItemSpawnAnimation>()) {
        popIn->PlayItemSpawnAnimation(item, std::move(onEnd));
        return;
    }
    PlaceholderBoardItemAnimations().PlaySpawn(item, std::move(onEnd));
}

void BoardItemAnimations::PlayMergingEffect(Cell* cell, std::int32_t level) {
    if (!cell) return;
    // The effect takes the position of the cell at this moment and is not parented to it, so it
    // stays put if the cell moves. The level is passed on but changes nothing.
    if (auto* effects = Require<CoreItemMergingAnimation>()) effects->PlayMergingEffect(cell->transform(), level);
}

void BoardItemAnimations::PlaySpawnEffect(const Engine::Vector3& position) {
    if (auto* effects = Require<CoreItemMergingAnimation>()) effects->ItemSpawnEffect(position);
}

}  // namespace Orvyn::CoreGame
