#include "board/items/kinds/static_wraped_source_item.h"

#include "board/grid/board_manager.h"

namespace Orvyn::CoreGame {

void StaticWrapedSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    // Opened later, the wrapped item reports itself to the item tracking; its spawn is not counted.
    if (auto* board = Require<BoardManager>())
        board->Spawn(itemId, MyBoardCell(), SpawnSource::Generator, CoreGame::ItemType::Wrapped,
                     BoardManager::BoardWrite::ByCaller);
}

}  // namespace Orvyn::CoreGame
