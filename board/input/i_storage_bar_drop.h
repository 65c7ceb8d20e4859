#pragma once

#include <functional>

#include "board/items/capabilities/i_draggable.h"
#include "engine/math/vector2.h"

namespace Orvyn::CoreGame {

// The storage bar under the board as a place to drop a board item, which arrives with the
// storage: the bar's view implements it on the object of its drop collider. The item is offered
// to the slot under the finger, else to the bar's selected slot; the answer comes before the
// storage keeps the item, and false when no slot is free or the item cannot be stored.
class IStorageBarDrop {
public:
    using Answer = std::function<void(bool accepted)>;

    virtual ~IStorageBarDrop() = default;
    virtual void DropItem(IDraggable* item, const Engine::Vector2& screenPosition, Answer answer) = 0;
};

}  // namespace Orvyn::CoreGame
