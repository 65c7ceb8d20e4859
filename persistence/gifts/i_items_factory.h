#pragma once

#include <optional>
#include <string>

#include "persistence/gifts/i_board_item_data_handler.h"

namespace Orvyn::Persistence {

// What the gift queue needs of the board's item factory, which is not built yet. A component
// of the scene library that implements this.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;

    // The item's data; an empty or unknown id gives the data of "1_Gem" (with the factory's
    // warning), none when that is missing too.
    virtual std::optional<BoardItemInfo> GetItemInfoOrDefault(const std::string& itemId) const = 0;
};

}  // namespace Orvyn::Persistence
