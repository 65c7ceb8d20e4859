#pragma once

#include <string>
#include <vector>

#include "board/grid/items_factory.h"

namespace Orvyn::CoreGame {

// The item templates of the main board: one per item kind that has a class, each an object
// with the kind's component and the sprite renderer it shows its sprite on. Where two kinds
// share an item type, the one the content uses comes last, as the factory takes the last.
struct ItemTemplates {
    static constexpr const char* kAddressPrefix = "board/items/";
    // Above the cells' backgrounds.
    static constexpr int kItemSortingOrder = 10;
    // Markers draw over their item.
    static constexpr int kMarkerSortingOrder = 11;
    static constexpr float kMarkerScale = 0.4f;
    // Shown while an order wants the item, and on the last item of a chain.
    static constexpr const char* kTickSprite = "board/item_tick";
    static constexpr const char* kMaxLevelSprite = "board/item_max_level";
    // The closed box's drawing and the animation it opens with before it fades.
    static constexpr const char* kBoxSprite = "board/box";
    // The ribbon a wrapped item is tied with, so it reads apart from the plain item.
    static constexpr const char* kWrappingSprite = "board/wrapping";
    static constexpr const char* kBoxOutAnimation = "out";
    static constexpr float kBoxOutSeconds = 0.35f;

    // Registers the templates (replacing earlier ones) and gives them in the factory's order.
    static std::vector<BaseItemTemplate> Register();
    // Gives the factory every template.
    static void Fill(ItemsFactory& factory);
};

}  // namespace Orvyn::CoreGame
