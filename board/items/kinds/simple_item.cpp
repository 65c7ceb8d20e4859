#include "board/items/kinds/simple_item.h"

#include "board/grid/servable_item_handler.h"

namespace Orvyn::CoreGame {

void SimpleItem::JoinRegistries() {
    RecordedCoreItem::JoinRegistries();
    if (auto* servable = ml() ? FindOne<ServableItemHandler>() : nullptr) servable->AddToServableItemList(this);
}

void SimpleItem::DestroyItem() {
    if (auto* servable = ml() ? FindOne<ServableItemHandler>() : nullptr) servable->RemoveFromServableItemList(this);
    RecordedCoreItem::DestroyItem();
}

}  // namespace Orvyn::CoreGame
