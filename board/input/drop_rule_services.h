#pragma once

#include "board/input/i_drop_animations.h"

namespace Orvyn::CoreGame {

class BaseItem;
class BoardManager;
class Cell;

// What the drop rules, plain objects outside the scene, ask of the board. Every collaborator is
// found in the current scene library on each use; the optional ones are skipped when absent.
struct DropRuleServices {
    static BoardManager* Board();
    static IDropAnimations& Animations();
    // The board cell the item stands in, or none.
    static Cell* CellOf(const BaseItem* item);
    // The item is held by the storage bar (false without one).
    static bool IsStorageItem(const BaseItem* item);
    // The refused drop: the item goes back where it came from.
    static void SendBack(BaseItem* item);
    // The straight move of a dropped item onto its (new) cell, ending on the cell.
    static void DropOntoCell(BaseItem* item, Cell* cell);
    // The slide of an item from `start` onto the cell it now stands in, ending on the cell.
    static void SlideOntoCell(BaseItem* item, Engine::Transform* start, Cell* cell);
};

}  // namespace Orvyn::CoreGame
