#pragma once

#include <string>

#include "board/items/capabilities/i_pointer_down.h"
#include "board/items/data/base_item_data_so.h"
#include "board/items/i_cell.h"
#include "board/items/item_ids.h"
#include "engine/core/ref.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Everything that stands on a merge board: a component in one cell, showing one sprite,
// described by one data asset, keeping its saved state as its own JSON record inside its
// cell's record. The factory calls Init for a new item or LoadItem for a saved one; a cell
// that takes the item calls AssignCell, and AddItem then SaveData.
//
// An item is on the board while it has a cell: none before it is placed, while it is in the
// storage bar and after it left. A cell that is an engine object is held by handle, so a
// destroyed cell reads as none.
class BaseItem : public KestrunFramework::CustomBehaviour, public IPointerDown {
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    // The item's data asset (spelt as the game names the getter, so the type is qualified).
    virtual const CoreGame::BaseItemDataSO* BaseItemDataSO() const = 0;
    virtual std::string ItemId() const;
    virtual CoreGame::ItemType ItemType() const = 0;
    // A new item: a fresh record of the asset.
    virtual void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) = 0;
    // A saved item: its record read from `data`, then set up as Init does. Text that does not
    // read as the kind's record is logged and gives a fresh record.
    virtual void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) = 0;
    // The saved record as JSON text, holding at least itemId.
    virtual std::string GetData() const = 0;
    virtual void AssignCell(ICell* cell);
    // The sprite of the asset's item id from the scene's sprite catalogue; without a catalogue
    // the renderer keeps what it shows.
    virtual void SetSprite();
    // The item wobbles under the finger; nothing without the board's wobble animation.
    void OnPointerDown() override;
    // Main-board items fill the info bar; side boards show none.
    virtual void SetInfoView() {}
    // Main-board items destroy themselves; side boards decide for their own.
    virtual void DestroyItem() {}
    // Hides the cell's green background and snaps onto the cell; nothing without a cell.
    virtual void ItemMoveAnimationEnd();

    ICell* MyCell() const;
    // Moves the item onto its cell's world position.
    void SetPosition();
    // Writes the record into the cell; nothing without a cell.
    void SaveData();
    // Clears the cell's record.
    void DeleteData();
    // Leaves the board's saved state: the cell's record is cleared, the cell emptied and
    // forgotten. The item object lives on.
    void ResetCell();

private:
    ICell* cell_ = nullptr;
    Engine::Ref<Engine::Object> cellObject_;
    bool cellIsEngineObject_ = false;
};

}  // namespace Orvyn::CoreGame
