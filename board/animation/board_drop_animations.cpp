/*
 * Hands each animation of a drop to the component that plays it and falls back to the placeholder
 * when the flight or slide component is missing. The end action is moved along whichever path is
 * taken, so it has one owner at a time. A null item returns first, and its end action is not run.
 */
#include "board/animation/board_drop_animations.h"

#include <utility>

#include "board/animation/core_item_merging_animation.h"
#include "board/animation/empty_box_unlock_animation.h"
#include "board/animation/item_in_animation.h"
#include "board/animation/item_slide_animation.h"
#include "board/items/kinds/box_item.h"

namespace Orvyn::CoreGame {

void BoardDropAnimations::PlayWrongDropAnimation(BaseItem* item, const Engine::Vector3& endPosition,
                                                 EndAction onEnd) {
    if (!item) return;
    if (auto* flight = Require<ItemInAnimation>()) {
        flight->PlayWrongDropAnimation(item->transform(), endPosition, std::move(onEnd));
        // The end action has been given away by now, so going on to the placeholder would pass on
        // a moved-from one.
        return;
    }
    PlaceholderDropAnimations().PlayWrongDropAnimation(item, endPosition, std::move(onEnd));
}

void BoardDropAnimations::PlaySlideAnimation(BaseItem* item, Engine::Transform* start, Engine::Transform* end,
                                             EndAction onEnd) {
    if (!item) return;
    if (auto* slide = Require<ItemSlideAnimation>()) {
        slide->PlaySlideAnimation(item, start, end, std::move(onEnd));
        return;
    }
    PlaceholderDropAnimations().PlaySlideAnimation(item, start, end, std::move(onEnd));
}

void BoardDropAnimations::StopMergeableEffect() {
    // No end action waits on this, so without the component there is nothing to make up for.
    if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->StopMergeableEffect();
}

void BoardDropAnimations::PlayBlockCellRemoveAnimation(BoxItem* box) {
    // The opening belongs to the box's own drawing, so it is the box's component, not a shared one.
    if (!box) return;
    if (auto* opening = box->GetComponent<EmptyBoxUnlockAnimation>()) opening->PlayBlockCellRemoveAnimation();
}

}  // namespace Orvyn::CoreGame
