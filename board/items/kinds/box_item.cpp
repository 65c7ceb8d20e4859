#include "board/items/kinds/box_item.h"

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/input/i_box_open_animation.h"

namespace Orvyn::CoreGame {

void BoxItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    RecordedCoreItem::Init(asset);
    record_.spawnItemType = CoreGame::ItemType::Wrapped;
}

void BoxItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    // Read first, so a record that does not read is still reported.
    RecordedCoreItem::LoadItem(data, asset);
    record_ = Persistence::BoxItemPlayerData{};
    record_.itemId = AssetItemId();
    record_.spawnItemType = CoreGame::ItemType::Wrapped;
}

void BoxItem::SetInfoView() {
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar) return;
    bar->SetDefaultView();
    bar->SetDescription(kDescription);
}

void BoxItem::OpenBox() {
    if (opening_) return;
    if (auto* animation = ml() ? FindOne<IBoxOpenAnimation>() : nullptr) animation->PlayBlockCellRemoveAnimation(this);
    opening_ = StartCoroutine(GenerateNewItem());
}

Engine::Routine BoxItem::GenerateNewItem() {
    co_await Engine::WaitForSeconds(kSpawnDelaySeconds);
    auto* cell = dynamic_cast<Cell*>(MyCell());
    if (auto* board = Require<BoardManager>(); board && cell) {
        // The cell is the new item's from now on and the box is no longer on the board; it only
        // waits to go.
        AssignCell(nullptr);
        if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
        board->GenerateItemAtCell(record_.itemId, record_.spawnItemType, cell);
        if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
    }
    co_await Engine::WaitForSeconds(kDestroyDelaySeconds);
    BaseCoreItem::DestroyItem();
}

}  // namespace Orvyn::CoreGame
