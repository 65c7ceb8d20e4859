#include "board/items/base_core_item.h"

#include "board/grid/item_handler.h"
#include "board/items/i_item_frame_handler.h"
#include "engine/scene/destroy.h"

namespace Orvyn::CoreGame {

void BaseCoreItem::JoinRegistries() {
    if (auto* registry = ml() ? FindOne<ItemHandler>() : nullptr) registry->AddItem(this);
}

void BaseCoreItem::DestroyItem() {
    if (ICell* cell = MyCell()) cell->SetGreenBG(false);
    if (ml()) {
        if (auto* frame = FindOne<IItemFrameHandler>(); frame && frame->CurrentFramedItem() == this)
            frame->ResetSelectedFrame();
        if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    }
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::CoreGame
