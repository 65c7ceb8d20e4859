#pragma once

#include <cstdint>
#include <optional>

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// What a merge step needs of a cell of the merge board; the board's cell implements it.
class IBoardCell {
public:
    virtual ~IBoardCell() = default;
    // Where the dragging hand starts or ends.
    virtual Engine::Transform* GetCellTransform() = 0;
    // The level of the item data of the item in the cell; nullopt for an empty cell.
    virtual std::optional<std::int32_t> GetItemLevel() const = 0;
    // Switches the touch collider of the item in the cell (nothing for an empty cell).
    virtual void SetItemColliderEnabled(bool enabled) = 0;
};

}  // namespace Orvyn::CoreGame
