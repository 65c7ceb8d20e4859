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

    // Registers the templates (replacing earlier ones) and gives them in the factory's order.
    static std::vector<BaseItemTemplate> Register();
    // Gives the factory every template.
    static void Fill(ItemsFactory& factory);
};

}  // namespace Orvyn::CoreGame
