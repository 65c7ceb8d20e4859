#include "board/items/base_core_item.h"

#include "board/grid/item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/items/i_item_frame_handler.h"
#include "engine/scene/destroy.h"

namespace Orvyn::CoreGame {

void BaseCoreItem::JoinRegistries() {
    if (auto* registry = ml() ? FindOne<ItemHandler>() : nullptr) registry->AddItem(this);
}

void BaseCoreItem::AssignCell(ICell* cell) {
    if (cell && ml()) {
        if (auto* bar = FindOne<ItemInfoView>()) bar->ActiveUndoButton(false);
    }
    BaseItem::AssignCell(cell);
}

void BaseCoreItem::SetInfoView() {
    if (auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr) bar->SetView(this);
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
