#include "board/items/kinds/storage_interaction_behaviour.h"

#include "board/grid/item_handler.h"
#include "board/items/base_item.h"
#include "board/items/i_item_frame_handler.h"
#include "persistence/gameplay/board_data_handler.h"

namespace Orvyn::CoreGame {

void StorageInteractionBehaviour::OnEnterStorage(BaseItem& item) const {
    if (auto* registry = item.FindOne<ItemHandler>()) registry->RemoveItem(&item);
    item.gameObject()->SetActive(false);
    if (auto* frame = item.FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    if (auto* board = item.FindOne<Persistence::BoardDataHandler>()) board->SaveBoardData();
}

void StorageInteractionBehaviour::OnExitStorage(BaseItem& item) const {
    item.gameObject()->SetActive(true);
    if (auto* registry = item.FindOne<ItemHandler>()) registry->AddItem(&item);
}

}  // namespace Orvyn::CoreGame
