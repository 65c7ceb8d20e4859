#include "board/items/kinds/static_wraped_source_item.h"

#include "board/grid/board_manager.h"

namespace Orvyn::CoreGame {

void StaticWrapedSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    if (auto* board = ml() ? FindOne<BoardManager>() : nullptr)
        board->GenerateItemAtNearestCell(itemId, CoreGame::ItemType::Wrapped, MyBoardCell());
}

}  // namespace Orvyn::CoreGame
