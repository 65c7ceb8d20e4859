/*
 * Ties a board item to the scene's registry, info bar, selection frame, toasts and board. Those
 * services are looked up at the moment of use and only when ml() gives a library, so the item
 * keeps no pointer to them. The cell link itself lives in BaseItem and is read through MyCell.
 */
#include "board/items/base_core_item.h"

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/input/drop_rule_services.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "engine/core/bind_to.h"
#include "engine/scene/destroy.h"
#include "ui/toasts/toast_message_animation.h"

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
    // Skipped after ResetCell, since MyCell is null by then.
    if (ICell* cell = MyCell()) cell->SetGreenBG(false);
    if (ml()) {
        // Frame and registry let go of the item before its object is destroyed. A selection on
        // another item is left alone.
        if (auto* frame = FindOne<IItemFrameHandler>(); frame && frame->CurrentFramedItem() == this)
            frame->ResetSelectedFrame();
        if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    }
    Engine::Destroy(gameObject());
}

// Also null when the item stands in an ICell that is not a Cell.
Cell* BaseCoreItem::MyBoardCell() const { return dynamic_cast<Cell*>(MyCell()); }

bool BaseCoreItem::IsSelected() const {
    const auto* frame = ml() ? FindOne<IItemFrameHandler>() : nullptr;
    return frame && frame->CurrentFramedItem() == this;
}

void BaseCoreItem::SaveItemAndBoard() {
    // The item's record has to reach the cell first; in the other order the board would be saved
    // with the item's previous state.
    SaveData();
    SaveBoard();
}

void BaseCoreItem::SaveBoard() {
    if (auto* board = ml() ? Require<BoardManager>() : nullptr) board->SaveBoard();
}

void BaseCoreItem::Toast(UI::MessageType message) {
    if (auto* toasts = ml() ? FindOne<UI::ToastMessageAnimation>() : nullptr)
        toasts->PlayTextAnimation(message, transform()->position());
}

void BaseCoreItem::ReturnAfterWrongDrop() {
    ICell* cell = MyCell();
    if (!cell) {
        if (auto* slots = ml() ? FindOne<IGameStorageSlots>() : nullptr) slots->ResetToStorage();
        return;
    }
    // The target position is read now, but ItemMoveAnimationEnd asks for the cell again when it
    // runs, so an item that changed cells meanwhile settles on its new one.
    DropRuleServices::Animations().PlayWrongDropAnimation(this, cell->WorldPosition(),
                                                          Engine::BindTo(this, [this] { ItemMoveAnimationEnd(); }));
}

}  // namespace Orvyn::CoreGame
