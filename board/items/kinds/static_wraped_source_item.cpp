#include "board/items/kinds/static_wraped_source_item.h"

#include "board/grid/board_manager.h"

namespace Orvyn::CoreGame {

void StaticWrapedSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    if (auto* board = ml() ? FindOne<BoardManager>() : nullptr)
        board->Spawn(itemId, MyBoardCell(), SpawnSource::Generator, CoreGame::ItemType::Wrapped,
                     BoardManager::BoardWrite::ByCaller);
}

}  // namespace Orvyn::CoreGame
