/*
 * Links an item to its cell and passes its saved record through that link. AssignCell sets the
 * link and MyCell is the guarded way to read it; the methods here that need the cell go through
 * MyCell and do nothing when it gives null.
 */
#include "board/items/base_item.h"

#include "board/animation/wobble_animation.h"
#include "board/grid/sprite_handler.h"

namespace Orvyn::CoreGame {

std::string BaseItem::ItemId() const {
    const CoreGame::BaseItemDataSO* asset = BaseItemDataSO();
    return asset ? asset->itemId.stringId : std::string();
}

void BaseItem::AssignCell(ICell* cell) {
    cell_ = cell;
    // The flag remembers whether the cell is an engine object, because an empty handle alone could
    // mean either a plain cell or a destroyed one.
    auto* object = dynamic_cast<Engine::Object*>(cell);
    cellIsEngineObject_ = object != nullptr;
    cellObject_ = object;
}

void BaseItem::OnPointerDown() {
    if (auto* wobble = ml() ? FindOne<WobbleAnimation>() : nullptr) wobble->PlayWobbleAnimation(transform());
}

void BaseItem::SetSprite() {
    if (!spriteRenderer || !ml()) return;
    SpriteHandler* sprites = FindOne<SpriteHandler>();
    const std::string itemId = ItemId();
    if (!sprites || itemId.empty()) return;
    spriteRenderer->SetSprite(sprites->GetItemSprite(itemId).get());
}

void BaseItem::ItemMoveAnimationEnd() {
    ICell* cell = MyCell();
    if (!cell) return;
    cell->SetGreenBG(false);
    SetPosition();
}

ICell* BaseItem::MyCell() const {
    // A handle that was set and now reads empty means the cell is gone, and cell_ would dangle.
    if (cellIsEngineObject_ && !cellObject_) return nullptr;
    return cell_;
}

void BaseItem::SetPosition() {
    if (ICell* cell = MyCell()) transform()->SetPosition(cell->WorldPosition());
}

void BaseItem::SaveData() {
    if (ICell* cell = MyCell()) cell->SaveCellPlayerData(GetData(), ItemType());
}

void BaseItem::DeleteData() {
    if (ICell* cell = MyCell()) cell->DeleteCellPlayerData();
}

void BaseItem::ResetCell() {
    ICell* cell = MyCell();
    if (!cell) return;
    // The virtual AssignCell comes last, so overrides see the item leave a cell that is already
    // cleared.
    cell->DeleteCellPlayerData();
    cell->ResetCellData();
    AssignCell(nullptr);
}

}  // namespace Orvyn::CoreGame
