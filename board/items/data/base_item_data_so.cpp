/*
 * Sorts item types into generators and the rest; a type not listed, such as a newly added one,
 * counts as no generator.
 */
#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

bool BaseItemDataSO::IsSourceItem(ItemType type) {
    switch (type) {
        case ItemType::Source:
        case ItemType::Breakable:
        case ItemType::StaticSimpleSource:
        case ItemType::AutomaticStaticSimpleSource: return true;
        default: return false;
    }
}

}  // namespace Orvyn::CoreGame
