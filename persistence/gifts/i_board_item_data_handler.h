#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {

// What the gift queue reads of a board item's data asset.
struct BoardItemInfo {
    std::string categoryId;  // the merge chain
    ItemType itemType = ItemType::None;
    std::int32_t level = 0;
};

// What the gift queue needs of the board's item catalogue, which is not built yet. A component
// of the scene library that implements this.
class IBoardItemDataHandler {
public:
    virtual ~IBoardItemDataHandler() = default;

    // The item's data, or none when the catalogue does not hold the id.
    virtual std::optional<BoardItemInfo> GetItemInfo(const std::string& itemId) const = 0;
};

}  // namespace Orvyn::Persistence
